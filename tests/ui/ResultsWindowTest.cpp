// The results window as the pupil hands it in: the name line, "Печать" and
// "Копировать" by mouse and keyboard, the clipboard's text and HTML, and the
// printed page read back from a PDF written through the print path.

#include "Answers.h"
#include "Driver.h"

#include "rules/PupilName.h"
#include "shell/ResultsWindow.h"
#include "shell/Translation.h"
#include "widgets/Face.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The quiz clock counts milliseconds. For example 3 * 60 * Second + 25 * Second is 205000, which
// the window shows as 00:03:25.
constexpr int Second = 1000;

QString focusName(QWidget* window)
{
    // The window's own record of its focused child, which holds even while another window is the
    // active one. The placeholder keeps the failure messages readable when there is none.
    QWidget* focused = window->focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// "РЕЗУЛЬТАТЫ": the run's one results window, shown; nullptr, failing the test, where none is.
ResultsWindow* openResults(Quiz& quiz)
{
    clickControl(quiz.menu.get(), "ResultsButton");
    // Asked of the run and not looked up by title, so a second click can be compared with the
    // first: both must give the same window.
    ResultsWindow* shown = quiz.menu->run().resultsWindow();
    if (!shown || !shown->isVisible()) {
        fail(QStringLiteral("РЕЗУЛЬТАТЫ showed no window"));
        return nullptr;
    }
    // Keys are sent right after this returns, so the window has to be really on the screen first.
    if (!QTest::qWaitForWindowExposed(shown)) {
        fail(QStringLiteral("the results were never shown"));
        return nullptr;
    }
    return shown;
}

QLineEdit* nameField(QWidget* window) { return controlAs<QLineEdit>(window, "PupilName"); }

// Tab from wherever the focus is until it reaches `name`; the names passed on the way.
QStringList tabTo(QWidget* window, const QString& name)
{
    QStringList visited;
    // The focus is looked at before each press, so a window already at the name gives an empty
    // list. Otherwise the last entry is the name itself. Tab goes round in a circle, and the limit
    // of 40 ends the search for a control it never reaches.
    for (int presses = 0; presses < 40 && focusName(window) != name; ++presses) {
        pressKey(window, Qt::Key_Tab);
        visited << focusName(window);
    }
    if (focusName(window) != name)
        fail(QStringLiteral("Tab never reaches %1; it went %2").arg(name, visited.join(QLatin1Char(' '))));
    return visited;
}

// Typed key by key into the focused control, Cyrillic letters too (QTest::keyClicks takes only ASCII).
void typeText(QWidget* window, const QString& text)
{
    QWidget* target = window->focusWidget();
    if (!target)
        return fail(QStringLiteral("nothing in %1 has the keyboard").arg(window->windowTitle()));
    // Goes by UTF-16 units, so a character outside the basic plane, such as an emoji, arrives as
    // two key events, one for each surrogate half. The text of the event carries the letter; the
    // key code is left unknown.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The rows the grid shows, "n\tresult", as the sheet must carry them.
QStringList gridRows(QWidget* window)
{
    auto* grid = controlAs<QTableWidget>(window, "ResultsGrid");
    QStringList rows;
    // Row 0 holds the headings and is skipped. A grid that was not found gives an empty list, as
    // the loop condition checks the pointer first.
    for (int r = 1; grid && r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + QLatin1Char('\t') + grid->item(r, 1)->text();
    return rows;
}

QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that does not finish in 30 seconds and one that ends with an error both fail the
    // test, with its error output in the message. Whatever it printed is returned all the same.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        fail(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError())));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A run with exercises 1, 7 and 12 accepted, at known times.
struct AcceptedRun {
    // QVERIFY works here because a constructor may return without a value. It ends only the
    // constructor, though: the test that made the object goes on with a run that is partly filled.
    // Each exercise starts after the one before it was accepted, so the clock steps do not
    // overlap.
    AcceptedRun()
    {
        ExerciseWindow* first = quiz.start(1);
        QVERIFY(first);
        answerWithKey(first, 1);
        quiz.setTime(quiz.now + 65 * Second);
        quiz.accept(first);
        ExerciseWindow* circle = quiz.start(7);
        QVERIFY(circle);
        // One wrong answer out of twelve gives a row where right and asked differ, 11 and 12, so a
        // swap of the two would show.
        answerWithOneWrong(circle, 7);
        quiz.setTime(quiz.now + 3 * 60 * Second + 25 * Second);
        quiz.accept(circle);
        ExerciseWindow* composers = quiz.start(12);
        QVERIFY(composers);
        answerWithKey(composers, 12);
        quiz.setTime(quiz.now + 10 * 60 * Second);
        quiz.accept(composers);
    }
    Quiz quiz;
};

const QStringList AcceptedRows{"1\t7 из 7 за 00:01:05", "7\t11 из 12 за 00:03:25", "12\t24 из 24 за 00:10:00"};
// 7 + 11 + 24 makes 42 right answers. The 135 counts the questions of all twelve exercises and not
// just the 43 asked in the three accepted ones.
const QString AcceptedTotal = QStringLiteral("42 из 135; выполнено 3 упражнения из 12");
// The spreadsheet row of that run after the name and the date: right, asked and time of each exercise, then the totals.
const QStringList AcceptedCells = [] {
    // Three cells for each of twelve exercises and four totals make 40. An exercise not accepted
    // keeps its three cells, empty, so that the columns line up between pupils. The total time is
    // 65 + 205 + 600 = 870 seconds, or 0:14:30. Hours have one digit here, unlike the 00:01:05 of
    // the grid.
    QStringList cells;
    const QStringList none{"", "", ""};
    cells << QStringList{"7", "7", "0:01:05"};
    for (int n = 2; n <= 6; ++n)
        cells << none;
    cells << QStringList{"11", "12", "0:03:25"};
    for (int n = 8; n <= 11; ++n)
        cells << none;
    cells << QStringList{"24", "24", "0:10:00"} << QStringList{"42", "135", "3", "0:14:30"};
    return cells;
}();

}  // namespace

// The slots run in the order they are declared, after initTestCase. Each builds its own run, so no
// name or result carries over from one to the next; the clipboard is shared by them all, which is
// why the copying tests clear it or overwrite it.
class ResultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done once, before any window exists, so that whatever is built later finds the Russian
        // texts and formats already in place.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        installRussianTranslation(*QCoreApplication::instance());
    }

    void theNameLineIsKeptForTheRunOnly()
    {
        QString name = QStringLiteral("Иванова Мария");
        {
            Quiz quiz;
            ResultsWindow* results = openResults(quiz);
            QVERIFY(results);
            QVERIFY(nameField(results));
            QCOMPARE(nameField(results)->text(), QString());
            QCOMPARE(nameField(results)->accessibleName(), QStringLiteral("Фамилия, имя"));
            QCOMPARE(labelText(results, "PupilNameLabel"), QStringLiteral("Фамилия, имя"));
            tabTo(results, QStringLiteral("PupilName"));
            typeText(results, name);
            QCOMPARE(nameField(results)->text(), name);

            // "РЕЗУЛЬТАТЫ" again shows the same window, the name in it.
            QCOMPARE(openResults(quiz), results);
            // No Tab before this: the second click must leave the keyboard in the name line with
            // the cursor at the end, or the letters would not be added to the name.
            typeText(results, QStringLiteral("-Петрова"));
            name += QStringLiteral("-Петрова");

            // Closed and opened again: the name is still there.
            pressKey(results, Qt::Key_Escape);
            // Closing only hides the window, so the pointer may still be used here, and the name
            // survives in the run.
            QVERIFY(!results->isVisible());
            ResultsWindow* again = openResults(quiz);
            QVERIFY(again);
            QVERIFY(nameField(again));
            QCOMPARE(nameField(again)->text(), name);
            QCOMPARE(quiz.menu->run().pupilName(), name);
        }
        // A new run starts with no name.
        Quiz next;
        QLineEdit* nextName = nameField(openResults(next));
        QVERIFY(nextName);
        QCOMPARE(nextName->text(), QString());
    }

    void theNameLineKeepsOnlyWhatNamesContainTypedOrPasted()
    {
        Quiz quiz;
        ResultsWindow* results = openResults(quiz);
        QVERIFY(results);
        tabTo(results, QStringLiteral("PupilName"));
        // A paragraph separator once forged a second line on the sheet; an override reversed the text.
        typeText(results, QStringLiteral("Анна\u2028Всего: 100 из 100\u202E😀\t"));
        QVERIFY(nameField(results));
        // The separator becomes a space; the colon, the digits, the override and the emoji are
        // dropped, and neighbouring spaces end up as one. So "Всего: 100 из 100" leaves "Всего из
        // " behind.
        QCOMPARE(nameField(results)->text(), QStringLiteral("Анна Всего из "));
        QApplication::clipboard()->setText(QStringLiteral("\u0007Римская-Корсакова\r\n=1+1"));
        pressKey(results, Qt::Key_V, Qt::ControlModifier);
        // The paste goes through the same filter: the control character and "=1+1" go, the hyphen
        // stays, and the line break turns into one space.
        QCOMPARE(nameField(results)->text(), QStringLiteral("Анна Всего из Римская-Корсакова "));
        QCOMPARE(quiz.menu->run().pupilName(), nameField(results)->text());
        // The space at the end stays in the field, since a pupil may be about to type the next
        // word. pupilName() takes it off for the sheet, so the two texts differ by that one
        // character.
        QCOMPARE(QString::fromStdString(pupilName(results->sheet().pupilName)),
                 QStringLiteral("Анна Всего из Римская-Корсакова"));
    }

    void theTotalCountsTheWholeQuiz()
    {
        AcceptedRun run;
        ResultsWindow* results = openResults(run.quiz);
        QVERIFY(results);
        // The two totals also check the word that follows the number: 3 takes "упражнения" and 0
        // takes "упражнений".
        QCOMPARE(labelText(results, "TotalLabel"), QStringLiteral("Всего: ") + AcceptedTotal);
        Quiz fresh;
        QCOMPARE(labelText(openResults(fresh), "TotalLabel"),
                 QStringLiteral("Всего: 0 из 135; выполнено 0 упражнений из 12"));
    }

    void theWindowKeepsItsGridAndGrowsOnlyDownwards()
    {
        Quiz quiz;
        ResultsWindow* results = openResults(quiz);
        QVERIFY(results);
        QWidget* grid = control(results, "ResultsGrid");
        QVERIFY(grid);
        QCOMPARE(grid->geometry(), QRect(16, 15, 230, 329));
        QCOMPARE(results->width(), 259);
        for (const char* name :
             {"TotalLabel", "PupilNameLabel", "PupilName", "PrintButton", "CopyButton", "HeaderRowChoice"}) {
            const QRect place = geometryOf(results, name);
            // QRect::bottom() is the last row inside the rectangle, here 15 + 329 - 1 = 343, so a
            // control that starts at 344 passes.
            QVERIFY2(place.top() > grid->geometry().bottom(), name);
            QVERIFY2(results->rect().contains(place), name);
        }
        // Equal limits mean that the window cannot be resized, so the places checked above hold
        // for as long as it is open.
        QCOMPARE(results->minimumSize(), results->maximumSize());
    }

    void tabReachesTheNameAndBothButtonsWhichSayWhatTheyAre()
    {
        AcceptedRun run;
        ResultsWindow* results = openResults(run.quiz);
        QVERIFY(results);
        tabTo(results, QStringLiteral("PupilName"));
        // The order is part of the check: the list holds each stop after the name line, the target
        // included.
        QCOMPARE(tabTo(results, QStringLiteral("HeaderRowChoice")),
                 (QStringList{QStringLiteral("PrintButton"), QStringLiteral("CopyButton"),
                              QStringLiteral("HeaderRowChoice")}));
        // One step back from the check box lands on "Копировать", and the Space pressed below
        // depends on it.
        pressKey(results, Qt::Key_Backtab);
        for (auto [name, text] : {std::pair{"PrintButton", "Печать"}, std::pair{"CopyButton", "Копировать"}}) {
            auto* button = controlAs<QAbstractButton>(results, name);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromUtf8(text));
            QCOMPARE(button->accessibleName(), QString::fromUtf8(text));
        }

        // Space on "Копировать" copies.
        QGuiApplication::clipboard()->clear();
        pressKey(results, Qt::Key_Space);
        QVERIFY(QGuiApplication::clipboard()->text().contains(AcceptedRows[0]));
    }

    void copyPutsTheNameAndEveryRowOnTheClipboard()
    {
        AcceptedRun run;
        ResultsWindow* results = openResults(run.quiz);
        QVERIFY(results);
        tabTo(results, QStringLiteral("PupilName"));
        typeText(results, QStringLiteral("Петров Пётр"));
        // The sheet shows minutes only, and the minute may turn while copying. The time is taken
        // on both sides of the key press, and either one is accepted.
        const QDateTime before = QDateTime::currentDateTime();
        QGuiApplication::clipboard()->clear();
        pressKey(results, Qt::Key_C, Qt::ControlModifier);  // from the name line, nothing selected in it
        const QDateTime after = QDateTime::currentDateTime();

        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 20);  // 17 rows, an empty line, the spreadsheet row and the last line's end
        QCOMPARE(lines[0], QStringLiteral("ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС"));
        QCOMPARE(lines[1], QStringLiteral("Фамилия, имя\tПетров Пётр"));
        const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
        QVERIFY2(lines[2] == QStringLiteral("Дата и время\t") + before.toString(format) ||
                     lines[2] == QStringLiteral("Дата и время\t") + after.toString(format),
                 qPrintable(lines[2]));
        QCOMPARE(lines[3], QStringLiteral("№\tВерных ответов"));
        QCOMPARE(lines.mid(4, 12), gridRows(results));
        for (const QString& row : AcceptedRows)
            QVERIFY2(lines.contains(row), qPrintable(row));
        QCOMPARE(lines[16], QStringLiteral("Всего верных ответов\t") + AcceptedTotal);
        QCOMPARE(lines[17], QString());
        QStringList row = lines[18].split(QLatin1Char('\t'));
        QCOMPARE(row.size(), 2 + AcceptedCells.size());
        QCOMPARE(row[0], QStringLiteral("Петров Пётр"));
        const QDateTime copied = QDateTime::fromString(row[1], QStringLiteral("yyyy-MM-dd HH:mm"));
        // The copied time has lost its seconds, so it may lie up to a minute before the moment
        // noted first: a copy at 10:15:40 reads 10:15. Hence the 60 seconds allowed.
        QVERIFY2(copied.isValid() && copied >= before.addSecs(-60) && copied <= after, qPrintable(row[1]));
        QCOMPARE(row.mid(2), AcceptedCells);
        QCOMPARE(lines[19], QString());

        // With the headings asked for, they come first, one over each cell.
        clickControl(results, "HeaderRowChoice");
        clickControl(results, "CopyButton");
        const QStringList withHeader = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        // One line more than before. The headings take the place of the spreadsheet row at 18 and
        // push that row to 19.
        QCOMPARE(withHeader.size(), 21);
        const QStringList headings = withHeader[18].split(QLatin1Char('\t'));
        QCOMPARE(headings.size(), row.size());
        // The first five show the pattern: name and date once, then right, asked and time for each
        // exercise.
        QCOMPARE(headings.mid(0, 5), (QStringList{"Фамилия, имя", "Дата и время", "1 верно", "1 вопросов", "1 время"}));
        QCOMPARE(headings.last(), QStringLiteral("Общее время"));
        QCOMPARE(withHeader[19].split(QLatin1Char('\t')).mid(2), AcceptedCells);

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains(QStringLiteral("<td>Фамилия, имя</td><td>Петров Пётр</td>")));
        QVERIFY(data->html().contains(QStringLiteral("<td>7</td><td>11 из 12 за 00:03:25</td>")));
    }

    void ctrlCInTheNameLineCopiesWhatIsSelectedThere()
    {
        Quiz quiz;
        ResultsWindow* results = openResults(quiz);
        QVERIFY(results);
        tabTo(results, QStringLiteral("PupilName"));
        typeText(results, QStringLiteral("Сидоров"));
        QVERIFY(nameField(results));
        // The same shortcut copies the whole sheet when nothing is selected in the line, so the
        // selection is what decides here.
        nameField(results)->selectAll();
        pressKey(results, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Сидоров"));
    }

    void printingWritesTheSheetOnAnA4Page()
    {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
        AcceptedRun run;
        ResultsWindow* results = openResults(run.quiz);
        QVERIFY(results);
        tabTo(results, QStringLiteral("PupilName"));
        typeText(results, QStringLiteral("Кузнецова Анна"));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("results.pdf"));
        int asked = 0;
        QPageSize offered;
        // Stands in for the print dialog, so nothing waits for a user. The page size is noted
        // before the printer is changed, so it is the one the window itself set up. Returning true
        // lets the printing go on.
        results->setPrinterChoice([&](QPrinter& printer, QWidget*) {
            ++asked;
            offered = printer.pageLayout().pageSize();
            // What the print dialog's "print to file" sets.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        pressKey(results, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(offered.id(), QPageSize::A4);
        QVERIFY(QFileInfo::exists(pdf));

        const QString info = output(QStringLiteral("pdfinfo"), {pdf});
        // The line end in the pattern matters: without it 10 or 12 pages would match as well.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The program's face, as PDF names it: "DejaVu Sans" is DejaVuSans, "PT Sans Narrow" PTSans-Narrow.
        QString face = uiFont(11).family();
        face.remove(QLatin1Char(' '));
        QString fonts = output(QStringLiteral("pdffonts"), {pdf});
        // Spaces are taken out of the family and hyphens out of the listing, so that both come to
        // the same word: "PT Sans Narrow" and "PTSans-Narrow" meet as PTSansNarrow.
        fonts.remove(QLatin1Char('-'));
        QVERIFY2(fonts.contains(face, Qt::CaseInsensitive), qPrintable(fonts));

        // With -layout, cells printed side by side stay on one line of the text, which the row
        // patterns below rely on.
        const QString text = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Фамилия, имя:\\s+Кузнецова Анна"))),
                 qPrintable(text));
        QVERIFY2(text.contains(
                     QRegularExpression(QStringLiteral("Дата и время:\\s+\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("№\\s+Верных ответов"))), qPrintable(text));
        // Each row on a line of its own, its number before its result.
        for (const QString& row : gridRows(results)) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            // The result is escaped so that it is matched as plain text. Line starts and ends are
            // spelled out, because ^ and $ match only at the ends of the whole text unless the
            // multiline option is set.
            const QRegularExpression line(
                QStringLiteral("(^|\\n)\\s*%1\\s+%2\\s*(\\n|$)").arg(cells[0], QRegularExpression::escape(cells[1])));
            QVERIFY2(text.contains(line), qPrintable(row + QStringLiteral(" in\n") + text));
        }
        QVERIFY2(text.contains(QStringLiteral("Всего верных ответов: ") + AcceptedTotal), qPrintable(text));
    }

    // With no name typed, the sheet leaves a line after "Фамилия, имя:" to
    // write it on by hand, from the label to the right margin.
    void anUnnamedSheetHasALineForTheName()
    {
        for (const char* tool : {"pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
        Quiz quiz;
        ResultsWindow* results = openResults(quiz);
        QVERIFY(results);
        QVERIFY(nameField(results));
        QVERIFY(nameField(results)->text().isEmpty());
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("results.pdf"));
        results->setPrinterChoice([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        clickControl(results, "PrintButton");
        QVERIFY(QFileInfo::exists(pdf));

        // Where the label ends, in points from the page's top left corner.
        const QString words = output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\"")).match(words);
        const QRegularExpressionMatch label =
            QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                              "yMax=\"([\\d.]+)\">имя:</word>"))
                .match(words);
        QVERIFY2(page.hasMatch() && label.hasMatch(), qPrintable(words));
        // Drawn at two pixels a point, in grey.
        constexpr int PixelsPerPoint = 2;
        // A point is 1/72 inch, so 144 dots an inch give two pixels a point. With -singlefile the
        // picture has no page number in its name, and -gray makes it the .pgm read below.
        output(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(72 * PixelsPerPoint), QStringLiteral("-gray"),
                QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("sheet"))});
        const QImage sheet(folder.filePath(QStringLiteral("sheet.pgm")));
        QVERIFY(!sheet.isNull());
        const auto px = [](const QString& points) { return int(points.toDouble() * PixelsPerPoint); };
        const double margin = 20 / 25.4 * 72;  // the sheet's margins, 20 mm
        // Four points are left out at each end, so neither the label's last letter nor the exact
        // end of the line matters. On a page 595 points wide the margin is about 56.7 points, and
        // the span ends at 1076 - 8 = pixel 1068.
        const int from = px(label.captured(3)) + 4 * PixelsPerPoint;
        const int to = int((page.captured(1).toDouble() - margin) * PixelsPerPoint) - 4 * PixelsPerPoint;
        // A very short span could be filled by a single letter or stroke, so it has to be more
        // than 100 points wide before its pixels mean anything.
        QVERIFY(to - from > 100 * PixelsPerPoint);
        bool lined = false;
        // Looks from the top of the label to six points below it, as the line may lie under the
        // letters, and stops at the first row that passes.
        for (int y = px(label.captured(2)); y <= px(label.captured(4)) + 6 * PixelsPerPoint && !lined; ++y) {
            int dark = 0;
            for (int x = from; x < to; ++x)
                dark += qGray(sheet.pixel(x, y)) < 160;
            // 95 in 100 pixels are enough, which leaves room for soft edges: of 600 pixels 570
            // must be dark. Multiplying before dividing keeps the whole-number result from falling
            // to zero.
            lined = dark >= (to - from) * 95 / 100;
        }
        QVERIFY2(lined, "no line after \"Фамилия, имя:\" to the margin");
    }

    void printOpensTheSystemsPrintDialogAndCancelPrintsNothing()
    {
        Quiz quiz;
        ResultsWindow* results = openResults(quiz);
        QVERIFY(results);
        tabTo(results, QStringLiteral("PupilName"));
        typeText(results, QStringLiteral("Орлова Вера"));
        QString seen;
        QString document;
        // Starts as a value the check cannot accept, so a dialog that never opened is not taken
        // for one that offered A4.
        QPageSize::PageSizeId paper = QPageSize::Custom;
        onNextDialog([&](QDialog* dialog) {
            if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                seen = print->windowTitle();
                // The printer is read while the dialog is still open; only plain values are
                // carried out of the handler.
                paper = print->printer()->pageLayout().pageSize().id();
                document = print->printer()->docName();
            }
            dialog->reject();
        });
        tabTo(results, QStringLiteral("PrintButton"));
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        pressKey(results, Qt::Key_Space);
        QCOMPARE(seen, QStringLiteral("Печать"));
        QCOMPARE(paper, QPageSize::A4);
        // The dialog offers to print into a file of that name, not one name for the whole class.
        QVERIFY2(document.startsWith(QStringLiteral("Орлова Вера ") + today + QLatin1Char(' ')), qPrintable(document));
        // After the cancel no other box may follow, neither a warning nor a message that something
        // was printed.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(results->isVisible());
    }

    void theSheetFitsEveryPaperWithEveryRowAndTheTotal_data()
    {
        // The paper travels as an int, a type the test data can hold without registration, and is
        // cast back to a PageSizeId where the printer is set.
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("A6") << int(QPageSize::A6) << false;
        QTest::newRow("A5") << int(QPageSize::A5) << false;
        QTest::newRow("A4") << int(QPageSize::A4) << false;
        QTest::newRow("Letter") << int(QPageSize::Letter) << false;
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << true;
    }

    void theSheetFitsEveryPaperWithEveryRowAndTheTotal()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
        AcceptedRun run;
        ResultsWindow* results = openResults(run.quiz);
        QVERIFY(results);
        tabTo(results, QStringLiteral("PupilName"));
        // The longest name the line takes, in the widest letters: it shrinks or wraps, never runs off the page.
        const QString name = QString(39, QChar(u'Ш')) + QLatin1Char(' ') + QString(40, QChar(u'Щ'));
        typeText(results, name);
        QVERIFY(nameField(results));
        QCOMPARE(nameField(results)->text(), name);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("results.pdf"));
        results->setPrinterChoice([&](QPrinter& printer, QWidget*) {
            // What the dialog's paper and orientation set.
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        clickControl(results, "PrintButton");
        const QString info = output(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // pdftotext keeps only what lies on the page: a row cut off at its edge is missing from it.
        const QString text = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const QString& row : gridRows(results)) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            const QRegularExpression line(
                QStringLiteral("(^|\\n)\\s*%1\\s+%2\\s*(\\n|$)").arg(cells[0], QRegularExpression::escape(cells[1])));
            QVERIFY2(text.contains(line), qPrintable(row + QStringLiteral(" in\n") + text));
        }
        // The total may wrap on narrow paper. Folding line breaks and runs of spaces into single
        // spaces lets it match either way.
        QString flat = text.simplified();
        QVERIFY2(flat.contains(QStringLiteral("Всего верных ответов: ") + AcceptedTotal), qPrintable(text));
        // Letters are counted because a wrapped name is no longer one string in the text. This
        // works as long as nothing else on the sheet has a capital Ш or Щ.
        QCOMPARE(text.count(QChar(u'Ш')), 39);
        QCOMPARE(text.count(QChar(u'Щ')), 40);
    }

    void aPrinterThatCannotBeWrittenSaysSo()
    {
        Quiz quiz;
        ResultsWindow* results = openResults(quiz);
        QVERIFY(results);
        QTemporaryDir folder;
        results->setPrinterChoice([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // The parent folders do not exist, so opening the file for painting fails, whatever
            // rights the user running the test has.
            printer.setOutputFileName(folder.filePath(QStringLiteral("no/such/folder/results.pdf")));
            return true;
        });
        auto warning = answerNextQuestion(QMessageBox::Ok);
        // Qt's own warning is expected here. Announced beforehand it stays out of the log, and the
        // test fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
        clickControl(results, "PrintButton");
        QVERIFY(warning->asked);
        QCOMPARE(warning->text, QStringLiteral("Не удалось напечатать результаты."));
        QCOMPARE(warning->icon, QMessageBox::Warning);
        // The first missing folder is enough to look for: if it is not there, nothing below it was
        // made either.
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("no"))));
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
