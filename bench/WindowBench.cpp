// The program's windows against bare floors, on a monotonic clock: start-up
// to the menu's first frame, "СТАРТ" to an exercise window's first frame,
// a pupil's input to the repainted frame, and the memory of a full run.
// Works in offscreen Qt and under a real X server alike.
//
//   sonorix_bench_windows [--iterations N]    open and input figures
//   sonorix_bench_windows --smoke             every figure once, quickly
//   (with --memory, --smoke makes the long run one round)
//   sonorix_bench_windows --start menu|floor  one start-up, then wait to be ended
//   sonorix_bench_windows --memory program|floor [--rounds N]
//   sonorix_bench_windows --instructions open-cold|open|floor-open|placement [N]   for callgrind (N: the exercise opened, 1 unless given)

#include "rules/Acceptance.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"
#include "shell/ReportWindow.h"
#include "shell/ResultsWindow.h"
#include "bench/Floor.h"
#include "exercises/ExerciseWindow.h"
#include "exercises/Exercises.h"
#include "exercises/plates/Exercise01Instruments.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sonorix::bench {

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Knows when a window's frame is complete: a paint pass of it has run and
// the outermost event that caused it (an exposure, an update request) has
// returned, so the frame went to the screen.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    void watch(std::function<bool(QWidget*)> which)
    {
        which_ = std::move(which);
        painted_ = nullptr;
        framed_.reset();
    }
    void watchWindow(QWidget* window)
    {
        watch([window](QWidget* top) { return top == window; });
    }
    std::optional<Clock::time_point> framed() const { return framed_; }
    QWidget* paintedWindow() const { return painted_; }
    std::function<void()> onFrame;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && which_ && !painted_ && receiver->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(receiver)->window();
            if (which_(top))
                painted_ = top;
        }
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        if (painted_ && !framed_ && depth_ == 0) {
            framed_ = Clock::now();
            if (onFrame)
                std::exchange(onFrame, nullptr)();  // once, and free to replace itself
        }
        return handled;
    }

private:
    std::function<bool(QWidget*)> which_;
    QWidget* painted_ = nullptr;
    std::optional<Clock::time_point> framed_;
    int depth_ = 0;
};

BenchApplication& app() { return *static_cast<BenchApplication*>(QCoreApplication::instance()); }

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "sonorix_bench_windows: %s\n", why);
    std::exit(1);
}

// Spins the event loop until the watched frame is complete.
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

// Lets what the last step left (deferred deletes, late repaints) go before the next one.
void settle()
{
    QTest::qWait(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void showAndWait(QWidget* window)
{
    app().watchWindow(window);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        fail("a window was never shown");
    waitForFrame();
}

// A click at a client point, through the window as the pupil's would come.
void clickAt(QWidget* window, QPoint at) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); }

QPoint centreOf(QWidget* window, QWidget* control) { return control->mapTo(window, control->rect().center()); }

QWidget* named(QWidget* window, const char* name)
{
    QWidget* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!found)
        fail("a control is missing");
    return found;
}

bool exerciseHasWindow(int n)
{
    struct NoHost : ExerciseHost {
        void acceptAnswers(ExerciseWindow&) override {}
        bool latestReportShowsErrors() const override { return false; }
        SharedStates& sharedStates() override { return states; }
        SharedStates states;
    } host;
    const std::unique_ptr<ExerciseWindow> window(createExerciseWindow(n, host));
    return window != nullptr;
}

std::vector<int> exercisesWithWindows()
{
    std::vector<int> found;
    for (int n = 1; n <= ExerciseCount; ++n)
        if (exerciseHasWindow(n))
            found.push_back(n);
    return found;
}

// A run of the quiz with its menu on the screen, as the program opens it.
std::unique_ptr<MainMenu> openMenu()
{
    auto menu = std::make_unique<MainMenu>();
    menu->offerSound(soundFor(QApplication::arguments()));  // as main() does; nothing of it loads yet
    showAndWait(menu.get());
    return menu;
}

void selectExercise(MainMenu& menu, int n)
{
    auto* item = menu.findChild<QRadioButton*>(QStringLiteral("ExerciseItem%1").arg(n));
    clickAt(&menu, item->mapTo(&menu, QPoint(8, item->height() / 2)));
    if (!item->isChecked())
        fail("could not select an exercise");
}

