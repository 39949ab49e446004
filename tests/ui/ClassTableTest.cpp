// The teacher's class table over a folder of results files: one row per
// pupil, a damaged or foreign file named and skipped, sorting, and the
// export in the results files' own format.

#include "Driver.h"

#include "shell/ClassTableWindow.h"
#include "support/ExerciseTables.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Writes the bytes exactly as given, so cut or foreign content arrives untouched, and dates the
// file `secondsAgo` back from now. A short write fails the test.
void write(const QString& path, const std::string& content, int secondsAgo = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), qint64(content.size())) != qint64(content.size()))
        return fail(QStringLiteral("cannot write %1").arg(path));
    file.close();
    // The time is set only after the content has been written and closed, since a later flush
    // would date the file anew. Setting it needs an open file, and ReadWrite keeps the content
    // where WriteOnly alone would empty it.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

// Builds a results file through the program's own `resultsFile`, always with the same sheet time.
// Each pair is an exercise number and its figures: {7, {7, 12, 30}} records 7 right of 12 in
// exercise 7. Exercises not listed stay as `quizResults` made them.
std::string fileOf(const char* name, std::initializer_list<std::pair<int, ResultFigures>> results)
{
    ResultSheet sheet{name, SheetTime{2026, 12, 21, 9, 30}, test::quizResults(), DurationFormat{}};
    for (const auto& [n, figures] : results)
        sheet.results.recordFirst(n, figures);
    return resultsFile(sheet);
}

}  // namespace

class ClassTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyPupilOnceDamagedFilesNamedAndTheExportReadsBack()
    {
        QTemporaryDir folder;
        write(folder.filePath("Орлова Вера_pc1_100_20261221-093000.csv"), fileOf("Орлова Вера", {{7, {7, 12, 30}}}));
        // The same run before its name was typed, left behind by a run stopped at that moment: the newer counts.
        write(folder.filePath("без имени_pc1_100_20261221-093000.csv"), fileOf("", {}), 60);
        write(folder.filePath("Ким Ли_pc2_200_20261221-093001.csv"),
              fileOf("Ким Ли", {{1, {7, 7, 65}}, {12, {20, 24, 600}}}));
        write(folder.filePath("оценки.csv"), "Фамилия;Оценка\r\nИванов;5\r\n");
        std::string cut = fileOf("Петров", {{5, {5, 5, 10}}});
        // Losing its last 30 bytes leaves the beginning intact, so the file must be reported as
        // damaged, not as foreign like оценки.csv.
        write(folder.filePath("Петров_pc3_300_20261221-093002.csv"), cut.substr(0, cut.size() - 30));
        write(folder.filePath("notes.txt"), "not a results file at all");

        ClassTableWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* grid = controlAs<QTableWidget>(&window, "ClassGrid");
        QVERIFY(grid);
        // Five .csv files make two rows: the nameless file shares pc1_100_20261221-093000 with
        // Орлова Вера's and gives way to it, and two others are only named as skipped.
        QCOMPARE(grid->rowCount(), 2);
        // Two columns lead, the name first, then comes one per exercise, then the total and the
        // number of exercises done. Exercise n therefore stands in column n + 1: exercise 1 in
        // column 2.
        QCOMPARE(grid->columnCount(), 2 + ExerciseCount + 2);
        const auto skipped = labelText(&window, "SkippedFiles");
        QVERIFY2(skipped.contains(QStringLiteral("оценки.csv: не файл результатов")), qPrintable(skipped));
        QVERIFY2(skipped.contains(QStringLiteral("Петров_pc3_300_20261221-093002.csv: повреждён")),
                 qPrintable(skipped));
        // A file that is not .csv is passed over without a word, unlike оценки.csv, which is
        // named.
        QVERIFY(!skipped.contains(QStringLiteral("notes.txt")));

        // Sorted by name; then by the total, as numbers, the higher last.
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Ким Ли"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Орлова Вера"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("7/7"));
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("-"));
        // 27 is 7 + 20 from exercises 1 and 12. The 135 is more than their 7 + 24 = 31 items, so
        // exercises not done count in the total as well.
        QCOMPARE(grid->item(0, ExerciseCount + 2)->text(), QStringLiteral("27/135"));
        QCOMPARE(grid->item(0, ExerciseCount + 3)->text(), QStringLiteral("2"));
        // The totals are 7 and 27. Compared as text, "27/…" would come before "7/…" and Ким Ли
        // would stay on top, so this order proves that numbers are compared.
        grid->sortByColumn(ExerciseCount + 2, Qt::AscendingOrder);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Орлова Вера"));

        const QString exported = folder.filePath(QStringLiteral("export/class.csv"));
        // Opening a file for writing does not create its folder, so the folder is made first.
        QDir().mkpath(QFileInfo(exported).path());
        window.exportTo(exported);
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The export must match byte for byte what `classFile` makes of the rows in the order
        // shown, which after the sort starts with the lower total.
        QCOMPARE(file.readAll().toStdString(), classFile(window.shownRows()));
        QCOMPARE(window.shownRows().front().pupilName, std::string("Орлова Вера"));
    }

    // A teacher at the keyboard reaches the buttons past the grid, and the
    // arrow keys still walk its cells.
    void tabLeavesTheGridForTheButtons()
    {
        QTemporaryDir folder;
        write(folder.filePath("Орлова Вера_pc1_100_20261221-093000.csv"), fileOf("Орлова Вера", {{7, {7, 12, 30}}}));
        write(folder.filePath("Ким Ли_pc2_200_20261221-093001.csv"), fileOf("Ким Ли", {{1, {7, 7, 65}}}));
        ClassTableWindow window(folder.path());
        window.show();
        window.activateWindow();
        // Keyboard focus is only reported for an active window, so being exposed is not enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* grid = controlAs<QTableWidget>(&window, "ClassGrid");
        QVERIFY(grid);
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), 1);
        // A Qt table by default uses Tab to step to the next cell; here it has to leave the grid
        // instead.
        QTest::keyClick(grid, Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Печать"));
        QTest::keyClick(button, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    void printsOnA4LandscapeEveryPupilOnAsManyPagesAsItTakes()
    {
        // The one lookup stands for both tools used below, as pdfinfo comes in the same package as
        // pdftotext.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
        QTemporaryDir folder;
        // A class too large for one page.
        for (int pupil = 0; pupil < 40; ++pupil) {
            // Two letters keep the 40 names distinct: pupil 0 is "Aa", pupil 27 is "Bb". Each can
            // then be looked for in the printed text on its own.
            const std::string name =
                "Ученик " + std::string(1, char('A' + pupil % 26)) + std::string(1, char('a' + pupil / 26));
            // The pupil's number fills both places marked %2, so no two files look like the same
            // run. The right answers, `pupil % 13`, stay within 0 to 12 of 12.
            write(folder.filePath(
                      QStringLiteral("%1_pc%2_%2_20261221-093000.csv").arg(QString::fromStdString(name)).arg(pupil)),
                  fileOf(name.c_str(), {{7, {pupil % 13, 12, 30}}}));
        }
        ClassTableWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString pdf = folder.filePath(QStringLiteral("class.pdf"));
        // Starts as the wrong orientation, so the check below also fails if the printer choice is
        // never asked for.
        QPageLayout::Orientation offered = QPageLayout::Portrait;
        // Stands in for the print dialog. The orientation is read before anything is changed, so
        // it is the one the window itself offers.
        window.setPrinterChoice([&](QPrinter& printer, QWidget*) {
            offered = printer.pageLayout().orientation();
            // What the print dialog's "print to file" sets.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        clickControl(&window, "PrintButton");
        QCOMPARE(offered, QPageLayout::Landscape);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        // The line break after the 2 keeps a count such as 20 from matching.
        QVERIFY2(pages.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(pages));
        // A4 on its side, in points.
        QVERIFY2(pages.contains(QStringLiteral("842 x 595")), qPrintable(pages));
        QProcess text;
        // The final "-" sends the text to standard output, where the test reads it.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const PupilRow& row : window.shownRows())
            QVERIFY2(printed.contains(QString::fromStdString(row.pupilName)), row.pupilName.c_str());
        QCOMPARE(printed.count(QStringLiteral("Фамилия, имя")), 2);  // the headings again on the second page
    }
};

QTEST_MAIN(ClassTableTest)
#include "ClassTableTest.moc"
