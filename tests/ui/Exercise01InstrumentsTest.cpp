// Exercise 1 as a pupil uses it: plates clicked, slots pressed, all through
// the window, and the report's three actions on what the window shows.

#include "Driver.h"

#include "exercises/plates/Exercise01Instruments.h"
#include "widgets/TextLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// A point inside each slot that no placed plate covers, in slot order.
const QPoint InsideSlot[] = {{609, 389}, {37, 389}, {224, 389}, {411, 389}, {37, 160}, {224, 160}, {411, 160}};

QWidget* plate(QWidget* window, int index) { return control(window, instruments::PlateControls[std::size_t(index)]); }
QCheckBox* mark(QWidget* window, int slot)
{
    return controlAs<QCheckBox>(window, instruments::Marks[std::size_t(slot)].control);
}

void placeOn(QWidget* window, int plateIndex, int slot, Qt::MouseButton button = Qt::LeftButton)
{
    clickControl(window, instruments::PlateControls[std::size_t(plateIndex)]);
    clickAt(window, InsideSlot[slot], button);
}

void placeAllRight(QWidget* window)
{
    for (int p = 0; p < 7; ++p)
        placeOn(window, p, instruments::Plates[std::size_t(p)].answerSlot);
}

// Where a plate stands; nowhere for a plate that is missing, which failed the test already.
QPoint topLeft(QWidget* w) { return w ? w->pos() : QPoint(); }
QPoint point(Point p) { return {p.x, p.y}; }

// Whether a plate shows chosen; a missing plate failed the test already.
bool isChosen(QWidget* window, int index)
{
    auto* label = qobject_cast<TextLabel*>(plate(window, index));
    return label && label->isChosen();
}

// By plate: the slot it stands on, or NoSlot while it is at home.
Standing standingOf(std::initializer_list<std::pair<int, int>> plateOnSlot)
{
    Standing standing(instruments::Plates.size(), NoSlot);
    for (const auto& [p, s] : plateOnSlot)
        standing[std::size_t(p)] = s;
    return standing;
}

// The marks as the pupil sees them: shown, and ticked or not.
std::vector<bool> ticks(QWidget* window)
{
    std::vector<bool> ticked;
    for (int s = 0; s < 7; ++s) {
        QCheckBox* shown = mark(window, s);
        if (shown && !shown->isVisible())
            fail(QStringLiteral("mark %1 is hidden").arg(s + 1));
        ticked.push_back(shown && shown->isChecked());
    }
    return ticked;
}

}  // namespace

