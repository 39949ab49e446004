// Exercise 7 as a pupil uses it: boxes ticked by real clicks and keys through
// the window, and the report's three actions on what the window shows.

#include "Driver.h"

#include "exercises/boxes/Exercise07MightyHandful.h"
#include "widgets/Palette.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <array>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Drives the exercise 7 window and its report through a Quiz, then compares both what the widgets
// hold and what is painted. Ticks and colours travel as arrays of twelve indexed from 0, while the
// boxes are named Box1 to Box12, so the helpers shift by one. The expected side comes from only,
// limeWhere and allPlain, the seen side from ticksOf, bandColours and ticksShown. A test of
// verdicts has to accept first, because the report that acceptance returns carries the buttons.
// Each test builds its own Quiz, so no ticks or results carry over.
constexpr std::array<int, 5> Circle{3, 6, 7, 9, 10};

QCheckBox* box(QWidget* window, int number)
{
    return controlAs<QCheckBox>(window, qPrintable(QStringLiteral("Box%1").arg(number)));
}

void tick(QWidget* window, std::initializer_list<int> numbers)
{
    // A click toggles, so a box already ticked is unticked: with 1 and 3 ticked, {1, 3, 6, 2}
    // leaves 2 and 6. The clicks follow the list's order, and the last box clicked is the last to
    // receive focus.
    for (int number : numbers)
        clickControl(window, qPrintable(QStringLiteral("Box%1").arg(number)));
}

// Which boxes are ticked; a missing box, which failed the test already, is not.
std::array<bool, 12> ticksOf(QWidget* window)
{
    std::array<bool, 12> ticks{};
    for (int i = 1; i <= 12; ++i) {
        const QCheckBox* b = box(window, i);
        // Box 1 lands in element 0 and box 12 in element 11, the same shift that only makes, so
        // the two arrays compare directly.
        ticks[std::size_t(i - 1)] = b && b->isChecked();
    }
    return ticks;
}

// The expected counterpart of ticksOf. Numbers must lie in 1 to 12, as they index the array
// unchecked; an empty list means no box ticked.
std::array<bool, 12> only(std::initializer_list<int> numbers)
{
    std::array<bool, 12> ticks{};
    for (int number : numbers)
        ticks[std::size_t(number - 1)] = true;
    return ticks;
}

QString shown(QWidget* report, const char* count) { return labelText(report, count); }

// The colour the pupil sees in each box's band, right of its caption (none
// for a missing box, which failed the test already).
std::array<QColor, 12> bandColours(QWidget* window)
{
    const QImage shot = window->grab().toImage();
    std::array<QColor, 12> colours;
    for (int i = 1; i <= 12; ++i) {
        // The sample lies two pixels in from the right edge at mid-height, clear of the caption.
        // For box 1 at (125, 83), 150 by 20, QRect's inclusive right is 274 and its centre row 92,
        // so pixel (272, 92) is read.
        const QRect band = geometryOf(window, qPrintable(QStringLiteral("Box%1").arg(i)));
        colours[std::size_t(i - 1)] = shot.pixelColor(band.right() - 2, band.center().y());
    }
    return colours;
}

// Which squares show a tick on screen: a mark of the text colour inside the square's frame.
std::array<bool, 12> ticksShown(QWidget* window)
{
    const QImage shot = shownOnScreen(window);
    // The image is read in device pixels while widget geometry is logical, so the square's edges
    // are multiplied by this ratio before they index the image.
    const qreal ratio = window->devicePixelRatioF();
    std::array<bool, 12> shown{};
    for (int i = 1; i <= 12; ++i) {
        QCheckBox* b = box(window, i);
        if (!b)
            continue;
        QStyleOptionButton option;
        option.initFrom(b);
        // The style gives the square in the box's own coordinates; adding the box's position moves
        // it into the window's. Trimming three pixels from each side leaves the frame out, which
        // would otherwise pass for a tick.
        const QRect square = b->style()
                                 ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, b)
                                 .translated(b->pos())
                                 .adjusted(3, 3, -3, -3);
        // One dark pixel is enough. The break leaves only the inner loop, so the row loop tests
        // the flag as well. Pure red and pure lime have a lightness near 127, above the limit of
        // 96, so a verdict colour is not mistaken for a mark.
        for (int y = int(square.top() * ratio); y <= int(square.bottom() * ratio) && !shown[std::size_t(i - 1)]; ++y)
            for (int x = int(square.left() * ratio); x <= int(square.right() * ratio); ++x)
                if (shot.pixelColor(x, y).lightness() < 96) {
                    shown[std::size_t(i - 1)] = true;
                    break;
                }
    }
    return shown;
}

