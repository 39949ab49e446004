// Memory with every window of a run open, the program against its floor,
// and the program's memory over a long run.
//
//   sonorix_bench_memory program [--rounds N]   (100 rounds unless given)
//   sonorix_bench_memory floor
//   sonorix_bench_memory program --smoke        the long run one round

#include "bench/FrameTiming.h"
#include "exercises/ExerciseWindow.h"
#include "exercises/Exercises.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "rules/Acceptance.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "shell/ReportWindow.h"
#include "shell/ResultsWindow.h"
#include "ui/Answers.h"
#include "ui/Driver.h"

#include <QDataStream>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sonorix::bench {
namespace {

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
            ResultsWindow results{Results(itemTotals())};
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

int programMemory(int argc, char* argv[], int rounds)
{
    nameApplication();
    BenchApplication application(argc, argv);
    configureApplication(application);
    const std::unique_ptr<MainMenu> menu = openMenu();
    const std::vector<int> exercises = exercisesWithWindows();
    for (int n : exercises)
        start(*menu, n);
    // Twelve reports, one per exercise, opened directly: what is measured is
    // the windows' memory, not the attempts that lead to them.
    std::vector<std::unique_ptr<ReportWindow>> reports;
    for (const ExerciseDescriptor* exercise : sonorix::exercises()) {
        const CatalogueEntry& entry = exercise->entry;
        reports.push_back(std::make_unique<ReportWindow>());
        reports.back()->setCounts(entry.itemTotal - 1, 1);
        reports.back()->setWindowTitle(QString::fromStdString(reportCaption(entry.number)));
        showAndWait(reports.back().get());
    }
    app().watch([](QWidget* top) { return qobject_cast<ResultsWindow*>(top) != nullptr; });
    test::clickControl(menu.get(), "ResultsButton");
    waitForFrame();
    settle();
    std::printf("exercises with a window: %zu of %d\n", exercises.size(), ExerciseCount);
    printMemory("program, every window open");
    reports.clear();

    // A long run: every exercise started again, exercise 1 answered, accepted
    // and restarted from its report, the results opened and closed.
    for (int round = 1; round <= rounds; ++round) {
        for (int n : exercises) {
            menu->run().testForm(n)->close();
            start(*menu, n);
        }
        if (ExerciseWindow* first = menu->run().testForm(instruments::Number)) {
            test::answerWithKey(first, instruments::Number);
            test::clickControl(first, "AcceptButton");
            settle();
            if (ReportWindow* report = menu->run().latestReport())
                test::clickControl(report, "RestartButton");
        }
        test::clickControl(menu.get(), "ResultsButton");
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

}  // namespace
}  // namespace sonorix::bench

int main(int argc, char* argv[])
{
    using namespace sonorix::bench;
    const std::string which = argc > 1 ? argv[1] : "";
    const int rounds = repeats(argc, argv, "--rounds", 100);
    if (which == "program")
        return programMemory(argc, argv, rounds);
    if (which == "floor")
        return floorMemory(argc, argv);
    fail("say whose memory: program or floor");
}