// The click every figure times, from the press to the watched frame.
using TimedClick = double (*)(QWidget* window, QPoint at);

double clickToFrame(QWidget* window, QPoint at)
{
    const Clock::time_point pressed = Clock::now();
    clickAt(window, at);
    return msBetween(pressed, waitForFrame());
}

// "СТАРТ" on exercise n, timed from the press to the window's first frame.
double timeStart(MainMenu& menu, int n, TimedClick timed = clickToFrame)
{
    selectExercise(menu, n);
    settle();
    ExerciseWindow* before = menu.testForm(n);
    app().watch([before](QWidget* top) {
        auto* window = qobject_cast<ExerciseWindow*>(top);
        return window && window != before;
    });
    return timed(&menu, centreOf(&menu, named(&menu, "StartButton")));
}

ExerciseWindow* start(MainMenu& menu, int n)
{
    timeStart(menu, n);
    settle();
    return menu.testForm(n);
}

// The floor of "СТАРТ": a bare menu whose button builds the bare copy of
// the exercise window, timed the same way.
double timeFloorStart(const FloorWindow& exercise, TimedClick timed = clickToFrame)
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
    app().watch([host](QWidget* top) { return top != host && top->objectName() == QStringLiteral("Floor"); });
    const double ms = timed(menu.get(), centreOf(menu.get(), startButton));
    opened.reset();
    settle();
    return ms;
}

FloorWindow floorOfExercise(int n)
{
    const std::unique_ptr<MainMenu> menu = openMenu();
    ExerciseWindow* window = start(*menu, n);
    return floorOf(*window);
}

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

// A point strictly inside a slot that a plate landed there leaves bare.
QPoint insideSlot(const SlotSpec& slot) { return {slot.outline.left + 5, slot.outline.top + 15}; }

// One placement in exercise 1: the plate is chosen untimed, then the press
// into a slot is the input timed to the repainted frame.
struct Placing {
    ExerciseWindow* window;
    int round = 0;
};

void choosePlate(Placing& placing)
{
    QWidget* plate = named(placing.window, instruments::PlateControls[0]);
    clickAt(placing.window, centreOf(placing.window, plate));
    settle();
}

double timePlacement(Placing& placing, TimedClick timed = clickToFrame)
{
    // Alternate between the first and the last slot so the plate always moves.
    const SlotSpec& slot = placing.round++ % 2 ? instruments::Slots.front() : instruments::Slots.back();
    app().watchWindow(placing.window);
    return timed(placing.window, insideSlot(slot));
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
    return clickToFrame(window, centreOf(window, box));
}

template <class Control>
Control* firstShown(QWidget* window)
{
    for (Control* control : window->findChildren<Control*>())
        if (control->isVisible() && control->isEnabled())
            return control;
    return nullptr;
}

int windowFigures(int iterations)
{
    const std::vector<int> exercises = exercisesWithWindows();
    {
        const std::unique_ptr<MainMenu> menu = openMenu();
        const qsizetype programControls = floorOf(*menu).controls.size();
        const qsizetype floorControls = floorMenu().controls.size();
        std::printf("main menu: %lld controls, its floor: %lld\n", (long long)programControls,
                    (long long)floorControls);
        if (programControls != floorControls)
            fail("the floor menu no longer has the main menu's controls: update floorMenu()");
    }
    std::printf("exercises with a window: %zu of %d; %d samples each; ms\n", exercises.size(), ExerciseCount,
                iterations);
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
                floor = floorOf(*menu->testForm(n));
            bare.ms.push_back(timeFloorStart(floor));
        }
        printRow("open exercise " + std::to_string(n) + " (СТАРТ to first frame)", program, &bare);
    }

    for (int n : exercises) {
        const std::unique_ptr<MainMenu> menu = openMenu();
        ExerciseWindow* window = start(*menu, n);
        if (n == instruments::Number) {
            Placing placing{window};
            Samples placements;
            for (int i = 0; i < iterations; ++i) {
                choosePlate(placing);
                placements.ms.push_back(timePlacement(placing));
                settle();
            }
            printRow("placement, exercise 1 (press to frame)", placements, nullptr);
        }
        if (QComboBox* list = firstShown<QComboBox>(window)) {
            Samples picks;
            for (int i = 0; i < iterations; ++i) {
                picks.ms.push_back(timePick(window, list));
                settle();
            }
            printRow("pick, exercise " + std::to_string(n) + " (key to frame)", picks, nullptr);
        }
        if (QCheckBox* box = firstShown<QCheckBox>(window)) {
            Samples clicks;
            for (int i = 0; i < iterations; ++i) {
                clicks.ms.push_back(timeBoxClick(window, box));
                settle();
            }
            printRow("check box, exercise " + std::to_string(n) + " (click to frame)", clicks, nullptr);
        }
    }
    return 0;
}

