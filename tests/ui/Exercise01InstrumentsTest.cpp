// Exercise 1 as a pupil uses it: plates clicked, slots pressed, all through
// the window, and the report's three actions on what the window shows.

#include "Driver.h"

#include "exercises/plates/Exercise01Instruments.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// A point inside each slot that no placed plate covers, in slot order.
const QPoint InsideSlot[] = {{609, 389}, {37, 389}, {224, 389}, {411, 389}, {37, 160}, {224, 160}, {411, 160}};

QWidget* plate(QWidget* window, int index) { return control(window, instruments::PlateControls[std::size_t(index)]); }
QCheckBox* mark(QWidget* window, int slot)
{
    return qobject_cast<QCheckBox*>(control(window, instruments::Marks[std::size_t(slot)].control));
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

QPoint topLeft(QWidget* w) { return w->pos(); }
QPoint point(Point p) { return {p.x, p.y}; }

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
        QCOMPARE(qobject_cast<QLabel*>(control(window, "Title"))->text(),
                 QStringLiteral("ОПРЕДЕЛИТЕ, КАК НАЗЫВАЮТСЯ СЛЕДУЮЩИЕ МУЗЫКАЛЬНЫЕ ИНСТРУМЕНТЫ:"));
        QVERIFY(!window->windowIcon().isNull());
        for (int p = 0; p < 7; ++p) {
            auto* text = qobject_cast<QLabel*>(plate(window, p));
            QCOMPARE(text->text(), QString::fromUtf8(instruments::Plates[std::size_t(p)].text.data()));
            QCOMPARE(text->accessibleName(), text->text());
            QCOMPARE(text->geometry(), QRect(point(instruments::Plates[std::size_t(p)].home), QSize(110, 18)));
        }
        for (int s = 0; s < 7; ++s) {
            QVERIFY(!mark(window, s)->isVisible());
            QVERIFY(!mark(window, s)->isChecked());
        }
        QCOMPARE(control(window, "Picture7")->geometry(), QRect(587, 30, 185, 341));
    }

    void slotOutlinesArePainted()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        const QImage shot = window->grab().toImage();
        const QColor background(240, 202, 166);
        QCOMPARE(shot.pixelColor(604, 390), QColor(Qt::black));   // organ slot's left edge
        QCOMPARE(shot.pixelColor(680, 404), QColor(Qt::black));   // its bottom edge
        QCOMPARE(shot.pixelColor(680, 390), background);          // its inside
        QCOMPARE(shot.pixelColor(100, 145), QColor(Qt::black));   // flute slot's top edge
    }

    void pupilPlacesAllSevenAndAccepts()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        placeAllRight(window);
        for (int p = 0; p < 7; ++p) {
            const int slot = instruments::Plates[std::size_t(p)].answerSlot;
            QCOMPARE(topLeft(plate(window, p)), point(instruments::Slots[std::size_t(slot)].landing));
        }
        quiz.setTime(quiz.now + 3 * 60 * 1000 + 25 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(qobject_cast<QLabel*>(control(report, "CorrectCount"))->text(), QStringLiteral("7"));
        QCOMPARE(qobject_cast<QLabel*>(control(report, "WrongCount"))->text(), QStringLiteral("0"));
        QCOMPARE(quiz.menu->results()[1], std::string("7 из 7 за 00:03:25"));
    }

    void pressesThatMissMoveNothing()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        clickControl(window, "Plate1");
        for (QPoint miss : {QPoint(604, 390), QPoint(680, 404), QPoint(200, 390), QPoint(300, 300)})
            clickAt(window, miss);
        QCOMPARE(topLeft(plate(window, 0)), QPoint(237, 485));
        // The plate is still pending, and the right button places it too.
        clickAt(window, InsideSlot[0], Qt::RightButton);
        QCOMPARE(topLeft(plate(window, 0)), QPoint(620, 380));
        QVERIFY(mark(window, 0)->isChecked());
        QVERIFY(!mark(window, 0)->isVisible());
    }

    void pressesOnPicturesArePicturesNotSlots()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        clickControl(window, "Plate3");
        clickControl(window, "Picture1");  // the flute picture, above its slot
        QCOMPARE(topLeft(plate(window, 2)), QPoint(171, 450));
    }

    void eightPlacementsNeverCompleteAgain()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        placeAllRight(window);
        placeOn(window, 0, 0);
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QVERIFY(!quiz.menu->latestReport());
    }

    void showErrorsShowsTheMarksOfRightPlacements()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        placeOn(window, 0, 0);  // organ, right
        placeOn(window, 1, 1);  // piano on the cello's slot
        placeOn(window, 2, 4);  // flute, right
        placeOn(window, 6, 2);  // cello on the piano's slot
        placeOn(window, 3, 3);  // oboe, right
        placeOn(window, 4, 6);  // trumpet on the violin's slot
        placeOn(window, 5, 5);  // violin on the trumpet's slot
        ReportWindow* report = quiz.accept(window);
        QCOMPARE(qobject_cast<QLabel*>(control(report, "CorrectCount"))->text(), QStringLiteral("3"));
        QCOMPARE(qobject_cast<QLabel*>(control(report, "WrongCount"))->text(), QStringLiteral("4"));

        clickControl(report, "ShowErrorsButton");
        const bool ticked[] = {true, false, false, true, true, false, false};
        for (int s = 0; s < 7; ++s) {
            QVERIFY(mark(window, s)->isVisible());
            QCOMPARE(mark(window, s)->isChecked(), ticked[s]);
        }
        // A shown mark takes the press: it toggles and places no plate.
        clickControl(window, "Plate2");
        clickControl(window, "Mark7");
        QVERIFY(!mark(window, 0)->isChecked());
        QCOMPARE(topLeft(plate(window, 1)), QPoint(48, 380));
    }

    void showAnswersPutsThePlatesRightButKeepsTheCounts()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        for (int p = 0; p < 7; ++p)
            placeOn(window, p, (instruments::Plates[std::size_t(p)].answerSlot + 1) % 7);
        ReportWindow* report = quiz.accept(window);
        clickControl(report, "ShowErrorsButton");
        clickControl(report, "ShowAnswersButton");
        const QPoint expected[] = {{620, 380}, {235, 380}, {48, 151}, {422, 380}, {235, 151}, {422, 151}, {48, 380}};
        for (int p = 0; p < 7; ++p)
            QCOMPARE(topLeft(plate(window, p)), expected[p]);
        for (int s = 0; s < 7; ++s)
            QVERIFY(!mark(window, s)->isVisible());
        ReportWindow* again = quiz.accept(window);
        QCOMPARE(qobject_cast<QLabel*>(control(again, "CorrectCount"))->text(), QStringLiteral("0"));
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
        QCOMPARE(quiz.menu->testForm(1), window);
        QVERIFY2(!window->isVisible(), "a hidden window is reset and stays hidden");
        QVERIFY(!report->isVisible());
        for (int p = 0; p < 7; ++p)
            QCOMPARE(topLeft(plate(window, p)), point(instruments::RestartHomes[std::size_t(p)]));
        for (int s = 0; s < 7; ++s) {
            QVERIFY(!mark(window, s)->isChecked());
            QVERIFY(mark(window, s)->isHidden());
        }
        QCOMPARE(window->answeredCount(), 0);
        QCOMPARE(window->correctCount(), 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Упражнение 1"));
    }

    void twoWindowsShareOneAttempt()
    {
        Quiz quiz;
        ExerciseWindow* first = quiz.start(1);
        placeAllRight(first);
        ExerciseWindow* second = quiz.start(1);
        // The new window reset the shared counters: the first is incomplete now.
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(first, "AcceptButton");
        QVERIFY(question->asked);
        placeAllRight(second);
        ReportWindow* report = quiz.accept(first);
        QVERIFY(report);
        QCOMPARE(qobject_cast<QLabel*>(control(report, "CorrectCount"))->text(), QStringLiteral("7"));
        // The report acts on the newest window only.
        clickControl(report, "ShowErrorsButton");
        QVERIFY(mark(second, 0)->isVisible());
        QVERIFY(!mark(first, 0)->isVisible());
    }
};

QTEST_MAIN(Exercise01InstrumentsTest)
#include "Exercise01InstrumentsTest.moc"
