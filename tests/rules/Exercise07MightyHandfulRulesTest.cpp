#include "rules/Acceptance.h"
#include "rules/BoxRules.h"
#include "exercises/boxes/Exercise07MightyHandful.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace sonorix {
namespace {

using namespace mighty_handful;

// Ticks with exactly the given boxes (numbered 1..12) ticked.
std::array<bool, 12> ticked(std::initializer_list<int> boxes)
{
    std::array<bool, 12> ticks{};
    for (int box : boxes)
        ticks[std::size_t(box - 1)] = true;
    return ticks;
}

struct Case {
    const char* name;
    std::array<bool, 12> ticks;
    int right;
};

TEST(Exercise7Rules, OneAcceptanceCountsEveryBoxInItsRightState)
{
    const Case cases[] = {
        {"none ticked", ticked({}), 7},
        {"all ticked", ticked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 5},
        {"the circle", ticked({3, 6, 7, 9, 10}), 12},
        {"the circle and Glinka", ticked({3, 4, 6, 7, 9, 10}), 11},
        {"the circle but Cui", ticked({3, 6, 7, 9}), 11},
        {"everyone else", ticked({1, 2, 4, 5, 8, 11, 12}), 0},
    };
    for (const Case& c : cases) {
        BoxRules rules(Key);
        EXPECT_EQ(rules.accept(c.ticks), c.right) << c.name;
        EXPECT_EQ(rules.correctCount(), c.right) << c.name;
        for (int box = 0; box < 12; ++box)
            EXPECT_EQ(rules.itemRight(box), c.ticks[std::size_t(box)] == Key[std::size_t(box)])
                << c.name << ", box " << box + 1;
    }
}

TEST(Exercise7Rules, NothingIsRightBeforeTheFirstAcceptance)
{
    BoxRules rules(Key);
    EXPECT_EQ(rules.correctCount(), 0);
    for (int box = 0; box < 12; ++box)
        EXPECT_FALSE(rules.itemRight(box)) << "box " << box + 1;
}

TEST(Exercise7Rules, AFlagOnceSetSurvivesLaterAcceptancesAndOnlyTheFirstResultIsKept)
{
    BoxRules rules(Key);
    Results results;
    const int first = rules.accept(ticked({}));
    EXPECT_EQ(first, 7);
    EXPECT_TRUE(results.recordFirst(Number, ResultFigures{first, itemTotal(Number), 70}));

    // Box 1 is wrong now, but it was right at the first acceptance.
    const int second = rules.accept(ticked({1, 3, 6, 7, 9, 10}));
    EXPECT_EQ(second, 12);
    EXPECT_TRUE(rules.itemRight(0));
    EXPECT_FALSE(results.recordFirst(Number, ResultFigures{second, itemTotal(Number), 120}));
    EXPECT_EQ(resultText(results, Number, DurationFormat{}), "7 из 12 за 0:01:10");

    // All wrong at a third acceptance: still every flag stands.
    EXPECT_EQ(rules.accept(ticked({1, 2, 4, 5, 8, 11, 12})), 12);
}

TEST(Exercise7Rules, TheKeyIsTheCircleAndTheExerciseAsksNoQuestion)
{
    // Written out box by box, so a slip in the layout table cannot hide here.
    EXPECT_EQ(Key, ticked({3, 6, 7, 9, 10}));
    EXPECT_EQ(itemTotal(Number), 12);
    EXPECT_TRUE(isComplete(Number, 0));
}

}  // namespace
}  // namespace sonorix
