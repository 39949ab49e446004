#include "rules/WindowPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace sonorix {

void PrintTo(const Place& p, std::ostream* out)
{
    *out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

namespace {

int right(const Place& p) { return p.left + p.width; }
int bottom(const Place& p) { return p.top + p.height; }

long long overlap(const Place& a, const Place& b)
{
    const long long width = std::min(right(a), right(b)) - std::max(a.left, b.left);
    const long long height = std::min(bottom(a), bottom(b)) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

bool onScreen(const Place& p, const Place& screen)
{
    return p.left >= screen.left && p.top >= screen.top && right(p) <= right(screen) && bottom(p) <= bottom(screen);
}

// Close beside: a few pixels apart, the frames not touching nor far off.
constexpr int Near = 16;

enum class Side { Right, Left, Below, Above };

// A report of 400 × 300 beside its exercise window: on the first side with room.
TEST(WindowPlacement, AReportGoesBesideItsWindowWhereTheScreenHasRoom)
{
    constexpr Size Report{400, 300};
    const struct {
        const char* what;
        Place screen;
        Place window;
        Side side;
        int levelTop;  // right or left: the report's top, level with the window's as far as the screen lets it
    } cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {100, 100, 800, 600}, Side::Right, 100},
        {"room on the right, the window low on the screen", {0, 0, 1920, 1080}, {100, 900, 800, 150}, Side::Right, 780},
        {"room on the right, the window's top off the screen",
         {0, 0, 1920, 1080},
         {100, -50, 800, 600},
         Side::Right,
         0},
        {"no room on the right, room on the left", {0, 0, 1920, 1080}, {1100, 100, 800, 600}, Side::Left, 100},
        {"no room beside, room below", {0, 0, 1920, 1080}, {300, 100, 1400, 500}, Side::Below, 0},
        {"no room beside nor below, room above", {0, 0, 1920, 1080}, {300, 400, 1400, 600}, Side::Above, 0},
        {"a second screen right of the first: no room beside, room below",
         {1920, 0, 1280, 1024},
         {2000, 100, 800, 600},
         Side::Below,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Place at = placeBeside(c.window, Report, c.screen, {});
        EXPECT_EQ(at.width, Report.width);
        EXPECT_EQ(at.height, Report.height);
        EXPECT_TRUE(onScreen(at, c.screen)) << testing::PrintToString(at);
        EXPECT_EQ(overlap(at, c.window), 0) << testing::PrintToString(at);
        switch (c.side) {
        case Side::Right:
            EXPECT_GE(at.left, right(c.window));
            EXPECT_LE(at.left, right(c.window) + Near);
            EXPECT_EQ(at.top, c.levelTop);
            break;
        case Side::Left:
            EXPECT_LE(right(at), c.window.left);
            EXPECT_GE(right(at), c.window.left - Near);
            EXPECT_EQ(at.top, c.levelTop);
            break;
        case Side::Below:
            EXPECT_GE(at.top, bottom(c.window));
            EXPECT_LE(at.top, bottom(c.window) + Near);
            break;
        case Side::Above:
            EXPECT_LE(bottom(at), c.window.top);
            EXPECT_GE(bottom(at), c.window.top - Near);
            break;
        }
        if (c.side == Side::Below || c.side == Side::Above) {
            EXPECT_EQ(at.left + at.width / 2, c.window.left + c.window.width / 2) << "centred on the window";
        }
    }
}

// With no room beside, the report goes over the window, on the screen, where
// it hides the least of the answers, and of such places the least of the window.
TEST(WindowPlacement, WithNoRoomBesideAReportCoversTheLeastOfTheAnswers)
{
    const struct {
        const char* what;
        Place screen;
        Place window;
        Size report;
        std::vector<Place> answers;
        long long leastCovered;     // of the answers
        long long leastOverWindow;  // where no place covers less of the answers
    } cases[] = {
        {"a full-screen window, its answers down the left",
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {400, 300},
         {{20, 40, 500, 700}},
         0,
         400 * 300},
        {"a full-screen window, its answers in two columns and a row",
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {400, 300},
         {{0, 0, 296, 768}, {704, 0, 320, 768}, {296, 0, 408, 200}},
         0,
         400 * 300},
        // The clear gap is off any grid the search might step along.
        {"a clear gap barely wider than the report",
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {400, 300},
         {{0, 0, 300, 768}, {700, 0, 324, 768}, {300, 0, 400, 200}},
         0,
         400 * 300},
        // Every place covers some: the least is the report's bottom rows below the answers.
        {"answers over all the screen but a strip narrower than the report",
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {400, 300},
         {{0, 0, 1024, 500}},
         400LL * (300 - 268),
         400 * 300},
        {"a window filling the screen but its right and bottom edges, nothing to keep clear",
         {0, 0, 1024, 768},
         {0, 0, 900, 700},
         {400, 300},
         {},
         0,
         (900 - 624) * (700 - 468)},
        {"a screen with its origin elsewhere",
         {-1280, 200, 1280, 1024},
         {-1280, 200, 1280, 1024},
         {400, 300},
         {{-1280, 200, 800, 1024}},
         0,
         400 * 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Place at = placeBeside(c.window, c.report, c.screen, c.answers);
        EXPECT_EQ(at.width, c.report.width);
        EXPECT_EQ(at.height, c.report.height);
        EXPECT_TRUE(onScreen(at, c.screen)) << "never off the screen: " << testing::PrintToString(at);
        long long covered = 0;
        for (const Place& answer : c.answers)
            covered += overlap(at, answer);
        EXPECT_EQ(covered, c.leastCovered) << testing::PrintToString(at);
        EXPECT_EQ(overlap(at, c.window), c.leastOverWindow) << testing::PrintToString(at);
    }
}

}  // namespace
}  // namespace sonorix
