// The running time while the computer's clock is set back, set forward or
// crosses midnight, as time synchronisation does to a school computer at any
// moment. The wall clock that this whole process reads (Qt, the C library and
// the standard library alike) is shifted from here, without touching the
// machine's own clock; the quiz runs on its real monotonic clock, or on the
// test's, moved by exact steps.

#include "Driver.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long long> wallShift{0};  // seconds added to every reading of the wall clock

template <typename Function>
Function real(const char* name)
{
    auto* found = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    // Asked from inside the clock itself, before any test runs: without the
    // real clock there is nothing to return, and no test to tell.
    if (!found)
        qFatal("no %s to shift", name);
    return found;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept
{
    static const auto next = real<int (*)(clockid_t, timespec*)>("clock_gettime");
    const int result = next(clock, now);
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
        now->tv_sec += wallShift.load();
    return result;
}

extern "C" int gettimeofday(timeval* now, void* zone) noexcept
{
    static const auto next = real<int (*)(timeval*, void*)>("gettimeofday");
    const int result = next(now, zone);
    if (result == 0)
        now->tv_sec += wallShift.load();
    return result;
}

extern "C" time_t time(time_t* now) noexcept
{
    static const auto next = real<time_t (*)(time_t*)>("time");
    const time_t shifted = next(nullptr) + wallShift.load();
    if (now)
        *now = shifted;
    return shifted;
}

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The time since "СТАРТ" as the test itself measures it: no more than since
// just before the click, no less than since the click returned.
struct RealTime {
    QElapsedTimer beforeStart;
    QElapsedTimer afterStart;
};

// "0:00:07" as seconds, or −1 when the text is no duration.
long long secondsIn(const QString& text, const QString& prefix)
{
    const QRegularExpression form(QStringLiteral("^") + QRegularExpression::escape(prefix) +
                                  QStringLiteral("(\\d+):(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toLongLong() * 3600 + match.captured(2).toLongLong() * 60 + match.captured(3).toLongLong();
}

// Whether `shown` seconds are the whole seconds of a real time between `least` and `most` milliseconds.
bool isRealTime(long long shown, qint64 least, qint64 most) { return shown >= least / 1000 && shown <= most / 1000; }

}  // namespace

class ClockChangeTest : public QObject {
    Q_OBJECT

    // Shifts the wall clock by `seconds` and proves that the process reads it so.
    static void jump(long long seconds)
    {
        const QDateTime before = QDateTime::currentDateTime();
        wallShift += seconds;
        const long long moved = before.secsTo(QDateTime::currentDateTime());
        if (std::llabs(moved - seconds) > 5)
            fail(QStringLiteral("the wall clock moved %1 s instead of %2 s").arg(moved).arg(seconds));
    }

    // The time the next tick writes into the title must be the real time since "СТАРТ".
    static void expectRealTimeAtTheNextTick(Quiz& quiz, QWidget* window, const RealTime& real)
    {
        const qint64 least = real.afterStart.elapsed();
        QSignalSpy ticks(&quiz.menu->run().timer(), &QTimer::timeout);
        QVERIFY2(ticks.wait(10000), "the timer did not tick");
        const qint64 most = real.beforeStart.elapsed();
        const QString title = window->windowTitle();
        const long long shown = secondsIn(title, QStringLiteral("Упражнение 7. Время выполнения "));
        QVERIFY2(isRealTime(shown, least, most),
                 qPrintable(QStringLiteral("%1, after %2 to %3 ms").arg(title).arg(least).arg(most)));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup() { wallShift = 0; }

    void runningTimeIgnoresTheWallClock_data()
    {
        QTest::addColumn<bool>("nearMidnight");  // start at 23:59:58 on the wall clock
        QTest::addColumn<QList<long long>>("jumps");
        QTest::newRow("set back an hour") << false << QList<long long>{-3600};
        QTest::newRow("set forward two hours") << false << QList<long long>{2 * 3600};
        QTest::newRow("back an hour, then forward two") << false << QList<long long>{-3600, 2 * 3600};
        QTest::newRow("midnight passes") << true << QList<long long>{};
    }

    void runningTimeIgnoresTheWallClock()
    {
        QFETCH(bool, nearMidnight);
        QFETCH(QList<long long>, jumps);
        if (nearMidnight) {
            const QDateTime now = QDateTime::currentDateTime();
            jump(now.secsTo(QDateTime(now.date(), QTime(23, 59, 58))));
        }
        Quiz quiz{Quiz::ProgramClock{}};
        RealTime real;
        real.beforeStart.start();
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        real.afterStart.start();

        // Two ticks after each change: the time shown must go on from where it was.
        for (long long seconds : jumps) {
            jump(seconds);
            for (int tick = 0; tick < 2; ++tick) {
                expectRealTimeAtTheNextTick(quiz, window, real);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        if (nearMidnight) {
            QTRY_VERIFY_WITH_TIMEOUT(QTime::currentTime() < QTime(12, 0), 10000);
            expectRealTimeAtTheNextTick(quiz, window, real);
            if (QTest::currentTestFailed())
                return;
        }

        const qint64 least = real.afterStart.elapsed();
        QVERIFY(quiz.accept(window));
        const qint64 most = real.beforeStart.elapsed();
        const QString result = QString::fromStdString(quiz.menu->run().resultText(7));
        const QString prefix = result.left(result.indexOf(QStringLiteral(" за ")) + 4);
        QVERIFY2(prefix.endsWith(QStringLiteral(" из 12 за ")), qPrintable(result));
        QVERIFY2(isRealTime(secondsIn(result, prefix), least, most),
                 qPrintable(QStringLiteral("%1, after %2 to %3 ms").arg(result).arg(least).arg(most)));
    }

    // The test's own monotonic clock moved by exact steps while the wall clock
    // jumps: the time shown is that clock's, to the second.
    void runningTimeFollowsOnlyTheMonotonicClock()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);
        QVERIFY(window);
        const struct {
            long long wallJump;
            int steadyStep;
            const char* shown;
        } steps[] = {{-3600, 7000, "00:00:07"}, {2 * 3600, 5000, "00:00:12"}, {-24 * 3600, 48000, "00:01:00"}};
        for (const auto& step : steps) {
            jump(step.wallJump);
            quiz.setTime(quiz.now + step.steadyStep);
            QSignalSpy ticks(&quiz.menu->run().timer(), &QTimer::timeout);
            QVERIFY2(ticks.wait(10000), "the timer did not tick");
            QCOMPARE(window->windowTitle(),
                     QStringLiteral("Упражнение 7. Время выполнения ") + QLatin1String(step.shown));
        }
        QVERIFY(quiz.accept(window));
        QVERIFY2(quiz.menu->run().resultText(7).ends_with(" из 12 за 00:01:00"),
                 quiz.menu->run().resultText(7).c_str());
    }
};

QTEST_MAIN(ClockChangeTest)
#include "ClockChangeTest.moc"