// ---- start-up, from the launch of the process to the menu's first frame

std::int64_t monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace
}  // namespace sonorix::bench

// Called at the first frame, so callgrind can cut the count there:
// --dump-before=sonorix_first_frame_reached
extern "C" __attribute__((noinline)) void sonorix_first_frame_reached() { asm volatile(""); }

namespace sonorix::bench {
namespace {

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
    if (program)
        configureApplication(application);
    const double configuredMs = sinceLaunch();
    std::unique_ptr<QWidget> menu;
    if (program) {
        auto* programMenu = new MainMenu;
        programMenu->offerSound(soundFor(QApplication::arguments()));  // as main() does
        menu.reset(programMenu);
    } else {
        menu.reset(buildFloor(floorMenu()));
    }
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
    menu->show();
    return application.exec();  // the watcher ends us once it saw the frame
}

// ---- memory with every window open

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toLong();
    return -1;
}

void printMemory(const char* what)
{
    // The windows still alive tell a leak of windows from the heap's own growth.
    std::printf("%s: peak %ld kB, resident %ld kB, %lld windows alive\n", what, statusKb("VmHWM"), statusKb("VmRSS"),
                (long long)QApplication::topLevelWidgets().size());
    std::fflush(stdout);
}

// What the floor copies: the windows of a full run.
struct RunFloors {
    QList<FloorWindow> exercises;
    FloorWindow report;
    FloorWindow results;
};

RunFloors readRunFloors(int argc, char* argv[])
{
    // The floors are read from the program's windows in a child process, so
    // none of the program's own cost lands in the floor's memory.
    int channel[2];
    if (pipe(channel) != 0)
        fail("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        BenchApplication application(argc, argv);
        QByteArray bytes;
        {
            RunFloors floors;
            for (int n : exercisesWithWindows())
                floors.exercises << floorOfExercise(n);
            ReportWindow report;
            floors.report = floorOf(report);
            ResultsWindow results{Results()};
            floors.results = floorOf(results);
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << floors.exercises << floors.report << floors.results;
        }
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t n = write(channel[1], bytes.constData() + written, std::size_t(bytes.size() - written));
            if (n <= 0)
                _exit(1);
            written += n;
        }
        _exit(0);
    }
    close(channel[1]);
    QByteArray bytes;
    char buffer[65536];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("could not read the floors of the windows");
    RunFloors floors;
    QDataStream in(bytes);
    in >> floors.exercises >> floors.report >> floors.results;
    return floors;
}

int floorMemory(int argc, char* argv[])
{
    const RunFloors floors = readRunFloors(argc, argv);
    BenchApplication application(argc, argv);
    std::vector<std::unique_ptr<QWidget>> windows;
    const auto open = [&](const FloorWindow& floor) {
        windows.emplace_back(buildFloor(floor));
        showAndWait(windows.back().get());
    };
    open(floorMenu());
    for (const FloorWindow& exercise : floors.exercises)
        open(exercise);
    for (int n = 1; n <= ExerciseCount; ++n)
        open(floors.report);
    open(floors.results);
    settle();
    printMemory("floor, every window open");
    return 0;
}

void placeAllRight(ExerciseWindow* window)
{
    for (std::size_t p = 0; p < instruments::Plates.size(); ++p) {
        clickAt(window, centreOf(window, named(window, instruments::PlateControls[p])));
        clickAt(window, insideSlot(instruments::Slots[std::size_t(instruments::Plates[p].answerSlot)]));
    }
}

