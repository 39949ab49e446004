// Start-up from inside the process: from the launch to the menu's first
// frame, with the time each step before it ended, for the program's menu
// (built exactly as main() builds it) or for the floor menu. bench/startup.sh
// launches it under a watcher that sees the frame on the X server.
//
//   sonorix_bench_startup menu|floor
//
// Watched from outside (SONORIX_BENCH_LAUNCHED_NS set by the launcher), it
// waits to be ended; on its own it quits after the first frame.

#include "bench/FrameTiming.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"
#include "widgets/Face.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Called at the first frame, so callgrind can cut the count there:
// --dump-before=sonorix_first_frame_reached
extern "C" __attribute__((noinline)) void sonorix_first_frame_reached() { asm volatile(""); }

namespace sonorix::bench {
namespace {

std::int64_t monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

int startUp(int argc, char* argv[], bool program)
{
    // steady_clock is CLOCK_MONOTONIC, the clock the launcher read before launching us.
    const std::int64_t entered = monotonicNs();
    const char* launchedText = std::getenv("SONORIX_BENCH_LAUNCHED_NS");
    const bool watchedFromOutside = launchedText != nullptr;
    const std::int64_t launched = watchedFromOutside ? std::atoll(launchedText) : entered;
    const auto sinceLaunch = [launched] { return double(monotonicNs() - launched) / 1e6; };

    const double mainMs = sinceLaunch();
    if (program)
        nameApplication();
    BenchApplication application(argc, argv);
    const double applicationMs = sinceLaunch();
    if (program) {
        holdFace();  // as main() does
        configureApplication(application);
    }
    const double configuredMs = sinceLaunch();
    std::unique_ptr<QWidget> menu;
    if (program)
        menu = MainMenu::forStart(soundFor(QApplication::arguments()), false);  // as main() does: shown
    else
        menu.reset(buildFloor(floorMenu()));
    const double menuMs = sinceLaunch();
    application.watchWindow(menu.get());
    application.onFrame = [&] {
        sonorix_first_frame_reached();
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("probe %s main_ms=%.3f application_ms=%.3f configured_ms=%.3f menu_ms=%.3f frame_ms=%.3f "
                    "cpu_ms=%.3f\n",
                    program ? "menu" : "floor", mainMs, applicationMs, configuredMs, menuMs, sinceLaunch(),
                    double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
        std::fflush(stdout);
        if (!watchedFromOutside)
            QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    if (program)
        registerFace();  // as main() does, once the menu is shown
    else
        menu->show();
    return application.exec();  // the watcher ends us once it saw the frame
}

}  // namespace
}  // namespace sonorix::bench

int main(int argc, char* argv[])
{
    const std::string which = argc > 1 ? argv[1] : "";
    if (which != "menu" && which != "floor")
        sonorix::bench::fail("say which menu: menu or floor");
    return sonorix::bench::startUp(argc, argv, which == "menu");
}
