// Exercise 1 on an interactive whiteboard: taps of a finger on a touch
// screen, which the toolkit turns into mouse presses for controls that do
// not read touches themselves.

#include "Driver.h"

#include "exercises/plates/Exercise01Instruments.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointingDevice>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Made on the first call, inside a running test, because a touch device can only be registered
// once the application object exists. Later taps share it.
QPointingDevice* touchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// A finger put down and lifted at a client point of a top-level window.
void tap(QWidget* window, QPoint at)
{
    // Each temporary sequence sends its event when it is destroyed at the end of its statement, so
    // the press is delivered before the release. Id 0 in both makes them one finger.
    QTest::touchEvent(window, touchScreen()).press(0, at, window);
    QTest::touchEvent(window, touchScreen()).release(0, at, window);
}

void tapControl(QWidget* window, const char* name)
{
    if (QWidget* target = control(window, name))
        tap(window, target->mapTo(window, target->rect().center()));
}

// Slots count from 0 here but from 1 in control names: slot 2 reads the geometry of "Slot3".
QPoint slotMiddle(QWidget* window, int slot)
{
    return geometryOf(window, QByteArray("Slot" + QByteArray::number(slot + 1)).constData()).center();
}

}  // namespace

class TouchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void tapsPlaceThePlatesAndPressTheButtons()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        // Two taps per plate: the first picks it up, the second puts it on its answer slot, where
        // its top left corner must equal that slot's landing point.
        for (std::size_t p = 0; p < instruments::Plates.size(); ++p) {
            tapControl(window, instruments::PlateControls[p]);
            const int slot = instruments::Plates[p].answerSlot;
            tap(window, slotMiddle(window, slot));
            const Point landing = instruments::Slots[std::size_t(slot)].landing;
            QCOMPARE(geometryOf(window, instruments::PlateControls[p]).topLeft(), QPoint(landing.x, landing.y));
        }
        QVERIFY(window->complete(window->standing()));

        // Kept so that the check below proves the tap on "AcceptButton" brought a new report, not
        // one already there.
        ReportWindow* before = quiz.menu->run().latestReport();
        tapControl(window, "AcceptButton");
        ReportWindow* report = quiz.menu->run().latestReport();
        QVERIFY(report && report != before);
        QVERIFY(QTest::qWaitForWindowExposed(report));
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("7"));
        tapControl(report, "ShowErrorsButton");
        // Checked for null first: a failed QVERIFY returns before the next line dereferences the
        // pointer.
        QVERIFY(controlAs<QCheckBox>(window, "Mark7"));
        QVERIFY(controlAs<QCheckBox>(window, "Mark7")->isVisible());
    }

    void tapsThatMissASlotLeaveThePlatePending()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        tapControl(window, "Plate2");  // "Рояль"
        for (QPoint miss : {QPoint(219, 390), QPoint(300, 300), QPoint(100, 80)})
            tap(window, miss);  // an outline, the bare window, a picture
        QCOMPARE(geometryOf(window, "Plate2").topLeft(), QPoint(46, 450));
        // The plate is not tapped again, so it reaches the slot only if the three misses left it
        // picked up.
        tap(window, slotMiddle(window, 2));
        QCOMPARE(geometryOf(window, "Plate2").topLeft(), QPoint(235, 380));
        QCOMPARE(window->judge(window->standing()).correct(), 1);
    }
};

QTEST_MAIN(TouchTest)
#include "TouchTest.moc"
