/*
 * Checks how the largest exercise window is scaled to a classroom screen. Two parameterised suites
 * pass a screen size and the desktop's scale to fittingScale, which finds the largest scale that
 * fits, and to runScale, which also decides between the full and the compact layout. Both suites
 * share screenName for their test names, and the PrintTo overloads make a failed case readable.
 */
#include "rules/ScreenFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sonorix {
namespace {

// The largest exercise windows: exercise 11's width and exercise 4's height.
constexpr Size Largest{1049, 781};

struct Screen {
    int width;
    int height;
    double desktopScale;
    double expected;
};

// A screen as a test name: 1366x768_at_1_25.
std::string screenName(int width, int height, double desktopScale)
{
    // GoogleTest allows only letters, digits and underscores in a parameterised test's name, so
    // the point of 1.25 has to go.
    std::string scale = testing::PrintToString(desktopScale);
    std::replace(scale.begin(), scale.end(), '.', '_');
    return std::to_string(width) + 'x' + std::to_string(height) + "_at_" + scale;
}

// GoogleTest finds this overload by the argument's type and would otherwise print the struct as
// raw bytes.
void PrintTo(const Screen& s, std::ostream* os)
{
    *os << s.width << 'x' << s.height << " at " << s.desktopScale << ", fits at " << s.expected;
}

class ScreenFitTest : public testing::TestWithParam<Screen> {};

// The screens a classroom has, at the scales desktops set.
INSTANTIATE_TEST_SUITE_P(Classroom, ScreenFitTest,
                         testing::Values(Screen{1024, 768, 1, 0.93}, Screen{1366, 768, 1, 0.93},
                                         Screen{1366, 768, 1.25, 0.91}, Screen{1280, 1024, 1, 1},
                                         Screen{1280, 1024, 1.5, 1.2}, Screen{1920, 1080, 1, 1},
                                         Screen{1920, 1080, 1.5, 1.30}, Screen{1920, 1080, 2, 1.28},
                                         Screen{2560, 1440, 2, 1.74}, Screen{3840, 2160, 2, 2}),
                         [](const auto& info) {
                             // Names must be unique within a suite, and 1366x768 occurs at two
                             // desktop scales, so the scale is part of the name.
                             return screenName(info.param.width, info.param.height, info.param.desktopScale);
                         });

TEST_P(ScreenFitTest, TheLargestWindowFitsWithItsFrameAtTheLargestScaleItCan)
{
    const Screen s = GetParam();
    const double scale = fittingScale(Largest, s.width, s.height, s.desktopScale);
    EXPECT_NEAR(scale, s.expected, 1e-9);
    EXPECT_LE(scale, s.desktopScale);
    // The frame grows with the desktop's scale, not with the window's own. On 1920x1080 at 2 the
    // window takes 781 * 1.28, about 1000 rows, which leaves about 80 for the frame.
    const auto fits = [&](double at) {
        return Largest.width * at + FrameAllowance.width * s.desktopScale <= s.width &&
               Largest.height * at + FrameAllowance.height * s.desktopScale <= s.height;
    };
    EXPECT_TRUE(fits(scale));
    // Scales go in steps of 0.01, so the next step must not fit. A scale equal to the desktop's is
    // already at its upper limit, and a larger one might well fit.
    if (scale < s.desktopScale) {
        EXPECT_FALSE(fits(scale + 0.01)) << "a larger scale would still fit";
    }
}

struct Desk {
    int width;
    int height;
    double desktopScale;
    RunScale expected;
};

void PrintTo(const Desk& d, std::ostream* os)
{
    *os << d.width << 'x' << d.height << " at " << d.desktopScale << ", runs at " << d.expected.scale
        << (d.expected.compact ? " compact" : " full");
}

class RunScaleTest : public testing::TestWithParam<Desk> {};

// Below scale 1 the compact layouts at 1 instead; above it, as it fits.
INSTANTIATE_TEST_SUITE_P(Classroom, RunScaleTest,
                         testing::Values(Desk{1024, 768, 1, {1, true}}, Desk{1366, 768, 1, {1, true}},
                                         Desk{1366, 768, 1.25, {1, true}}, Desk{1280, 1024, 1, {1, false}},
                                         Desk{1920, 1080, 1.5, {1.30, false}}, Desk{2560, 1440, 2, {1.74, false}},
                                         Desk{3840, 2160, 2, {2, false}}, Desk{800, 600, 0.75, {0.75, true}}),
                         [](const auto& info) {
                             return screenName(info.param.width, info.param.height, info.param.desktopScale);
                         });

// A screen where fittingScale gives 0.91 runs compact at 1 instead. The last case shows the limit
// of this: a desktop scale of 0.75 is itself below 1, and the run keeps 0.75 and the compact
// layout.
TEST_P(RunScaleTest, NeverBelowOneAndCompactWhereOneDoesNotFit)
{
    const Desk r = GetParam();
    const RunScale run = runScale(Largest, r.width, r.height, r.desktopScale);
    EXPECT_NEAR(run.scale, r.expected.scale, 1e-9);
    EXPECT_EQ(run.compact, r.expected.compact);
}

// An empty size puts no bound on the scale, and the desktop's own comes back exactly, hence the
// comparison without a tolerance.
TEST(ScreenFit, NothingToFitLeavesTheDesktopsScale) { EXPECT_EQ(fittingScale(Size{}, 800, 600, 1.5), 1.5); }

}  // namespace
}  // namespace sonorix
