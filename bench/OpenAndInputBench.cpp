// Opening each exercise and a pupil's input, against bare floors, on a
// monotonic clock: "СТАРТ" to an exercise window's first frame, and a
// placement, a pick or a tick to the repainted frame. Works in offscreen Qt
// and under a real X server alike.
//
//   sonorix_bench_open_and_input [--iterations N]   (30 samples unless given)
//   sonorix_bench_open_and_input --smoke            every figure once, quickly
//   sonorix_bench_open_and_input --exercise N       exercise N's figures alone (with
//                                                   --iterations or --smoke as above)
//   sonorix_bench_open_and_input --first N          the first opening of exercise N
//                                                   in this process, once
//   sonorix_bench_open_and_input --floor-of N FILE  writes exercise N's floor to FILE
//   sonorix_bench_open_and_input --floor-first FILE the first opening of that
//                                                   floor in this process, once
//
// The first openings are one a process, so bench/report.sh runs them
// again and again, the program's and its floor's in turn.

#include "bench/FrameTiming.h"
#include "exercises/ExerciseWindow.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "rules/Catalogue.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "ui/Driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sonorix::bench {
namespace {

struct Samples {
    std::vector<double> ms;
    double first() const { return ms.front(); }
    // The median of the samples after the first, or the first if it is alone.
    double warmMedian() const
    {
        std::vector<double> warm(ms.size() > 1 ? ms.begin() + 1 : ms.begin(), ms.end());
        std::sort(warm.begin(), warm.end());
        const std::size_t mid = warm.size() / 2;
        return warm.size() % 2 ? warm[mid] : (warm[mid - 1] + warm[mid]) / 2;
    }
};

void printRow(const std::string& figure, const Samples& program, const Samples* floor)
{
    const QString name = QString::fromStdString(figure).leftJustified(44);
    std::printf("%s %9.3f %9.3f", name.toUtf8().constData(), program.warmMedian(), program.first());
    if (floor)
        std::printf(" %9.3f %9.3f %6.2f", floor->warmMedian(), floor->first(),
                    program.warmMedian() / floor->warmMedian());
    std::printf("\n");
    std::fflush(stdout);
}

// A pick from the keyboard in the window's first list: a real input event
// that raises the list's change handler, without the drop-down's own cost.
double timePick(ExerciseWindow* window, QComboBox* list)
{
    const Qt::Key key = list->currentIndex() <= 0 ? Qt::Key_Down : Qt::Key_Up;
    app().watchWindow(window);
    const Clock::time_point pressed = Clock::now();
    QTest::keyClick(list, key);
    return msBetween(pressed, waitForFrame());
}

// A click on the window's first shown check box: a tick, or a link's end point.
double timeBoxClick(ExerciseWindow* window, QCheckBox* box)
{
    app().watchWindow(window);
    return clickToFrame(window, test::centreOf(window, box));
}

// Samples of one timed input, each left to settle before the next.
template <class Input>
Samples sampleInput(int iterations, Input input)
{
    Samples samples;
    for (int i = 0; i < iterations; ++i) {
        samples.ms.push_back(input());
        settle();
    }
    return samples;
}

template <class Control>
Control* firstShown(QWidget* window)
{
    for (Control* control : window->findChildren<Control*>())
        if (control->isVisible() && control->isEnabled())
            return control;
    return nullptr;
}

// Every exercise's figures, or only exercise `only`'s.
int windowFigures(int iterations, int only)
{
    const std::vector<int> withWindows = exercisesWithWindows();
    if (only && std::find(withWindows.begin(), withWindows.end(), only) == withWindows.end())
        fail("no such exercise with a window");
    const std::vector<int> exercises = only ? std::vector<int>{only} : withWindows;
    {
        const std::unique_ptr<MainMenu> menu = openMenu();
        const qsizetype programControls = floorOf(*menu).controls.size();
        const qsizetype floorControls = floorMenu().controls.size();
        std::printf("main menu: %lld controls, its floor: %lld\n", (long long)programControls,
                    (long long)floorControls);
        if (programControls != floorControls)
            fail("the floor menu no longer has the main menu's controls: update floorMenu()");
    }
    std::printf("exercises with a window: %zu of %d, measured here: %zu; %d samples each; ms\n", withWindows.size(),
                ExerciseCount, exercises.size(), iterations);
    std::printf("%-44s %9s %9s %9s %9s %6s\n", "figure", "median", "first", "floor", "f.first", "ratio");

    for (int n : exercises) {
        FloorWindow floor;
        Samples program;
        Samples bare;
        for (int i = 0; i < iterations; ++i) {
            // A fresh run each time: "СТАРТ" in a menu with no window of n yet.
            const std::unique_ptr<MainMenu> menu = openMenu();
            program.ms.push_back(timeStart(*menu, n));
            settle();
            // Read only after the first opening, so that one renders the pictures cold.
            if (i == 0)
                floor = floorOf(*menu->run().testForm(n));
            bare.ms.push_back(timeFloorStart(floor));
        }
        printRow("open exercise " + std::to_string(n) + " (СТАРТ to first frame)", program, &bare);
    }

    for (int n : exercises) {
        const std::unique_ptr<MainMenu> menu = openMenu();
        ExerciseWindow* window = start(*menu, n);
        if (n == instruments::Number) {
            Placing placing{window};
            const auto place = [&] {
                choosePlate(placing);
                return timePlacement(placing);
            };
            printRow("placement, exercise 1 (press to frame)", sampleInput(iterations, place), nullptr);
        }
        if (QComboBox* list = firstShown<QComboBox>(window))
            printRow("pick, exercise " + std::to_string(n) + " (key to frame)",
                     sampleInput(iterations, [&] { return timePick(window, list); }), nullptr);
        if (QCheckBox* box = firstShown<QCheckBox>(window))
            printRow("check box, exercise " + std::to_string(n) + " (click to frame)",
                     sampleInput(iterations, [&] { return timeBoxClick(window, box); }), nullptr);
    }
    return 0;
}

int firstOpening(int n)
{
    const std::unique_ptr<MainMenu> menu = openMenu();
    std::printf("first %d %.3f\n", n, timeStart(*menu, n));
    return 0;
}

int writeFloor(int n, const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        fail("cannot write the floor's file");
    QDataStream out(&file);
    out << floorOfExercise(n);
    return 0;
}

int firstFloorOpening(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the floor's file");
    QDataStream in(&file);
    FloorWindow floor;
    in >> floor;
    std::printf("floor-first %.3f\n", timeFloorStart(floor));
    return 0;
}

}  // namespace
}  // namespace sonorix::bench

int main(int argc, char* argv[])
{
    using namespace sonorix::bench;
    const int iterations = repeats(argc, argv, "--iterations", 30);
    const std::string mode = argc > 2 ? argv[1] : "";
    sonorix::nameApplication();
    BenchApplication application(argc, argv);
    sonorix::configureApplication(application);
    if (mode == "--first")
        return firstOpening(std::atoi(argv[2]));
    if (mode == "--floor-of" && argc > 3)
        return writeFloor(std::atoi(argv[2]), argv[3]);
    if (mode == "--floor-first")
        return firstFloorOpening(argv[2]);
    int only = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--exercise")
            only = std::atoi(argv[i + 1]);
    return windowFigures(iterations, only);
}
