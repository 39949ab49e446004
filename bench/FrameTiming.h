#pragma once
// What the window benchmarks share: an application that knows when a
// window's frame is complete, on a monotonic clock, and the timed ways a
// pupil opens an exercise and places a plate, for the program and for its
// floor. The clicks themselves are the tests' driver's, so the benchmarks
// press what the tests press.

#include "bench/Floor.h"

#include <QApplication>
#include <QPoint>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sonorix {
class ExerciseWindow;
class MainMenu;
}  // namespace sonorix

namespace sonorix::bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Knows when a window's frame is complete: a paint pass of it has run and
// the outermost event that caused it (an exposure, an update request) has
// returned, so the frame went to the screen.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    void watch(std::function<bool(QWidget*)> which);
    void watchWindow(QWidget* window);
    std::optional<Clock::time_point> framed() const { return framed_; }
    QWidget* paintedWindow() const { return painted_; }
    std::function<void()> onFrame;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<bool(QWidget*)> which_;
    QWidget* painted_ = nullptr;
    std::optional<Clock::time_point> framed_;
    int depth_ = 0;
};

BenchApplication& app();

// How many times to repeat a measurement: the number after `option`, once
// with --smoke, `otherwise` without either.
int repeats(int argc, char* argv[], const char* option, int otherwise);

// Says what went wrong, under the program's name, and ends it.
[[noreturn]] void fail(const char* why);

// Spins the event loop until the watched frame is complete.
Clock::time_point waitForFrame();
// Lets what the last step left (deferred deletes, late repaints) go before the next one.
void settle();
void showAndWait(QWidget* window);

// The moment a pupil takes to read the menu before pressing: long enough
// for what the menu prepares after its first frame (a few tens of
// milliseconds, far less than anyone takes to choose).
void pupilPause(const MainMenu& menu);

// The exercises whose window exists, in menu order.
std::vector<int> exercisesWithWindows();

// A run of the quiz with its menu on the screen, as the program opens it,
// after the pupil's pause.
std::unique_ptr<MainMenu> openMenu();

// The click every figure times, from the press to the watched frame.
using TimedClick = double (*)(QWidget* window, QPoint at);
double clickToFrame(QWidget* window, QPoint at);

// "СТАРТ" on exercise n, timed from the press to the window's first frame.
double timeStart(MainMenu& menu, int n, TimedClick timed = clickToFrame);
ExerciseWindow* start(MainMenu& menu, int n);

// The floor of "СТАРТ": a bare menu whose button builds the bare copy of
// the exercise window, timed the same way.
double timeFloorStart(const FloorWindow& exercise, TimedClick timed = clickToFrame);
FloorWindow floorOfExercise(int n);

// One placement in exercise 1: the plate is chosen untimed, then the press
// into a slot is the input timed to the repainted frame.
struct Placing {
    ExerciseWindow* window;
    int round = 0;
};
void choosePlate(Placing& placing);
double timePlacement(Placing& placing, TimedClick timed = clickToFrame);

}  // namespace sonorix::bench