// Lime where `right` holds, red elsewhere.
std::array<QColor, 12> limeWhere(const std::array<bool, 12>& right)
{
    std::array<QColor, 12> colours;
    for (std::size_t i = 0; i < 12; ++i)
        colours[i] = colour(right[i] ? NamedColour::Lime : NamedColour::Red);
    return colours;
}

// The expected bands when no verdict is on show: before any judging, after the pupil's next tick,
// and after the answers are shown.
std::array<QColor, 12> allPlain()
{
    std::array<QColor, 12> colours;
    colours.fill(colour(NamedColour::InactiveCaption));
    return colours;
}

}  // namespace

class Exercise07MightyHandfulTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void windowShowsTwelveUntickedComposersBesideTheirPortraits()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(902, 573));
        QCOMPARE(window->windowTitle(), QStringLiteral("Упражнение 7"));
        QCOMPARE(labelText(window, "Title"), QStringLiteral("ОПРЕДЕЛИТЕ КОМПОЗИТОРОВ КРУЖКА «МОГУЧАЯ КУЧКА»:"));
        QCOMPARE(geometryOf(window, "BackButton"), QRect(519, 536, 180, 30));
        QCOMPARE(geometryOf(window, "AcceptButton"), QRect(710, 535, 180, 30));

        // Row i - 1 describes box i. The portrait is named in the row because its number differs
        // from the box's: box 1 goes with Portrait3, box 2 with Portrait1.
        const struct {
            const char* caption;
            QRect place;
            const char* portrait;
            QRect portraitPlace;
        } expected[] = {
            {"П.И. Чайковский", {125, 83, 150, 20}, "Portrait3", {37, 35, 78, 116}},
            {"Г.В. Свиридов", {125, 204, 150, 20}, "Portrait1", {36, 155, 83, 127}},
            {"М.П. Мусоргский", {125, 332, 150, 20}, "Portrait5", {33, 287, 88, 116}},
            {"М.И. Глинка", {125, 454, 150, 20}, "Portrait2", {34, 406, 83, 116}},
            {"А. Даргомыжский", {412, 83, 195, 20}, "Portrait10", {315, 35, 87, 119}},
            {"М.А. Балакирев", {412, 204, 195, 20}, "Portrait6", {316, 158, 85, 117}},
            {"Н.А. Римский-Корсаков", {412, 333, 195, 20}, "Portrait7", {312, 278, 92, 145}},
            {"Л.В. Бетховен", {412, 454, 195, 20}, "Portrait8", {322, 427, 67, 87}},
            {"А.П. Бородин", {739, 83, 150, 20}, "Portrait9", {642, 23, 81, 112}},
            {"Ц. Кюи", {739, 204, 150, 20}, "Portrait4", {638, 140, 89, 124}},
            {"Ф. Шопен", {739, 332, 150, 20}, "Portrait11", {639, 267, 90, 127}},
            {"Э. Григ", {739, 454, 150, 20}, "Portrait12", {640, 397, 90, 126}},
        };
        const QImage shot = window->grab().toImage();
        for (int i = 1; i <= 12; ++i) {
            const auto& e = expected[i - 1];
            const QString caption = QString::fromUtf8(e.caption);
            QCheckBox* b = box(window, i);
            QVERIFY(b);
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->accessibleName(), caption);
            QCOMPARE(b->geometry(), e.place);
            QCOMPARE(b->font().pixelSize(), 16);
            // The size hint covers the square and the whole caption, so a hint wider than the box
            // means that the caption does not fit.
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(caption + QStringLiteral(" is cut short")));
            QVERIFY(!b->isChecked());

            QWidget* portrait = control(window, e.portrait);
            QVERIFY(portrait);
            QCOMPARE(portrait->geometry(), e.portraitPlace);
            QCOMPARE(portrait->accessibleName(), QStringLiteral("Портрет: ") + caption);
            const QImage drawn = shot.copy(e.portraitPlace);
            QVERIFY2(drawn != QImage(drawn.size(), drawn.format()) &&
                         drawn.pixelColor(drawn.width() / 2, drawn.height() / 2) != colour(NamedColour::Window),
                     e.portrait);
        }
    }

    void theBandColourShowsBehindSquareAndCaption()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        // One box outside the circle and one inside it are ticked, so the band is examined under
        // ticked and unticked squares alike.
        tick(window, {1, 7});
        QApplication::focusWidget()->clearFocus();  // the band alone, without the keyboard's ring
        const QImage shot = window->grab().toImage();
        const QColor band = colour(NamedColour::InactiveCaption);
        for (int i = 1; i <= 12; ++i) {
            QVERIFY(box(window, i));
            const QRect place = box(window, i)->geometry();
            // Square and caption cover part of the band, so only a majority of plain pixels is
            // asked for: a 150 by 20 box needs more than 1500 of its 3000. No pixel at all may
            // have the window's colour, which would be a gap in the band.
            int banded = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    const QColor seen = shot.pixelColor(x, y);
                    QVERIFY2(seen != colour(NamedColour::Window), qPrintable(QStringLiteral("box %1").arg(i)));
                    banded += seen == band;
                }
            QVERIFY2(banded * 2 > place.width() * place.height(), qPrintable(QStringLiteral("box %1").arg(i)));
            // Above the caption and past its end: nothing drawn over the band.
            for (int x = place.left(); x <= place.right(); ++x)
                QCOMPARE(shot.pixelColor(x, place.top()), band);
            for (int y = place.top(); y <= place.bottom(); ++y)
                QCOMPARE(shot.pixelColor(place.right(), y), band);
        }
    }

    void theWholeBandTicksAndUnticks()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        QCheckBox* cui = box(window, 10);  // the shortest caption leaves the most bare band
        const QPoint origin = cui->pos();
        const struct {
            const char* where;
            QPoint at;
        } presses[] = {
            {"on the square", origin + QPoint(8, 10)},
            {"on the caption", origin + QPoint(40, 10)},
            {"past the caption", origin + QPoint(140, 10)},
            {"on the band's last pixel", origin + QPoint(149, 19)},
        };
        // Each place is pressed twice, so the box is unticked again before the next place is
        // tried, and both directions are tested everywhere.
        for (const auto& press : presses) {
            clickAt(window, press.at);
            QVERIFY2(cui->isChecked(), press.where);
            clickAt(window, press.at);
            QVERIFY2(!cui->isChecked(), press.where);
        }
        // Just outside the band nothing ticks.
        clickAt(window, origin + QPoint(150, 10));
        // The box is 150 by 20 with offsets from 0, so x = 150 and y = 20 are the first column and
        // row outside it, one pixel beyond the last press above.
        clickAt(window, origin + QPoint(40, 20));
        QCOMPARE(ticksOf(window), only({}));
    }

    void spaceTicksAndTabWalksTheBoxesThenTheButtons()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        window->activateWindow();
        // The application has a focus widget only while one of its windows is active; without this
        // wait the key clicks below could be sent to a null widget.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(box(window, 1));
        QVERIFY(box(window, 1) && box(window, 1)->isChecked());

        QStringList visited;
        // Fourteen steps make one full round from Box1: eleven further boxes, two buttons, and the
        // return to Box1.
        for (int step = 0; step < 14; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QStringList expected;
        for (int i = 2; i <= 12; ++i)
            expected << QStringLiteral("Box%1").arg(i);
        expected << QStringLiteral("BackButton") << QStringLiteral("AcceptButton") << QStringLiteral("Box1");
        QCOMPARE(visited, expected);
        // Tab moved the focus through every box without ticking any; only the space bar's tick
        // remains.
        QCOMPARE(ticksOf(window), only({1}));
    }

    void acceptingJudgesTheTicksAsTheyStandWithoutAQuestion()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        // Box 2 is ticked here and unticked by the next call, so the acceptance must judge the
        // final state and not every box that was ever touched.
        tick(window, {3, 6, 7, 9, 10, 2});
        tick(window, {2});
        // The clock moves on 125 seconds before the acceptance, which the result text gives as
        // 00:02:05.
        quiz.setTime(quiz.now + 2 * 60 * 1000 + 5 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QVERIFY(report->isVisible());
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчёт по упражнению 7"));
        QCOMPARE(shown(report, "CorrectCount"), QStringLiteral("12"));
        QCOMPARE(shown(report, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->run().resultText(7), std::string("12 из 12 за 00:02:05"));
        QVERIFY(!quiz.menu->run().timer().isActive());
        QVERIFY(window->isVisible());
        QCOMPARE(ticksOf(window), only({3, 6, 7, 9, 10}));
    }

    // "Показать ошибки" brings back the ticks the acceptance judged, coloured
    // by its verdicts; a tick by the pupil takes the colours away again.
    void showErrorsShowsTheAcceptedTicksWithTheirVerdicts()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        tick(window, {1, 3});
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        // A box is right when its tick agrees with the key. Box 3 is rightly ticked and 2, 4, 5,
        // 8, 11 and 12 rightly empty, which makes 7; box 1 is wrongly ticked and 6, 7, 9 and 10
        // are missing, which makes 5.
        QCOMPARE(shown(report, "CorrectCount"), QStringLiteral("7"));
        QCOMPARE(shown(report, "WrongCount"), QStringLiteral("5"));
        // Right at that acceptance: Mussorgsky ticked, everyone outside the circle but Tchaikovsky unticked.
        const auto verdicts = limeWhere(only({2, 3, 4, 5, 8, 11, 12}));
        const auto accepted = only({1, 3});

        // These clicks take away both accepted ticks and set two others, so the report can only
        // restore {1, 3} from what it judged, not from the window.
        tick(window, {1, 3, 6, 2});
        QCOMPARE(ticksOf(window), only({2, 6}));
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(ticksOf(window), accepted);
        QCOMPARE(bandColours(window), verdicts);

        // A second press changes nothing; the button does not toggle the colours.
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(bandColours(window), verdicts);
        // The new tick joins the restored ones, while the colours of all twelve bands go, not just
        // that of box 7.
        tick(window, {7});
        QCOMPARE(bandColours(window), allPlain());
        QCOMPARE(ticksOf(window), only({1, 3, 7}));

        clickControl(report, "ShowAnswersButton");
        QCOMPARE(bandColours(window), allPlain());
        QCOMPARE(ticksOf(window), only({3, 6, 7, 9, 10}));
        // The key showed; the errors are still those of the acceptance, on its ticks.
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(ticksOf(window), accepted);
        QCOMPARE(bandColours(window), verdicts);
    }

    void answersThenAcceptGivesTwelveButKeepsTheFirstResult()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        quiz.setTime(quiz.now + 30 * 1000);
        ReportWindow* first = quiz.accept(window);
        QVERIFY(first);
        // With nothing ticked, the seven boxes outside the circle are already right and the five
        // inside it wrong.
        QCOMPARE(shown(first, "CorrectCount"), QStringLiteral("7"));
        QCOMPARE(shown(first, "WrongCount"), QStringLiteral("5"));
        QCOMPARE(quiz.menu->run().resultText(7), std::string("7 из 12 за 00:00:30"));

        clickControl(first, "ShowAnswersButton");
        quiz.setTime(quiz.now + 60 * 1000);
        // A second acceptance of the same window opens a report of its own with the new counts,
        // while the run keeps the result it recorded first and the first report stays open.
        ReportWindow* second = quiz.accept(window);
        QVERIFY(second && second != first);
        QCOMPARE(shown(second, "CorrectCount"), QStringLiteral("12"));
        QCOMPARE(shown(second, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->run().resultText(7), std::string("7 из 12 за 00:00:30"));
        QVERIFY(first->isVisible());
    }

    void anOldReportActsOnTheNewestWindow()
    {
        Quiz quiz;
        ExerciseWindow* first = quiz.start(7);
        tick(first, {3});
        // Once it has hidden itself, nothing refers to it and the run releases it.
        QPointer<ReportWindow> old = quiz.accept(first);
        const std::string recorded = quiz.menu->run().resultText(7);

        QPointer<ExerciseWindow> second = quiz.start(7);
        QVERIFY(second != first);
        tick(second, {1});
        // The old report's answers go into the newest window, with their verdicts.
        clickControl(old, "ShowErrorsButton");
        // The tick on box 1 is replaced, not added to: the second window now holds exactly what
        // the first report judged. With only box 3 ticked, eight boxes are right.
        QCOMPARE(ticksOf(second), only({3}));
        QCOMPARE(bandColours(second), limeWhere(only({1, 2, 3, 4, 5, 8, 11, 12})));
        QCOMPARE(bandColours(first), allPlain());
        QCOMPARE(ticksOf(first), only({3}));

        clickControl(old, "ShowAnswersButton");
        QCOMPARE(bandColours(second), allPlain());
        QCOMPARE(ticksOf(second), only({3, 6, 7, 9, 10}));
        QCOMPARE(ticksOf(first), only({3}));

        ReportWindow* newer = quiz.accept(second);
        QVERIFY(newer);
        QCOMPARE(shown(newer, "CorrectCount"), QStringLiteral("12"));
        clickControl(old, "RestartButton");
        QVERIFY(!old || !old->isVisible());
        // The run's current window for exercise 7 is now the one the restart opened. The second
        // window, which was the newest, is gone from view, while the first stays open.
        ExerciseWindow* third = quiz.menu->run().testForm(7);
        QVERIFY(third != first && third != second);
        QVERIFY(QTest::qWaitForWindowExposed(third));
        QCOMPARE(third->windowTitle(), QStringLiteral("Упражнение 7"));
        QVERIFY(!second || !second->isVisible());
        QVERIFY(first->isVisible());
        QCOMPARE(ticksOf(third), only({}));
        QCOMPARE(bandColours(third), allPlain());
        // The newer report's "Показать ошибки" finds the fresh window and
        // puts there the key it judged, every box right.
        clickControl(newer, "ShowErrorsButton");
        QCOMPARE(ticksOf(third), only({3, 6, 7, 9, 10}));
        QCOMPARE(bandColours(third), limeWhere(only({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})));
        // The fresh window's own attempt runs; the first result stays.
        QVERIFY(third->attemptRunning());
        QVERIFY(quiz.menu->run().timer().isActive());
        QCOMPARE(quiz.menu->run().resultText(7), recorded);
    }

    // What the screen shows, in the first window of a run and in a later
    // one: every square shows a tick exactly where its box is ticked,
    // whether the pupil or "Показать ответы" ticked it, and the bands keep
    // their verdict colours.
    void everySquareShowsItsOwnTickInEveryOpening()
    {
        Quiz quiz;
        // Both rounds share one Quiz, so the second opens its window in a run that has already
        // shown and closed one.
        for (int opening = 1; opening <= 2; ++opening) {
            ExerciseWindow* window = quiz.start(7);
            QVERIFY(window);
            QApplication::processEvents();  // the first frame
            QCOMPARE(ticksShown(window), only({}));
            tick(window, {1, 3, 2});
            tick(window, {2});  // box 2 keeps the focus, boxes 1 and 3 show their plain ticked look
            // Pending paint events have to be handled before the screen is read, or ticksShown
            // could see the frame from before the clicks.
            QApplication::processEvents();
            QCOMPARE(ticksShown(window), only({1, 3}));
            ReportWindow* report = quiz.accept(window);
            QVERIFY(report);
            clickControl(report, "ShowErrorsButton");
            QApplication::processEvents();
            QCOMPARE(ticksShown(window), only({1, 3}));
            QCOMPARE(bandColours(window), limeWhere(only({2, 3, 4, 5, 8, 11, 12})));
            clickControl(report, "ShowAnswersButton");
            QApplication::processEvents();
            QCOMPARE(ticksShown(window), only(std::initializer_list<int>{3, 6, 7, 9, 10}));
            QCOMPARE(bandColours(window), allPlain());
            report->close();
            window->close();
        }
    }
};

QTEST_MAIN(Exercise07MightyHandfulTest)
#include "Exercise07MightyHandfulTest.moc"
