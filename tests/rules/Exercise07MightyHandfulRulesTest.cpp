#include "exercises/boxes/Exercise07MightyHandful.h"
#include "rules/Acceptance.h"
#include "rules/BoxRules.h"
#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace sonorix {
namespace {

using namespace mighty_handful;

// Ticks with exactly the given boxes (numbered 1..12) ticked.
Standing ticked(std::initializer_list<int> boxes)
{
    Standing ticks(12, Unticked);
    for (int box : boxes)
        ticks[std::size_t(box - 1)] = Ticked;
    return ticks;
}

TEST(Exercise7Rules, EveryBoxIsRightWhenItsTickIsTheKeys)
{
    const struct {
        const char* name;
        Standing ticks;
        int right;
    } cases[] = {
        {"none ticked", ticked({}), 7},
        {"all ticked", ticked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 5},
        {"the circle", ticked({3, 6, 7, 9, 10}), 12},
        {"the circle and Glinka", ticked({3, 4, 6, 7, 9, 10}), 11},
        {"the circle but Cui", ticked({3, 6, 7, 9}), 11},
        {"everyone else", ticked({1, 2, 4, 5, 8, 11, 12}), 0},
    };
    const BoxRules rules(Key);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdicts verdicts = rules.judge(c.ticks);
        EXPECT_EQ(verdicts.total(), 12);
        EXPECT_EQ(verdicts.correct(), c.right);
        for (int box = 0; box < 12; ++box)
            EXPECT_EQ(verdicts.right[std::size_t(box)], (c.ticks[std::size_t(box)] == Ticked) == Key[std::size_t(box)])
                << "box " << box + 1;
    }
}

// Each acceptance judges the ticks as they stand then: a box right at one
// acceptance and changed since is wrong at the next. Only the first result
// is recorded.
TEST(Exercise7Rules, EachAcceptanceJudgesTheTicksAsTheyStand)
{
    const BoxRules rules(Key);
    Results results = test::quizResults();
    const Verdicts first = rules.judge(ticked({3, 6, 7, 9, 10}));
    EXPECT_EQ(first.correct(), 12);
    EXPECT_TRUE(results.recordFirst(Number, ResultFigures{first.correct(), first.total(), 70}));

    // Box 3, rightly ticked before, unticked; box 1, rightly unticked before, ticked.
    const Verdicts second = rules.judge(ticked({1, 6, 7, 9, 10}));
    EXPECT_EQ(second.correct(), 10);
    EXPECT_FALSE(second.right[0]);
    EXPECT_FALSE(second.right[2]);
    EXPECT_FALSE(results.recordFirst(Number, ResultFigures{second.correct(), second.total(), 120}));
    EXPECT_EQ(resultText(results, Number, DurationFormat{}), "12 из 12 за 0:01:10");

    EXPECT_EQ(rules.judge(ticked({1, 2, 4, 5, 8, 11, 12})).correct(), 0);
}

TEST(Exercise7Rules, TheKeyIsTheCircleAndTheExerciseAsksNoQuestion)
{
    // Written out box by box, so a slip in the layout table cannot hide here.
    const BoxRules rules(Key);
    EXPECT_EQ(rules.key(), ticked({3, 6, 7, 9, 10}));
    EXPECT_EQ(rules.boxCount(), itemTotal(Number));
    EXPECT_EQ(itemTotal(Number), 12);
    EXPECT_EQ(catalogueEntry(Number).question, "");
}

}  // namespace
}  // namespace sonorix
