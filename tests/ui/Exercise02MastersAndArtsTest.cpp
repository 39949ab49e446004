// Exercise 2 as a pupil uses it: end points clicked through the window, the
// lines read back from what the window shows, the report's actions on them.

#include "Driver.h"

#include "exercises/links/Exercise02MastersAndArts.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "widgets/Palette.h"

#include <QCheckBox>
#include <QExposeEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace sonorix;
using namespace sonorix::test;
using masters_and_arts::Architecture;
using masters_and_arts::Cinema;
using masters_and_arts::Literature;
using masters_and_arts::Music;
using masters_and_arts::Painting;

namespace {

// Constants at namespace scope are set up before main() runs, so colour() has to work without a
// QApplication. The comparisons below are exact, which is why colourAlong() returns one of these
// four values and never the raw pixel.
const QColor Green = colour(NamedColour::Green);
const QColor Red = colour(NamedColour::Red);
const QColor Black = colour(NamedColour::Black);
const QColor Background = colour(NamedColour::Window);

// A master's row; nullptr, failing the test, for a number no master has.
const MasterSpec* masterRow(int master)
{
    // The loop variable has to stay a reference: the returned address must be that of the element
    // in Masters itself, because lineOf() subtracts the start of the array from it. The address of
    // a copy would dangle.
    for (const MasterSpec& m : masters_and_arts::Masters)
        if (m.number == master)
            return &m;
    fail(QStringLiteral("no master %1").arg(master));
    return nullptr;
}

// The kinds and lines of a master that is missing, which failed the test already: the first, and none.
int rightKind(int master)
{
    // The fallback 1 is a valid kind, so a missing master still gives callers an index within the
    // table of lines.
    const MasterSpec* row = masterRow(master);
    return row ? row->rightKind : 1;
}
// The next kind, wrapping round after the last, so it differs from the right one as long as there
// is more than one kind. With a KindCount of 5, a right kind of 2 gives 3, and 5 gives 5 % 5 + 1 =
// 1.
int wrongKind(int master) { return rightKind(master) % KindCount + 1; }

// The line a link should draw, read from the program's own table and not from the window.
Line lineOf(int master, int kind)
{
    const MasterSpec* found = masterRow(master);
    if (!found)
        return {};
    // The row is the master's position in Masters, not its number, so Lines must keep the same
    // order as Masters. Kinds count from 1, hence the - 1; a kind of 0 would turn into a huge
    // unsigned index.
    const std::size_t row = std::size_t(found - masters_and_arts::Masters.data());
    return masters_and_arts::Lines[row][std::size_t(kind - 1)];
}

// Both name helpers return a temporary. Its constData() is valid only until the end of the full
// expression, so callers use it straight in the call and don't store the pointer.
QByteArray masterControl(int master) { return "Master" + QByteArray::number(master); }
QByteArray kindControl(int kind) { return "Kind" + QByteArray::number(kind); }

// The master must come first: a kind clicked while no master is chosen draws nothing. The click on
// the kind also ends the choice, so each link starts by choosing its master again.
void link(QWidget* window, int master, int kind)
{
    clickControl(window, masterControl(master).constData());
    clickControl(window, kindControl(kind).constData());
}

// Links every master, each to its right kind unless it is among `wrong`.
void linkAll(QWidget* window, const std::vector<int>& wrong)
{
    // Each master is clicked even if it was linked before, which moves its line. So whatever stood
    // in the window, it ends with one line per master, and pupilLines() with the same `wrong`
    // describes it.
    for (int master = 1; master <= 13; ++master) {
        const bool isWrong = std::find(wrong.begin(), wrong.end(), master) != wrong.end();
        link(window, master, isWrong ? wrongKind(master) : rightKind(master));
    }
}

// What the window system does when the window is uncovered.
void expose(QWidget* window)
{
    // The event goes to the QWindow behind the widget, which a top-level widget has once it has
    // been shown. sendEvent() delivers it before returning, so the event can live on the stack.
    QExposeEvent event{QRegion(window->rect())};
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// Straight interpolation between the two ends. For a line from (100, 50) to (300, 150), x = 200
// gives 50 + 100 * 100 / 200 = 100. The ends must differ in x, and x is not clamped: outside the
// ends the result lies on the line's extension.
double yAt(const Line& line, double x)
{
    return line.startY + double(line.endY - line.startY) * (x - line.startX) / (line.endX - line.startX);
}

// A point on the line well clear of every other line, where its colour is its own.
QPoint clearPointOn(const Line& line, const std::vector<Line>& others)
{
    // Scans from left to right and takes the first x where no other line passes within 7 pixels
    // vertically. The row is then found at the middle of the pixel column: a line at y = 100.3
    // there gives lround(99.8) = 100, the pixel whose middle, 100.5, is nearest.
    for (int x = 232; x < 474; ++x) {
        const double y = yAt(line, x);
        bool clear = true;
        // A line equal to the one sought is skipped, so callers may pass lists that hold the line
        // itself or hold lines twice.
        for (const Line& other : others)
            if (!(other == line) && std::abs(yAt(other, x) - y) < 7)
                clear = false;
        // The pixel whose middle lies on the line: the smoothed line covers it whole.
        if (clear)
            return QPoint(x, int(std::lround(yAt(line, x + 0.5) - 0.5)));
    }
    // The null point returned after this is (0, 0), a real pixel of the window: the caller still
    // reads a colour there, but the test has been failed by then.
    fail(QStringLiteral("no clear point on the line from y %1 to y %2").arg(line.startY).arg(line.endY));
    return {};
}

// The pupil's lines of an attempt made with linkAll.
std::vector<Line> pupilLines(const std::vector<int>& wrong)
{
    // Must choose kinds exactly as linkAll() does, or the expected lines drift from the clicked
    // ones. Master n stands at index n - 1.
    std::vector<Line> lines;
    for (int master = 1; master <= 13; ++master) {
        const bool isWrong = std::find(wrong.begin(), wrong.end(), master) != wrong.end();
        lines.push_back(lineOf(master, isWrong ? wrongKind(master) : rightKind(master)));
    }
    return lines;
}

std::vector<Line> rightLines()
{
    // The lines of the answer key, used both as what "Показать ответы" should draw and as lines a
    // sampled point must keep clear of.
    std::vector<Line> lines;
    for (int master = 1; master <= 13; ++master)
        lines.push_back(lineOf(master, rightKind(master)));
    return lines;
}

// The colour the window shows along the line of a master to a kind: of the
// line's colours and the window's, the one nearest the pixel, since a smoothed
// line blends a little with the window even along its middle.
QColor colourAlong(QWidget* window, int master, int kind, const std::vector<Line>& others)
{
    // grab() paints the widget afresh, so this tells what the window would draw from its state,
    // not whether a repaint reached the screen; shownOnScreen() is for that. `others` should name
    // every line that may be in the window, including one expected to be gone, or the sampled
    // point may lie on a neighbour.
    const QColor shown = window->grab().toImage().pixelColor(clearPointOn(lineOf(master, kind), others));
    // The sum of the differences per channel. A pixel of (40, 30, 20) is 90 away from pure black,
    // so slight blending does not change which candidate is nearest.
    const auto distance = [&shown](const QColor& c) {
        return std::abs(c.red() - shown.red()) + std::abs(c.green() - shown.green()) +
               std::abs(c.blue() - shown.blue());
    };
    // Starting from the window's colour with a strict comparison means that a tie counts as no
    // line.
    QColor nearest = Background;
    for (const QColor& candidate : {Green, Red, Black})
        if (distance(candidate) < distance(nearest))
            nearest = candidate;
    return nearest;
}

// Brings a second report into the same run while the exercise 2 window stays open. A QVERIFY that
// fails here returns from this helper only; the calling test carries on.
void completeExercise1(Quiz& quiz)
{
    // A point inside each of its slots, in slot order.
    const QPoint insideSlot[] = {{609, 389}, {37, 389}, {224, 389}, {411, 389}, {37, 160}, {224, 160}, {411, 160}};
    ExerciseWindow* window = quiz.start(1);
    QVERIFY(window);
    for (std::size_t p = 0; p < instruments::Plates.size(); ++p) {
        clickControl(window, instruments::PlateControls[p]);
        // The points are indexed by slot, not by plate, so the plate's answer slot picks the
        // point. A plate must have been chosen by the click before, or the press has nothing to
        // place.
        clickAt(window, insideSlot[instruments::Plates[p].answerSlot]);
    }
    if (!quiz.accept(window))
        fail(QStringLiteral("exercise 1 was not accepted"));
}

}  // namespace

// Qt Test runs each private slot as a case of its own. Every case builds its own Quiz, so windows,
// reports and results of one case do not reach the next.
class Exercise02MastersAndArtsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first case, so text that depends on the default locale does not follow
    // the settings of the machine running the test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void windowShowsMastersKindsAndTheirEndPoints()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(693, 450));
        QCOMPARE(labelText(window, "Title"),
                 QStringLiteral("ОПРЕДЕЛИТЕ, В КАКОМ ВИДЕ ИСКУССТВА ТВОРИЛИ СЛЕДУЮЩИЕ МАСТЕРА:"));
        QCOMPARE(geometryOf(window, "AcceptButton"), QRect(505, 413, 180, 25));
        QCOMPARE(geometryOf(window, "BackButton"), QRect(505, 383, 180, 25));
        auto rect = [](Place p) { return QRect(p.left, p.top, p.width, p.height); };
        for (const MasterSpec& master : masters_and_arts::Masters) {
            auto* name = controlAs<QLabel>(window, master.nameControl);
            QVERIFY(name);
            // The length is passed along with the pointer, so the name need not end in a null
            // character.
            QCOMPARE(name->text(), QString::fromUtf8(master.name.data(), qsizetype(master.name.size())));
            QCOMPARE(name->geometry(), rect(master.namePlace));
            QCOMPARE(name->palette().color(QPalette::WindowText), colour(NamedColour::Navy));
            QCOMPARE(name->frameShadow(), QFrame::Sunken);
            auto* endPoint = controlAs<QCheckBox>(window, masterControl(master.number).constData());
            QVERIFY(endPoint);
            QCOMPARE(endPoint->geometry(), rect(master.endPoint));
            // The end point has no text of its own, as the next check shows, so a screen reader
            // depends on the accessible name to tell whose it is.
            QCOMPARE(endPoint->accessibleName(), name->text());
            QVERIFY(endPoint->text().isEmpty());
        }
        // Written as an escape because the Latin H looks the same but is another character, and
        // the comparison would fail on it.
        QCOMPARE(labelText(window, "MasterName4"), QStringLiteral("А.\u041D. Скрябин"));  // a Cyrillic Н
        // In the order of Kinds and indexed along with it: a kind added there needs a colour here,
        // or the loop reads past the end.
        const NamedColour kindColours[] = {NamedColour::Green, NamedColour::Purple, NamedColour::Red, NamedColour::Teal,
                                           NamedColour::WindowText};
        for (std::size_t k = 0; k < masters_and_arts::Kinds.size(); ++k) {
            const masters_and_arts::KindSpec& kind = masters_and_arts::Kinds[k];
            auto* text = controlAs<QLabel>(window, kind.textControl);
            QVERIFY(text);
            QCOMPARE(text->geometry(), rect(kind.textPlace));
            QCOMPARE(text->palette().color(QPalette::WindowText), colour(kindColours[k]));
            auto* endPoint = controlAs<QCheckBox>(window, kind.endPointControl);
            QVERIFY(endPoint);
            // All kinds' end points share one column, so only the top comes from the table.
            QCOMPARE(endPoint->geometry(), QRect(480, kind.endPoint.top, 9, 26));
            QCOMPARE(endPoint->accessibleName(), text->text());
        }
    }

    void pupilLinksAllThirteenAndAccepts()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        // Three wrong out of thirteen give the 10 and 3 expected of the report below.
        const std::vector<int> wrong{4, 8, 13};
        link(window, 1, Music);
        // Drawn at once, in the black pen.
        QCOMPARE(colourAlong(window, 1, Music, {}), Black);
        linkAll(window, wrong);
        QVERIFY(window->complete(window->standing()));
        const std::vector<Line> lines = pupilLines(wrong);
        for (int master = 1; master <= 13; ++master) {
            const int kind =
                std::find(wrong.begin(), wrong.end(), master) != wrong.end() ? wrongKind(master) : rightKind(master);
            // Right and wrong lines are equally black before "Показать ошибки": the window gives
            // no verdict while the pupil works.
            QCOMPARE(colourAlong(window, master, kind, lines), Black);
            QVERIFY(controlAs<QCheckBox>(window, masterControl(master).constData()));
            // The end points are check boxes but serve as buttons, so a click must leave no tick
            // behind.
            QVERIFY(!controlAs<QCheckBox>(window, masterControl(master).constData())->isChecked());
        }
        for (int kind = 1; kind <= KindCount; ++kind) {
            QVERIFY(controlAs<QCheckBox>(window, kindControl(kind).constData()));
            QVERIFY(!controlAs<QCheckBox>(window, kindControl(kind).constData())->isChecked());
        }

        // The clock must move before the acceptance, which fixes the time: 125 000 ms after the
        // start reads 00:02:05.
        quiz.setTime(quiz.now + 2 * 60 * 1000 + 5 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчёт по упражнению 2"));
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("10"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("3"));
        QCOMPARE(quiz.menu->run().resultText(2), std::string("10 из 13 за 00:02:05"));

        // Linking a master again moves its line: the answer can be corrected.
        link(window, 4, rightKind(4));
        // Holds both the old and the new line of master 4. Each is then sampled where the other
        // does not pass, so the window's colour on the old line proves that it was removed.
        std::vector<Line> moved = lines;
        moved.push_back(lineOf(4, rightKind(4)));
        QCOMPARE(colourAlong(window, 4, rightKind(4), moved), Black);
        QCOMPARE(colourAlong(window, 4, wrongKind(4), moved), Background);
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again);
        QCOMPARE(labelText(again, "CorrectCount"), QStringLiteral("11"));
        // The new report counts 11, yet the result stays at 10 with its time: a corrected
        // acceptance does not replace the first.
        QCOMPARE(quiz.menu->run().resultText(2), std::string("10 из 13 за 00:02:05"));
    }

    void aLinkIsOnTheScreenAsSoonAsItIsMade()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        // Both lines run to the same kind, so each is sampled at a point clear of the other.
        const std::vector<Line> both{lineOf(3, Literature), lineOf(5, Literature)};
        const auto onScreen = [window](int master, int kind, const std::vector<Line>& others) {
            return shownOnScreen(window).pixelColor(clearPointOn(lineOf(master, kind), others));
        };
        // Flushed pixels arrive through the event loop, so the check is retried and not made once.
        // Seeing the window's colour first shows that the window was painted and that the point
        // was empty before the link.
        QTRY_COMPARE(onScreen(1, Music, {}), Background);
        link(window, 1, Music);
        QTRY_COMPARE(onScreen(1, Music, {}), Black);
        // Two links with no wait between them: the repaint for the second must not lose the line
        // of the first.
        link(window, 3, Literature);
        link(window, 5, Literature);
        QTRY_COMPARE(onScreen(3, Literature, both), Black);
        QTRY_COMPARE(onScreen(5, Literature, both), Black);
    }

    // Choosing a master takes the choice from the one chosen before; the
    // chosen one is shown by a band and told to a screen reader.
    void oneMasterIsChosenAtATime()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        // The right moment for this is before any master is clicked; later a kind would complete a
        // link.
        clickControl(window, "Kind2");  // nothing chosen: nothing drawn
        QCOMPARE(colourAlong(window, 3, Music, {}), Background);
        clickControl(window, "Master3");
        QVERIFY(control(window, "Master3"));
        QCOMPARE(control(window, "Master3")->accessibleDescription(), QStringLiteral("выбран"));
        clickControl(window, "Master5");
        QVERIFY(control(window, "Master3")->accessibleDescription().isEmpty());
        QVERIFY(control(window, "Master5"));
        QCOMPARE(control(window, "Master5")->accessibleDescription(), QStringLiteral("выбран"));
        const QRect end = geometryOf(window, "Master5");
        // The band reaches past the end point, so the pixel just left of it shows Navy while the
        // master is chosen and the window's colour once the link is made.
        QCOMPARE(window->grab().toImage().pixelColor(end.left() - 1, end.center().y()), colour(NamedColour::Navy));
        clickControl(window, "Kind1");
        QVERIFY(control(window, "Master5")->accessibleDescription().isEmpty());
        QCOMPARE(window->grab().toImage().pixelColor(end.left() - 1, end.center().y()), Background);
        const std::vector<Line> both{lineOf(3, Literature), lineOf(5, Literature)};
        QCOMPARE(colourAlong(window, 3, Literature, both), Background);
        QCOMPARE(colourAlong(window, 5, Literature, both), Black);
        const Standing standing = window->standing();
        // The standing is indexed from 0, so [2] is master 3, whose choice was dropped without a
        // link, and [4] is master 5.
        QCOMPARE(standing[2], NoAnswer);
        QCOMPARE(standing[4], Literature);
        QCOMPARE(window->judge(standing).correct(), 1);
    }

    void incompleteAcceptanceAsksAndKeepsTheChosenMaster()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        for (int master = 1; master <= 12; ++master)
            link(window, master, rightKind(master));
        clickControl(window, "Master13");
        // Has to be set up before the click: the question is modal, so the click does not return
        // until the box is answered.
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QStringLiteral("Вы установили не все связи! Хотите вернуться и расставить их?"));
        QVERIFY(!quiz.menu->run().latestReport());
        QVERIFY(window->isVisible());
        // No click on Master13 comes first. If the question had dropped the choice, this would
        // draw nothing and the acceptance below would ask again.
        clickControl(window, "Kind5");  // master 13 was still chosen
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("13"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("0"));
    }

    void showErrorsColoursRightLinesGreenAndWrongOnesRed()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        const std::vector<int> wrong{2, 10};
        linkAll(window, wrong);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "ShowErrorsButton");
        const std::vector<Line> lines = pupilLines(wrong);
        QCOMPARE(colourAlong(window, 2, wrongKind(2), lines), Red);
        QCOMPARE(colourAlong(window, 10, wrongKind(10), lines), Red);
        QCOMPARE(colourAlong(window, 6, rightKind(6), lines), Green);
        QCOMPARE(colourAlong(window, 13, rightKind(13), lines), Green);
        QVERIFY(control(window, "Master2"));
        // The verdict is also told in words, so it does not rest on colour alone.
        QCOMPARE(control(window, "Master2")->accessibleDescription(), QStringLiteral("неверно"));
        QVERIFY(control(window, "Master6"));
        QCOMPARE(control(window, "Master6")->accessibleDescription(), QStringLiteral("верно"));
        // Uncovered: still coloured.
        expose(window);
        // The colours belong to the window's state: a full repaint must bring them back, not plain
        // black lines.
        QCOMPARE(colourAlong(window, 2, wrongKind(2), lines), Red);
        QCOMPARE(colourAlong(window, 6, rightKind(6), lines), Green);
    }

    void showAnswersAndShowErrorsSwitchBetweenTheKeyAndThePupilsLines()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        const std::vector<int> wrong{1, 7, 12};
        linkAll(window, wrong);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "ShowErrorsButton");
        clickControl(report, "ShowAnswersButton");
        // The pupil's thirteen lines plus the key's thirteen, ten of which are the same. Points
        // clear of all of them show for certain which of the two sets is drawn.
        std::vector<Line> everything = pupilLines(wrong);
        for (const Line& line : rightLines())
            everything.push_back(line);
        for (int master = 1; master <= 13; ++master)
            QCOMPARE(colourAlong(window, master, rightKind(master), everything), Black);
        for (int master : wrong)
            QCOMPARE(colourAlong(window, master, wrongKind(master), everything), Background);
        expose(window);
        for (int master : wrong)
            QCOMPARE(colourAlong(window, master, rightKind(master), rightLines()), Black);
        // Errors shown again: the pupil's own lines, as the report counted them.
        clickControl(report, "ShowErrorsButton");
        // Both lines of each wrong master are checked: the pupil's is back in red and the key's is
        // gone, so the two sets are never shown together.
        for (int master : wrong) {
            QCOMPARE(colourAlong(window, master, wrongKind(master), everything), Red);
            QCOMPARE(colourAlong(window, master, rightKind(master), everything), Background);
        }
        QCOMPARE(colourAlong(window, 8, rightKind(8), pupilLines(wrong)), Green);
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again);
        // The count is 10 and not 13 because the pupil's own lines stand in the window again when
        // it is accepted, not the key.
        QCOMPARE(labelText(again, "CorrectCount"), QStringLiteral("10"));
    }

    // The colours stay while the lines are the ones judged, whatever other
    // report comes; a line the pupil moves takes them away.
    void theColoursLastUntilThePupilChangesALine()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        const std::vector<int> wrong{3};
        linkAll(window, wrong);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "ShowErrorsButton");
        // Another exercise's report arrives while the colours are shown, and they must survive it.
        completeExercise1(quiz);
        const std::vector<Line> lines = pupilLines(wrong);
        expose(window);
        QCOMPARE(colourAlong(window, 3, wrongKind(3), lines), Red);
        QCOMPARE(colourAlong(window, 1, rightKind(1), lines), Green);
        link(window, 3, rightKind(3));
        // Masters 1, 9 and 13 were not touched, yet they turn black too: the verdict was on the
        // whole set of lines, so one change withdraws all of it.
        for (int master : {1, 3, 9, 13})
            QCOMPARE(colourAlong(window, master, rightKind(master), rightLines()), Black);
        QVERIFY(control(window, "Master1"));
        QVERIFY(control(window, "Master1")->accessibleDescription().isEmpty());
    }

    void eachReportShowsTheLinesItJudged()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        linkAll(window, {5, 13});
        ReportWindow* older = quiz.accept(window);
        QVERIFY(older);
        link(window, 5, rightKind(5));
        ReportWindow* latest = quiz.accept(window);
        QVERIFY(latest);
        // Master 5 appears with both its wrong and its right line, since the two reports disagree
        // on it.
        std::vector<Line> everything = pupilLines({5, 13});
        everything.push_back(lineOf(5, rightKind(5)));
        // The window holds the corrected line by now, so the older report has to put back the
        // lines it counted as well as colour them.
        clickControl(older, "ShowErrorsButton");
        QCOMPARE(colourAlong(window, 5, wrongKind(5), everything), Red);
        QCOMPARE(colourAlong(window, 5, rightKind(5), everything), Background);
        clickControl(latest, "ShowErrorsButton");
        QCOMPARE(colourAlong(window, 5, rightKind(5), everything), Green);
        QCOMPARE(colourAlong(window, 5, wrongKind(5), everything), Background);
        QCOMPARE(colourAlong(window, 1, rightKind(1), everything), Green);
    }

    void restartAfterShowErrorsGivesAFreshWindow()
    {
        Quiz quiz;
        // The restart may delete this window. A QPointer turns null then, so the visibility check
        // below is valid whether the window was deleted or only hidden.
        QPointer<ExerciseWindow> old = quiz.start(2);
        linkAll(old, {});
        ReportWindow* report = quiz.accept(old);
        clickControl(report, "ShowErrorsButton");
        clickControl(report, "RestartButton");
        ExerciseWindow* fresh = quiz.menu->run().testForm(2);
        // Exercise 2 restarts in a new window, unlike exercise 1, which resets the same one in
        // place.
        QVERIFY(fresh != old.data());
        // The new window was not opened through quiz.start(), so the test waits here until it is
        // on the screen before clicking in it.
        QVERIFY(QTest::qWaitForWindowExposed(fresh));
        QVERIFY(!report->isVisible());
        QVERIFY(!old || !old->isVisible());
        QCOMPARE(fresh->windowTitle(), QStringLiteral("Упражнение 2"));
        QVERIFY(!fresh->hasAnswers());
        // No line may carry over from the old window, where every master had been linked.
        QCOMPARE(colourAlong(fresh, 1, rightKind(1), rightLines()), Background);

        link(fresh, 1, rightKind(1));
        QCOMPARE(colourAlong(fresh, 1, rightKind(1), {}), Black);
        expose(fresh);
        // Lines in the fresh window must survive a full repaint just like those in the first.
        QCOMPARE(colourAlong(fresh, 1, rightKind(1), {}), Black);
    }

    void twoWindowsKeepSeparateAttempts()
    {
        Quiz quiz;
        ExerciseWindow* first = quiz.start(2);
        QVERIFY(first);
        link(first, 11, Cinema);
        ExerciseWindow* second = quiz.start(2);
        QVERIFY(!second->hasAnswers());
        // Index 10 is master 11. It is read again after the second window links the same master,
        // to show that the windows do not share their answers.
        QCOMPARE(first->standing()[10], Cinema);
        QCOMPARE(colourAlong(first, 11, Cinema, {}), Black);
        link(second, 11, Painting);
        QCOMPARE(first->standing()[10], Cinema);
        QCOMPARE(colourAlong(second, 11, Cinema, {lineOf(11, Painting)}), Background);

        for (int master = 1; master <= 10; ++master)
            link(second, master, rightKind(master));
        // Together with masters 1 to 10 this leaves only master 11, linked to Painting, wrong:
        // hence 12 right and the red line below.
        link(second, 12, Architecture);
        link(second, 13, Architecture);
        ReportWindow* report = quiz.accept(second);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("12"));
        // The report acts on the newest window only.
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(colourAlong(second, 11, Painting, rightLines()), Red);
        QCOMPARE(colourAlong(first, 11, Cinema, {}), Black);
    }

    // "Показать ответы" of an old report puts the key into the newest window:
    // the lines stand there, as the pupil sees them, after any repaint.
    void anOldReportsAnswersStandInTheNewWindow()
    {
        Quiz quiz;
        ExerciseWindow* accepted = quiz.start(2);
        QVERIFY(accepted);
        linkAll(accepted, {});
        ReportWindow* report = quiz.accept(accepted);
        QVERIFY(report);
        // Opened after the acceptance and left without a link, so any line seen in it below must
        // come from the report.
        ExerciseWindow* fresh = quiz.start(2);
        QVERIFY(fresh);
        clickControl(report, "ShowAnswersButton");
        for (int master : {1, 6, 13})
            QCOMPARE(colourAlong(fresh, master, rightKind(master), rightLines()), Black);
        expose(fresh);
        for (int master : {1, 6, 13})
            QCOMPARE(colourAlong(fresh, master, rightKind(master), rightLines()), Black);
        // The key is in the window's answers and not merely painted: the standing counts as
        // complete.
        QVERIFY(fresh->complete(fresh->standing()));
    }
};

// Supplies main() with the application object the widgets need. The Q_OBJECT class is defined in a
// .cpp, so its generated moc code has to be included after it.
QTEST_MAIN(Exercise02MastersAndArtsTest)
#include "Exercise02MastersAndArtsTest.moc"
