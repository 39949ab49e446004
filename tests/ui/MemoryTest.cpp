// However long the run, memory stays bounded: windows that can never be
// shown again are released, and repeated cycles leave nothing behind.

#include "Answers.h"
#include "Driver.h"

#include "exercises/Exercises.h"

#include <QLabel>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The second field of statm is the resident set, counted in pages. With 4096-byte pages the factor
// is 4, so 2500 pages give 10000 KiB.
long residentKiB()
{
    // Hands free heap pages back to the kernel first; otherwise memory the program has already
    // freed could still count as resident.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Hidden windows count too: one that was closed but never deleted is just what would pile up.
int liveWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<ExerciseWindow*>(widget) || qobject_cast<ReportWindow*>(widget))
            ++count;
    return count;
}

// processEvents() alone can leave deferred deletions pending, so they are sent explicitly, for all
// objects; otherwise closed windows could still be counted.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MeasuresMemory = false;  // the sanitizer's quarantine holds freed memory on purpose
#else
constexpr bool MeasuresMemory = true;
#endif

}  // namespace

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void cyclesLeaveNothingBehind()
    {
        Quiz quiz;
        QList<int> exercises;
        // A number that yields no window is left out; a real probe is destroyed again before the
        // next number.
        for (int n = 1; n <= ExerciseCount; ++n)
            if (std::unique_ptr<ExerciseWindow> probe{createExerciseWindow(n, quiz.menu->run())})
                exercises << n;
        QVERIFY(!exercises.isEmpty());

        auto startAndClose = [&](int i) {
            ExerciseWindow* window = quiz.start(exercises[i % exercises.size()]);
            QVERIFY(window);
            clickControl(window, "BackButton");
            settle();
        };
        auto acceptAndRestart = [&](int i) {
            const int n = exercises[i % exercises.size()];
            ExerciseWindow* window = quiz.menu->run().testForm(n);
            if (!window || !window->isVisible())
                window = quiz.start(n);
            answerWithKey(window, n);
            ReportWindow* report = quiz.accept(window);
            QVERIFY2(report, qPrintable(QStringLiteral("no report for exercise %1").arg(n)));
            clickControl(report, "RestartButton");
            clickControl(quiz.menu->run().testForm(n), "BackButton");  // back to the menu
            settle();
        };

        // Warm-up: caches and other one-time allocations fill here, before the baseline is taken,
        // so that they do not pass for growth.
        for (int i = 0; i < 200; ++i)
            startAndClose(i);
        for (int i = 0; i < 200; ++i)
            acceptAndRestart(i);
        const int windowsAtStart = liveWindows();
        const long before = residentKiB();

        for (int i = 0; i < 2000; ++i)
            startAndClose(i);
        const int windowsAfterStarts = liveWindows();
        const long middle = residentKiB();
        for (int i = 0; i < 2000; ++i)
            acceptAndRestart(i);
        const long after = residentKiB();

        std::printf("memory: %ld KiB before, %ld KiB after 2000 starts, %ld KiB after 2000 acceptances (%+ld KiB); "
                    "windows %d -> %d -> %d\n",
                    before, middle, after, after - before, windowsAtStart, windowsAfterStarts, liveWindows());
        QCOMPARE(windowsAfterStarts, windowsAtStart);
        QCOMPARE(liveWindows(), windowsAtStart);
        // 4096 KiB over 4000 cycles is about 1 KiB a cycle, so even a small leak in each one
        // shows. The window counts above are compared in every build.
        if (MeasuresMemory)
            QVERIFY2(after - before < 4 * 1024, "resident memory grew by 4 MiB or more");
    }
};

QTEST_MAIN(MemoryTest)
#include "MemoryTest.moc"
