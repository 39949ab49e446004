// Input for callgrind to count: the same click many times, the first ones
// warming every cache (glyphs, rendered pictures, backing stores), the rest
// through sonorix_measured_click, which callgrind collects alone.
//
//   sonorix_bench_instructions open-cold|open|floor-open|placement [N]
//   sonorix_bench_instructions floor-open-cold N FILE
//
// open-cold   the first "СТАРТ" of exercise N in a run (1 unless given)
// open        "СТАРТ" to the first frame of exercise N, ten times measured
// floor-open  the same for exercise N's floor
// floor-open-cold  the first opening of exercise N's floor in a run, from
//             the FILE that `sonorix_bench_open_and_input --floor-of N FILE`
//             wrote, so nothing of the program warms it
// placement   a plate placed in exercise 1, press to repainted frame

#include "bench/FrameTiming.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// Named plainly so callgrind collects exactly the measured clicks:
// --toggle-collect=sonorix_measured_click
extern "C" __attribute__((noinline)) double sonorix_measured_click(QWidget* window, int x, int y)
{
    return sonorix::bench::clickToFrame(window, QPoint(x, y));
}

namespace sonorix::bench {
namespace {

double measuredClick(QWidget* window, QPoint at) { return sonorix_measured_click(window, at.x(), at.y()); }

int instructions(int argc, char* argv[], const std::string& figure, int exercise)
{
    constexpr int Warm = 5;
    constexpr int Measured = 10;
    nameApplication();
    BenchApplication application(argc, argv);
    configureApplication(application);
    const auto timedFor = [](int i) { return i < Warm ? clickToFrame : measuredClick; };
    if (figure == "open-cold") {
        // The first opening in the run: every picture rendered from its SVG.
        const std::unique_ptr<MainMenu> menu = openMenu();
        timeStart(*menu, exercise, measuredClick);
        std::printf("measured clicks: 1\n");
        return 0;
    }
    if (figure == "floor-open-cold") {
        QFile file(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
        if (!file.open(QIODevice::ReadOnly))
            fail("floor-open-cold needs the floor's file");
        QDataStream in(&file);
        FloorWindow floor;
        in >> floor;
        timeFloorStart(floor, measuredClick);
        std::printf("measured clicks: 1\n");
        return 0;
    }
    if (figure == "open") {
        for (int i = 0; i < Warm + Measured; ++i) {
            const std::unique_ptr<MainMenu> menu = openMenu();
            timeStart(*menu, exercise, timedFor(i));
            settle();
        }
    } else if (figure == "floor-open") {
        const FloorWindow floor = floorOfExercise(exercise);
        for (int i = 0; i < Warm + Measured; ++i)
            timeFloorStart(floor, timedFor(i));
    } else if (figure == "placement") {
        const std::unique_ptr<MainMenu> menu = openMenu();
        Placing placing{start(*menu, instruments::Number)};
        for (int i = 0; i < Warm + Measured; ++i) {
            choosePlate(placing);
            timePlacement(placing, timedFor(i));
            settle();
        }
    } else {
        fail("say what to count: open-cold, open, floor-open-cold, floor-open or placement");
    }
    std::printf("measured clicks: %d\n", Measured);
    return 0;
}

}  // namespace
}  // namespace sonorix::bench

int main(int argc, char* argv[])
{
    const std::string figure = argc > 1 ? argv[1] : "";
    const int exercise = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    return sonorix::bench::instructions(argc, argv, figure, exercise);
}
