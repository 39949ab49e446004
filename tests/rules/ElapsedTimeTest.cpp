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

class DurationInLocale : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DurationInLocale, ShowsHoursMinutesSecondsOnly)
{
    const FormatCase c = GetParam();
    EXPECT_EQ(durationText(c.elapsed, durationFormatOf(c.pattern)), c.shown) << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DurationInLocale,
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

TEST(Elapsed, DifferenceOfTimesOfDay)
{
    EXPECT_EQ(elapsedMilliseconds(10 * Hour, 10 * Hour + 3 * Minute + 25 * Second), 3 * Minute + 25 * Second);
    EXPECT_EQ(elapsedMilliseconds(10 * Hour, 10 * Hour), 0);
}

TEST(Elapsed, AcrossMidnightCountsIntoTheNextDay)
{
    const int start = 23 * Hour + 58 * Minute;
    const int now = 1 * Minute + 30 * Second;
    EXPECT_EQ(elapsedMilliseconds(start, now), 3 * Minute + 30 * Second);
    EXPECT_EQ(elapsedText(start, now, durationFormatOf("H:mm:ss")), "0:03:30");
}

}  // namespace
}  // namespace sonorix