class Exercise01InstrumentsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void windowShowsPicturesPlatesAndHiddenMarks()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QCOMPARE(window->size(), QSize(792, 518));
        QCOMPARE(labelText(window, "Title"),
                 QStringLiteral("ОПРЕДЕЛИТЕ, КАК НАЗЫВАЮТСЯ СЛЕДУЮЩИЕ МУЗЫКАЛЬНЫЕ ИНСТРУМЕНТЫ:"));
        QVERIFY(!window->windowIcon().isNull());
        for (int p = 0; p < 7; ++p) {
            auto* text = qobject_cast<QLabel*>(plate(window, p));
            QVERIFY(text);
            QCOMPARE(text->text(), QString::fromUtf8(instruments::Plates[std::size_t(p)].text.data()));
            QCOMPARE(text->accessibleName(), text->text());
            QCOMPARE(text->geometry(), QRect(point(instruments::Plates[std::size_t(p)].home), QSize(110, 18)));
        }
        for (int s = 0; s < 7; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(!mark(window, s)->isVisible());
            QVERIFY(!mark(window, s)->isChecked());
        }
        QCOMPARE(geometryOf(window, "Picture7"), QRect(587, 30, 185, 341));
    }

    void slotOutlinesArePainted()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        const QImage shot = window->grab().toImage();
        const QColor background(240, 202, 166);
        QCOMPARE(shot.pixelColor(604, 390), QColor(Qt::black));  // organ slot's left edge
        QCOMPARE(shot.pixelColor(680, 404), QColor(Qt::black));  // its bottom edge
        QCOMPARE(shot.pixelColor(680, 390), background);         // its inside
        QCOMPARE(shot.pixelColor(100, 145), QColor(Qt::black));  // flute slot's top edge
    }

    void pupilPlacesAllSevenAndAccepts()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        placeAllRight(window);
        for (int p = 0; p < 7; ++p) {
            const int slot = instruments::Plates[std::size_t(p)].answerSlot;
            QCOMPARE(topLeft(plate(window, p)), point(instruments::Slots[std::size_t(slot)].landing));
        }
        quiz.setTime(quiz.now + 3 * 60 * 1000 + 25 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("7"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->run().resultText(1), std::string("7 из 7 за 00:03:25"));
    }

    void pressesThatMissMoveNothing()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        clickControl(window, "Plate1");
        for (QPoint miss : {QPoint(604, 390), QPoint(680, 404), QPoint(200, 390), QPoint(300, 300)})
            clickAt(window, miss);
        QCOMPARE(topLeft(plate(window, 0)), QPoint(237, 485));
        // The plate is still pending, and the right button places it too.
        clickAt(window, InsideSlot[0], Qt::RightButton);
        QCOMPARE(topLeft(plate(window, 0)), QPoint(620, 380));
        QCOMPARE(window->standing(), standingOf({{0, 0}}));
        // The marks say nothing until "Показать ошибки".
        QVERIFY(mark(window, 0));
        QVERIFY(!mark(window, 0)->isChecked());
        QVERIFY(!mark(window, 0)->isVisible());
    }

    void pressesOnPicturesArePicturesNotSlots()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        clickControl(window, "Plate3");
        clickControl(window, "Picture1");  // the flute picture, above its slot
        QCOMPARE(topLeft(plate(window, 2)), QPoint(171, 450));
    }

    // A pupil who corrects plates is judged by where they stand at "ПРИНЯТЬ".
    void aCorrectedAttemptIsAcceptedAndJudgedAsItStands()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        placeOn(window, 0, 1);            // the organ on the cello's slot first
        for (int p : {0, 1, 2, 3, 5, 6})  // then corrected; the trumpet waits at home
            placeOn(window, p, instruments::Plates[std::size_t(p)].answerSlot);
        placeOn(window, 2, 5);  // the flute moved on to the trumpet's slot: its own is empty
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY2(question->asked, "the flute's slot is empty");
        QVERIFY(!quiz.menu->run().latestReport());
        placeOn(window, 4, 4);  // the trumpet from home onto the flute's slot
        quiz.setTime(quiz.now + 2 * 60 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY2(report, "every slot holds a plate");
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("5"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("2"));
        QCOMPARE(quiz.menu->run().resultText(1), std::string("5 из 7 за 00:02:00"));

        // The marks tell the same: all but the flute's and the trumpet's slots.
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(ticks(window), (std::vector<bool>{true, true, true, true, false, false, true}));
        // Put back, the flute takes the marks away: they judged other answers.
        // The trumpet's slot is empty now, which a new acceptance asks about.
        placeOn(window, 2, 4);
        for (int s = 0; s < 7; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(mark(window, s)->isHidden());
            QVERIFY(!mark(window, s)->isChecked());
        }
        auto again = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(again->asked);
        QCOMPARE(quiz.menu->run().latestReport(), report);
        QCOMPARE(quiz.menu->run().resultText(1), std::string("5 из 7 за 00:02:00"));
    }

    void aPlateStillAtHomeAsksToGoBack()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        placeOn(window, 0, 0);
        for (int p = 0; p < 6; ++p)  // seven placements, the cello never moved: the cello's slot is empty
            placeOn(window, p, instruments::Plates[std::size_t(p)].answerSlot);
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QStringLiteral("Вы расставили не все таблички! Хотите вернуться и расставить их?"));
        QVERIFY(!quiz.menu->run().latestReport());
        QVERIFY(window->isVisible());
        QCOMPARE(window->standing(), standingOf({{0, 0}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 6}}));
        placeOn(window, 6, 1);
        QVERIFY(quiz.accept(window));
    }

    void showErrorsShowsTheMarksOfRightPlacements()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        placeOn(window, 0, 0);  // organ, right
        placeOn(window, 1, 1);  // piano on the cello's slot
        placeOn(window, 2, 4);  // flute, right
        placeOn(window, 6, 2);  // cello on the piano's slot
        placeOn(window, 3, 3);  // oboe, right
        placeOn(window, 4, 6);  // trumpet on the violin's slot
        placeOn(window, 5, 5);  // violin on the trumpet's slot
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("3"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("4"));

        clickControl(report, "ShowErrorsButton");
        const std::vector<bool> ticked{true, false, false, true, true, false, false};
        QCOMPARE(ticks(window), ticked);
        // A shown mark takes the press, but it shows a verdict: neither a
        // click nor a key changes it, and no plate is placed.
        clickControl(window, "Plate2");
        clickControl(window, "Mark7");
        clickControl(window, "Mark3");
        QCOMPARE(ticks(window), ticked);
        QVERIFY(mark(window, 1));
        QTest::keyClick(mark(window, 1), Qt::Key_Space);
        QCOMPARE(ticks(window), ticked);
        QCOMPARE(topLeft(plate(window, 1)), QPoint(48, 380));
    }

    void showAnswersPutsThePlatesRightAndTheyAreJudgedAsTheyStand()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        for (int p = 0; p < 7; ++p)
            placeOn(window, p, (instruments::Plates[std::size_t(p)].answerSlot + 1) % 7);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("0"));
        clickControl(report, "ShowErrorsButton");
        clickControl(report, "ShowAnswersButton");
        const QPoint expected[] = {{620, 380}, {235, 380}, {48, 151}, {422, 380}, {235, 151}, {422, 151}, {48, 380}};
        for (int p = 0; p < 7; ++p)
            QCOMPARE(topLeft(plate(window, p)), expected[p]);
        for (int s = 0; s < 7; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(!mark(window, s)->isVisible());
        }

        // "Показать ошибки" again brings the pupil's own plates back, marked
        // as the report counted them: none right.
        clickControl(report, "ShowErrorsButton");
        for (int p = 0; p < 7; ++p) {
            const int slot = (instruments::Plates[std::size_t(p)].answerSlot + 1) % 7;
            QCOMPARE(topLeft(plate(window, p)), point(instruments::Slots[std::size_t(slot)].landing));
        }
        QCOMPARE(ticks(window), std::vector<bool>(7, false));
        clickControl(report, "ShowAnswersButton");

        // The key now stands in the window; the results keep the pupil's own attempt.
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again);
        QCOMPARE(labelText(again, "CorrectCount"), QStringLiteral("7"));
        QVERIFY(quiz.menu->run().resultText(1).starts_with("0 из 7"));
    }

    // A right and a wrong attempt, their reports' actions used in turn: the
    // marks always show what the report they came from counted.
    void eachReportMarksTheAnswersItCounted()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        placeOn(window, 0, 2);  // the organ and the piano swapped
        placeOn(window, 1, 0);
        for (int p = 2; p < 7; ++p)
            placeOn(window, p, instruments::Plates[std::size_t(p)].answerSlot);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("2"));
        const Standing accepted = window->standing();

        clickControl(report, "ShowAnswersButton");
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(window->standing(), accepted);
        const std::vector<bool> marked = ticks(window);
        QCOMPARE(int(std::count(marked.begin(), marked.end(), false)), 2);
        QVERIFY(!marked[0] && !marked[2]);
        QCOMPARE(marked, window->judge(accepted).right);
    }

    void restartResetsTheSameWindowInPlace()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        placeAllRight(window);
        ReportWindow* report = quiz.accept(window);
        clickControl(report, "ShowErrorsButton");
        clickControl(window, "BackButton");  // the pupil closes the exercise first
        clickControl(report, "RestartButton");
        QCOMPARE(quiz.menu->run().testForm(1), window);
        QVERIFY2(!window->isVisible(), "a hidden window is reset and stays hidden");
        QVERIFY(!report->isVisible());
        for (int p = 0; p < 7; ++p)
            QCOMPARE(topLeft(plate(window, p)), point(instruments::RestartHomes[std::size_t(p)]));
        for (int s = 0; s < 7; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(!mark(window, s)->isChecked());
            QVERIFY(mark(window, s)->isHidden());
        }
        QCOMPARE(window->standing(), standingOf({}));
        QVERIFY(!window->hasAnswers());
        // A new attempt of its own, timed from the restart, whose result will not replace the first.
        QVERIFY(window->attemptRunning());
        QVERIFY(quiz.menu->run().timer().isActive());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Упражнение 1. Время выполнения 00:00:00 (повтор: результат не заменит первый)"));
    }

    // Two windows share the chosen plate, which a new window resets; each is
    // judged by its own plates.
    void twoWindowsShareTheChosenPlateButEachIsJudgedByItsOwn()
    {
        Quiz quiz;
        ExerciseWindow* first = quiz.start(1);
        QVERIFY(first);
        placeAllRight(first);
        clickControl(first, "Plate1");
        ExerciseWindow* second = quiz.start(1);
        QVERIFY(second);
        QVERIFY(!isChosen(first, 0));
        QCOMPARE(second->standing(), standingOf({}));

        // A plate chosen in one window shows chosen in both, and a press in
        // the other places it there.
        clickControl(first, "Plate7");
        QVERIFY(isChosen(first, 6));
        QVERIFY(isChosen(second, 6));
        clickAt(second, InsideSlot[1]);
        QCOMPARE(topLeft(plate(second, 6)), QPoint(48, 380));
        QVERIFY(!isChosen(first, 6));
        QCOMPARE(second->standing(), standingOf({{6, 1}}));
        QCOMPARE(first->standing(), standingOf({{0, 0}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 6}, {6, 1}}));

        ReportWindow* report = quiz.accept(first);
        QVERIFY2(report, "the first window's plates all stand on their slots");
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("7"));
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(second, "AcceptButton");
        QVERIFY2(question->asked, "the second window has one plate on a slot");
        // The report acts on the newest window only.
        clickControl(report, "ShowErrorsButton");
        QVERIFY(mark(second, 1));
        QVERIFY(mark(second, 1)->isVisible());
        QVERIFY(mark(second, 1)->isChecked());
        QVERIFY(mark(first, 0));
        QVERIFY(!mark(first, 0)->isVisible());
    }
};

QTEST_MAIN(Exercise01InstrumentsTest)
#include "Exercise01InstrumentsTest.moc"