int programMemory(int argc, char* argv[], int rounds)
{
    nameApplication();
    BenchApplication application(argc, argv);
    configureApplication(application);
    const std::unique_ptr<MainMenu> menu = openMenu();
    const std::vector<int> exercises = exercisesWithWindows();
    for (int n : exercises)
        start(*menu, n);
    // A report through acceptance needs a complete attempt, which only the
    // exercises' own tables know; the twelve reports are opened directly.
    std::vector<std::unique_ptr<ReportWindow>> reports;
    for (int n = 1; n <= ExerciseCount; ++n) {
        reports.push_back(std::make_unique<ReportWindow>());
        reports.back()->setCounts(itemTotal(n) - 1, 1);
        reports.back()->setWindowTitle(QString::fromStdString(reportCaption(n)));
        showAndWait(reports.back().get());
    }
    app().watch([](QWidget* top) { return qobject_cast<ResultsWindow*>(top) != nullptr; });
    clickAt(menu.get(), centreOf(menu.get(), named(menu.get(), "ResultsButton")));
    waitForFrame();
    settle();
    std::printf("exercises with a window: %zu of %d\n", exercises.size(), ExerciseCount);
    printMemory("program, every window open");
    reports.clear();

    // A long run: every exercise started again, exercise 1 answered, accepted
    // and restarted from its report, the results opened and closed.
    for (int round = 1; round <= rounds; ++round) {
        for (int n : exercises) {
            menu->testForm(n)->close();
            start(*menu, n);
        }
        if (ExerciseWindow* first = menu->testForm(1)) {
            placeAllRight(first);
            clickAt(first, centreOf(first, named(first, "AcceptButton")));
            settle();
            if (ReportWindow* report = menu->latestReport())
                clickAt(report, centreOf(report, named(report, "RestartButton")));
        }
        clickAt(menu.get(), centreOf(menu.get(), named(menu.get(), "ResultsButton")));
        settle();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<ResultsWindow*>(top) && top->isVisible())
                top->close();
        settle();
        if (round == 1 || round % 25 == 0 || round == rounds)
            printMemory(("program, after round " + std::to_string(round)).c_str());
    }
    return 0;
}

// ---- instructions, counted by callgrind

}  // namespace
}  // namespace sonorix::bench

// Named plainly so callgrind collects exactly the measured clicks:
// --toggle-collect=sonorix_measured_click
extern "C" __attribute__((noinline)) double sonorix_measured_click(QWidget* window, int x, int y)
{
    return sonorix::bench::clickToFrame(window, QPoint(x, y));
}

namespace sonorix::bench {
namespace {

double measuredClick(QWidget* window, QPoint at) { return sonorix_measured_click(window, at.x(), at.y()); }

// The same input many times: the first ones warm every cache (glyphs,
// rendered pictures, backing stores), the rest go through the measured click.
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
        fail("--instructions takes open-cold, open, floor-open or placement");
    }
    std::printf("measured clicks: %d\n", Measured);
    return 0;
}

}  // namespace
}  // namespace sonorix::bench

int main(int argc, char* argv[])
{
    using namespace sonorix::bench;
    const auto argument = [&](int i) { return i < argc ? std::string(argv[i]) : std::string(); };
    int iterations = 30;
    int rounds = 100;
    for (int i = 1; i < argc; ++i) {
        if (argument(i) == "--iterations")
            iterations = std::max(1, std::atoi(argv[i + 1]));
        if (argument(i) == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
        if (argument(i) == "--smoke") {
            iterations = 1;
            rounds = 1;
        }
    }
    const std::string mode = argument(1);
    const std::string which = argument(2);
    if (mode == "--start")
        return startUp(argc, argv, which != "floor");
    if (mode == "--memory")
        return which == "floor" ? floorMemory(argc, argv) : programMemory(argc, argv, rounds);
    if (mode == "--instructions")
        return instructions(argc, argv, which, std::max(1, std::atoi(argument(3).c_str())));

    sonorix::nameApplication();
    BenchApplication application(argc, argv);
    sonorix::configureApplication(application);
    return windowFigures(iterations);
}
