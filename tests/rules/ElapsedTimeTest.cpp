#include "rules/ElapsedTime.h"

#include <gtest/gtest.h>

namespace sonorix {
namespace {

constexpr int Second = 1000;
constexpr int Minute = 60 * Second;
constexpr int Hour = 60 * Minute;

struct FormatCase {
    const char* pattern;  // a locale's long time format
    int elapsed;
    const char* shown;
};

// Names the case in the test list and in a failure: pattern, duration, text.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << '"' << c.pattern << "\" " << c.elapsed << " ms shown \"" << c.shown << '"';
}

class DurationInLocale : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DurationInLocale, ShowsHoursMinutesSecondsOnly)
{
    const FormatCase c = GetParam();
    EXPECT_EQ(durationText(c.elapsed, durationFormatOf(c.pattern)), c.shown) << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Locales, DurationInLocale,
                         ::testing::Values(
                             // Russian settings: no leading zero on the hour, a colon between.
                             FormatCase{"H:mm:ss", 3 * Minute + 25 * Second, "0:03:25"},
                             // Qt's Russian and German patterns pad the hour.
                             FormatCase{"HH:mm:ss", 3 * Minute + 25 * Second, "00:03:25"},
                             FormatCase{"HH.mm.ss", Hour + 2 * Minute + 3 * Second, "01.02.03"},
                             // A 12-hour clock must not turn a duration into "12:03:25 AM" or add a zone.
                             FormatCase{"h:mm:ss AP t", 3 * Minute + 25 * Second, "0:03:25"},
                             FormatCase{"h:mm:ss\u202fAP t", 13 * Hour, "13:00:00"},
                             FormatCase{"AP h:mm:ss", 2 * Minute, "0:02:00"},
                             // The milliseconds are dropped, never rounded up.
                             FormatCase{"H:mm:ss", 59 * Second + 999, "0:00:59"},
                             FormatCase{"H:mm:ss", 23 * Hour + 59 * Minute + 59 * Second, "23:59:59"}));

SteadyTime at(std::int64_t ms) { return SteadyTime(std::chrono::milliseconds(ms)); }

TEST(Elapsed, TimeSinceStartOnTheMonotonicClock)
{
    const DurationFormat russian = durationFormatOf("H:mm:ss");
    const struct {
        std::int64_t start, now;
        std::int64_t elapsed;
        const char* shown;
    } cases[] = {
        {10 * Hour, 10 * Hour + 3 * Minute + 25 * Second, 3 * Minute + 25 * Second, "0:03:25"},
        {10 * Hour, 10 * Hour, 0, "0:00:00"},
        // The clock's origin is anywhere; only the difference counts.
        {-5 * Second, 2 * Minute, 2 * Minute + 5 * Second, "0:02:05"},
        // Past a day the hours go on instead of starting again at 0.
        {Second, 25 * Hour + Second + 999, 25 * Hour + 999, "25:00:00"},
        // A reading before the start (no monotonic clock gives one) shows no time rather than a negative one.
        {Minute, 0, 0, "0:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elapsedMilliseconds(at(c.start), at(c.now)), c.elapsed) << c.start << " → " << c.now;
        EXPECT_EQ(elapsedText(at(c.start), at(c.now), russian), c.shown) << c.start << " → " << c.now;
    }
}

}  // namespace
}  // namespace sonorix
