// The results folder a school names: each acceptance and each change of the
// name lands in the run's one file, read back as the class table reads it;
// a folder that is not there is told on the menu and the quiz goes on.

#include "Answers.h"
#include "Driver.h"

#include "rules/ResultRows.h"
#include "shell/ResultsWindow.h"
#include "support/ExerciseTables.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Bare names, not paths, so callers join them with the folder again. Hidden files count too, so a
// dot-named leftover beside the results would break the tests that expect exactly one file. A
// folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// The row a results file holds; an empty one, failing the test, where it cannot be read.
PupilRow readBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(path));
        // QVERIFY cannot be used in a helper that returns a value, since it expands to a bare
        // return. The failure goes through fail() and a row still has to be handed back.
        return PupilRow{{}, {}, quizResults()};
    }
    const QByteArray content = file.readAll();
    // The view only borrows the bytes, so content has to stay alive across the call. The answer is
    // either a std::string saying why the file was refused or the row itself.
    const auto read = readResultsFile(std::string_view(content.constData(), std::size_t(content.size())), itemTotals());
    if (const auto* why = std::get_if<std::string>(&read)) {
        fail(QStringLiteral("%1: %2").arg(path, QString::fromStdString(*why)));
        return PupilRow{{}, {}, quizResults()};
    }
    return std::get<PupilRow>(read);
}

// Null until a problem has been told, which is what the tests without trouble check. Once made,
// the label outlives the problem and is only hidden, so after a recovery ask isVisible() instead.
QLabel* problemLabel(Quiz& quiz) { return quiz.menu->findChild<QLabel*>(QStringLiteral("ResultsFolderProblem")); }

}  // namespace

class ResultsFolderTest : public QObject {
    Q_OBJECT

private slots:
    void everyAcceptanceAndTheNameLandInTheRunsOneFile()
    {
        // Declared before the quiz so that it is destroyed after it: the folder is still there for
        // as long as the run exists.
        QTemporaryDir folder;
        Quiz quiz;
        quiz.menu->run().keepResultsIn(folder.path());
        QVERIFY(filesIn(folder.path()).isEmpty());  // nothing until there is something to keep
        QVERIFY(!problemLabel(quiz));

        ExerciseWindow* circle = quiz.start(7);
        QVERIFY(circle);
        answerWithKey(circle, 7);
        // The clock moves between the start and the acceptance, and that difference is the time
        // kept: 65 * 1000 ms comes back as 65 seconds in the figures below.
        quiz.setTime(quiz.now + 65 * 1000);
        quiz.accept(circle);
        QStringList files = filesIn(folder.path());
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith(QStringLiteral("без имени_")) && files[0].endsWith(QStringLiteral(".csv")),
                 qPrintable(files[0]));
        QCOMPARE(readBack(folder.filePath(files[0])).results[7], (ResultFigures{12, 12, 65}));

