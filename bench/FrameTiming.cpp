/*
 * Times an input from just before the press to the return of the outermost event that painted the
 * awaited window. One watch lives in the application object: a caller arms it, sends the input,
 * and waitForFrame spins until notify has stamped the frame. Leftover repaints should be settled
 * before arming, or they could end the measurement early. A wait that runs out ends the process.
 */
#include "bench/FrameTiming.h"

#include "exercises/ExerciseWindow.h"
#include "exercises/Exercises.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"
#include "ui/Driver.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace sonorix::bench {

void BenchApplication::watch(std::function<bool(QWidget*)> which)
{
    which_ = std::move(which);
    // Clearing the last result matters: a stamp left in framed_ would satisfy the next wait at
    // once.
    painted_ = nullptr;
    framed_.reset();
}

void BenchApplication::watchWindow(QWidget* window)
{
    watch([window](QWidget* top) { return top == window; });
}

bool BenchApplication::notify(QObject* receiver, QEvent* event)
{
    // Checked before delivery, since handling the event may delete the receiver. A child's paint
    // counts for its top-level window.
    if (event->type() == QEvent::Paint && which_ && !painted_ && receiver->isWidgetType()) {
        QWidget* top = static_cast<QWidget*>(receiver)->window();
        if (which_(top))
            painted_ = top;
    }
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    // An update request enters at depth 1 and its paint at depth 2; the stamp waits until the
    // depth is 0 again. Inside an event handler it never gets there, so waitForFrame has to be
    // called from outside one.
    if (painted_ && !framed_ && depth_ == 0) {
        framed_ = Clock::now();
        if (onFrame)
            std::exchange(onFrame, nullptr)();  // once, and free to replace itself
    }
    return handled;
}

BenchApplication& app() { return *static_cast<BenchApplication*>(QCoreApplication::instance()); }

// When both options are given the later one wins, and 0 or a word that is no number becomes 1.
int repeats(int argc, char* argv[], const char* option, int otherwise)
{
    int count = otherwise;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0 && i + 1 < argc)
            count = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--smoke") == 0)
            count = 1;
    }
    return count;
}

void fail(const char* why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why);
    std::exit(1);
}

Clock::time_point waitForFrame()
{
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (!app().framed()) {
        if (Clock::now() > deadline)
            fail("no frame within 10 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return *app().framed();
}

void settle()
{
    QTest::qWait(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void showAndWait(QWidget* window)
{
    // Armed before show, as the first paint may already happen during the exposure wait;
    // waitForFrame then returns at once.
    app().watchWindow(window);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        fail("a window was never shown");
    waitForFrame();
}

void pupilPause(const MainMenu& menu)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
    while (!menu.run().preparedAhead()) {
        if (Clock::now() > deadline)
            fail("the menu was still preparing after 60 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    settle();
}

namespace {

bool exerciseHasWindow(int n)
{
    struct NoHost : ExerciseHost {
        void acceptAnswers(ExerciseWindow&) override {}
        SharedStates& sharedStates() override { return states; }
        void sharedStateChanged(int) override {}
        SharedStates states;
    } host;
    const std::unique_ptr<ExerciseWindow> window(createExerciseWindow(n, host));
    return window != nullptr;
}

// A point strictly inside a slot that a plate landed there leaves bare.
QPoint insideSlot(const SlotSpec& slot) { return {slot.outline.left + 5, slot.outline.top + 15}; }

}  // namespace

std::vector<int> exercisesWithWindows()
{
    std::vector<int> found;
    for (const ExerciseDescriptor* exercise : exercises())
        if (exerciseHasWindow(exercise->entry.number))
            found.push_back(exercise->entry.number);
    return found;
}

std::unique_ptr<MainMenu> openMenu()
{
    auto menu = std::make_unique<MainMenu>();
    menu->run().offerSound(soundFor(QApplication::arguments()));  // as main() does; nothing of it loads yet
    showAndWait(menu.get());
    pupilPause(*menu);  // what the menu prepares after its first frame is not any figure's
    return menu;
}

double clickToFrame(QWidget* window, QPoint at)
{
    // The watch has to be freshly armed: with an old stamp still set, the wait would return it and
    // the result would be negative.
    const Clock::time_point pressed = Clock::now();
    test::clickAt(window, at);
    return msBetween(pressed, waitForFrame());
}

double timeStart(MainMenu& menu, int n, TimedClick timed)
{
    test::selectExercise(menu, n);
    settle();
    // A form of this exercise from an earlier start may still repaint, so it is excluded; with
    // none, before is null and the first exercise window to paint counts.
    ExerciseWindow* before = menu.run().testForm(n);
    app().watch([before](QWidget* top) {
        auto* window = qobject_cast<ExerciseWindow*>(top);
        return window && window != before;
    });
    return timed(&menu, test::centreOf(&menu, test::control(&menu, "StartButton")));
}

ExerciseWindow* start(MainMenu& menu, int n)
{
    timeStart(menu, n);
    settle();
    return menu.run().testForm(n);
}

double timeFloorStart(const FloorWindow& exercise, TimedClick timed)
{
    const std::unique_ptr<QWidget> menu(buildFloor(floorMenu()));
    QPushButton* startButton = nullptr;
    for (auto* button : menu->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("СТАРТ"))
            startButton = button;
    std::unique_ptr<QWidget> opened;
    QObject::connect(startButton, &QPushButton::clicked, [&] {
        opened.reset(buildFloor(exercise));
        opened->show();
    });
    showAndWait(menu.get());
    settle();
    QWidget* host = menu.get();
    // Both windows bear the same object name, so the menu is excluded by its address.
    app().watch([host](QWidget* top) { return top != host && top->objectName() == QStringLiteral("Floor"); });
    const double ms = timed(menu.get(), test::centreOf(menu.get(), startButton));
    opened.reset();
    settle();
    return ms;
}

FloorWindow floorOfExercise(int n)
{
    const std::unique_ptr<MainMenu> menu = openMenu();
    ExerciseWindow* window = start(*menu, n);
    // The result holds values only, so it outlives the menu and its window.
    return floorOf(*window);
}

void choosePlate(Placing& placing)
{
    test::clickControl(placing.window, instruments::PlateControls[0]);
    settle();
}

// Round 0 takes the last slot, round 1 the first, round 2 the last again. The window is already on
// the screen, so its next repaint, whatever the cause, ends the timing.
double timePlacement(Placing& placing, TimedClick timed)
{
    // Alternate between the first and the last slot so the plate always moves.
    const SlotSpec& slot = placing.round++ % 2 ? instruments::Slots.front() : instruments::Slots.back();
    app().watchWindow(placing.window);
    return timed(placing.window, insideSlot(slot));
}

}  // namespace sonorix::bench
