// What the command line asks of the program, read as main() reads it.

#include "shell/Application.h"

#include <QTest>

using namespace sonorix;

// Each row pairs one argument list, program name first, with the outcome readCommandLine() must
// give it. The checks run once per row, so a new option needs only a new row.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void eachCommandLineEndsOrStartsAsItShould_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The enum travels as its int value: the rows cast it going in, and the comparison casts
        // line.ends the same way.
        QTest::addColumn<int>("ends");
        QTest::addColumn<bool>("kiosk");
        QTest::addColumn<bool>("noSound");
        // Matched with contains(), so a row names only the telling fragment and the wording around
        // it may change.
        QTest::addColumn<QString>("said");  // what the message must hold
        using Ends = CommandLine::Ends;
        QTest::newRow("nothing") << QStringList{"sonorix"} << int(Ends::No) << false << false << QString();
        QTest::newRow("exam day, no sound")
            << QStringList{"sonorix", "--kiosk", "--no-sound"} << int(Ends::No) << true << true << QString();
        QTest::newRow("help") << QStringList{"sonorix", "--help"} << int(Ends::Help) << false << false
                              << QStringLiteral("--results-dir <DIR>");
        QTest::newRow("help, short") << QStringList{"sonorix", "-h"} << int(Ends::Help) << false << false
                                     << QStringLiteral("Запуск: sonorix [параметры]");
        QTest::newRow("version") << QStringList{"sonorix", "--version"} << int(Ends::Version) << false << false
                                 << QStringLiteral("Sonorix 1.0.0");
        // Here --kiosk comes before the bad option, yet the row expects kiosk to be false: a
        // refused line must not hand on options it had already read.
        QTest::newRow("an unknown option") << QStringList{"sonorix", "--kiosk", "--bogus"} << int(Ends::Refused)
                                           << false << false << QStringLiteral("unknown option --bogus");
        // The option stands last with no value after it, which must refuse the line and name the
        // option.
        QTest::newRow("a folder not given") << QStringList{"sonorix", "--results-dir"} << int(Ends::Refused) << false
                                            << false << QStringLiteral("--results-dir");
        QTest::newRow("a stray word") << QStringList{"sonorix", "kiosk"} << int(Ends::Refused) << false << false
                                      << QStringLiteral("unexpected argument \"kiosk\"");
    }

    void eachCommandLineEndsOrStartsAsItShould()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, ends);
        QFETCH(bool, kiosk);
        QFETCH(bool, noSound);
        QFETCH(QString, said);
        const CommandLine line = readCommandLine(arguments);
        QCOMPARE(int(line.ends), ends);
        QCOMPARE(line.options.kiosk, kiosk);
        QCOMPARE(line.options.noSound, noSound);
        QVERIFY2(line.message.contains(said), qPrintable(line.message));
        if (line.ends == CommandLine::Ends::Refused) {
            // Trimmed first, so a line break at the end is allowed and only one inside the message
            // fails.
            QVERIFY2(!line.message.trimmed().contains(QLatin1Char('\n')), "one line");
            QVERIFY(line.message.startsWith(QStringLiteral("sonorix: ")));
        }
    }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