        // The name typed: the file takes it, and the one under the old name goes.
        clickControl(quiz.menu.get(), "ResultsButton");
        auto* results = qobject_cast<ResultsWindow*>(windowsTitled(QStringLiteral("Результаты")).last());
        QVERIFY(results);
        auto* name = controlAs<QLineEdit>(results, "PupilName");
        QVERIFY(name);
        name->setFocus();
        // Eleven characters make eleven changes of the name. The single file counted afterwards
        // shows that no partly typed name left a file behind.
        for (const QChar c : QStringLiteral("Орлова Вера"))
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        files = filesIn(folder.path());
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith(QStringLiteral("Орлова Вера_")), qPrintable(files[0]));
        // Everything from the first underscore on, which is the part of the file name that does
        // not depend on the pupil. The typed name has no underscore, so the cut falls right after
        // it.
        const QString run = files[0].mid(files[0].indexOf(QLatin1Char('_')));
        QVERIFY2(run.contains(QStringLiteral("_%1_").arg(QCoreApplication::applicationPid())), qPrintable(run));
        PupilRow row = readBack(folder.filePath(files[0]));
        QCOMPARE(QString::fromStdString(row.pupilName), QStringLiteral("Орлова Вера"));

        // A second acceptance of the same exercise changes nothing; another exercise is added.
        ExerciseWindow* composers = quiz.start(12);
        QVERIFY(composers);
        answerWithKey(composers, 12);
        quiz.setTime(quiz.now + 10 * 1000);
        quiz.accept(composers);
        files = filesIn(folder.path());
        // The whole file name is compared, with the tail cut off earlier: the second exercise must
        // go into the same file, not into a new one beside it.
        QCOMPARE(files, QStringList{QStringLiteral("Орлова Вера") + run});
        row = readBack(folder.filePath(files[0]));
        QCOMPARE(row.results[7], (ResultFigures{12, 12, 65}));
        QCOMPARE(row.results[12], (ResultFigures{24, 24, 10}));
        QVERIFY(!problemLabel(quiz));
    }

    void onExamDaysPrintOpensNoDialogAndThePdfLandsInTheFolder()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer, which exam-day printing would use");
        QTemporaryDir folder;
        const std::unique_ptr<MainMenu> menu = MainMenu::forStart(nullptr, true);
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        menu->run().keepResultsIn(folder.path());
        clickControl(menu.get(), "ResultsButton");
        auto* results = qobject_cast<ResultsWindow*>(windowsTitled(QStringLiteral("Результаты")).last());
        QVERIFY(results);
        results->setPupilName(QStringLiteral("Орлова Вера"));
        // Whatever opens is the one box that says where the sheet went; a print dialog or a file chooser fails.
        QStringList opened;
        QString told;
        // Has to be in place before the click, because the click returns only once the dialog is
        // closed. Rejecting the dialog is what lets it return.
        onNextDialog([&](QDialog* dialog) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                told = box->text();
            dialog->reject();
        });
        clickControl(results, "PrintButton");
        QCOMPARE(opened, QStringList{QStringLiteral("QMessageBox")});
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdfs.size(), 1);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QVERIFY2(pdfs[0].startsWith(QStringLiteral("Орлова Вера ") + today + QLatin1Char(' ')), qPrintable(pdfs[0]));
        QCOMPARE(told, QStringLiteral("Результаты напечатаны: %1.").arg(folder.filePath(pdfs[0])));
        // Only this last check needs pdftotext; without the tool the checks above still count. The
        // "-" sends the text to standard output, where it is read.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {folder.filePath(pdfs[0]), QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Орлова Вера")));
        }
    }

    void outsideExamDaysPrintStillOpensTheDialog()
    {
        Quiz quiz;
        clickControl(quiz.menu.get(), "ResultsButton");
        auto* results = qobject_cast<ResultsWindow*>(windowsTitled(QStringLiteral("Результаты")).last());
        QVERIFY(results);
        QString opened;
        onNextDialog([&](QDialog* dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        });
        clickControl(results, "PrintButton");
        QCOMPARE(opened, QStringLiteral("QPrintDialog"));
    }

    void aMissingFolderIsToldOnTheMenuAndTheQuizGoesOn()
    {
        QTemporaryDir parent;
        const QString missing = parent.filePath(QStringLiteral("results"));
        Quiz quiz;
        // Taken before the folder is named, so that the growth checked below can only come from
        // the sentence.
        const int height = quiz.menu->height();
        quiz.menu->run().keepResultsIn(missing);
        QLabel* problem = problemLabel(quiz);
        QVERIFY(problem);
        const QString sentence = QStringLiteral("Результаты не сохраняются в папку %1: её нет.").arg(missing);
        QCOMPARE(problem->text(), sentence);
        QCOMPARE(problem->accessibleName(), sentence);
        QVERIFY(problem->isVisible());
        QVERIFY(quiz.menu->height() > height);
        QVERIFY(quiz.menu->rect().contains(problem->geometry()));

        ExerciseWindow* circle = quiz.start(7);
        QVERIFY(circle);
        answerWithKey(circle, 7);
        QVERIFY(quiz.accept(circle));
        // Only the beginning is compared, since this test never sets the clock and the time after
        // it is not fixed.
        QVERIFY(quiz.menu->run().resultText(7).starts_with("12 из 12 за "));
        QVERIFY(!QFileInfo::exists(missing));

        // Made meanwhile: the next save lands and the sentence goes.
        QVERIFY(QDir().mkpath(missing));
        // Saving is tried again at an acceptance, so another exercise has to be accepted.
        // keepResultsIn is not called a second time: the run still remembers the folder it could
        // not use before.
        ExerciseWindow* forms = quiz.start(5);
        QVERIFY(forms);
        answerWithKey(forms, 5);
        quiz.accept(forms);
        QCOMPARE(filesIn(missing).size(), 1);
        QVERIFY(!problem->isVisible());
    }
};

// The test class is declared in a .cpp file, so the output moc makes for its Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(ResultsFolderTest)
#include "ResultsFolderTest.moc"
