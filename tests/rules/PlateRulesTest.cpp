// The five plate exercises on the one set of plate rules: each behaviour as
// one table over the exercises it concerns.

#include "rules/Acceptance.h"
#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sonorix {
namespace {

using test::plateTables;

const std::vector<int> PlateExercises = test::exercisesAnswered(WayOfAnswering::Plates);

// One window's attempt, with the state its exercise shares.
struct Attempt {
    explicit Attempt(int number, PlateUnitState* shared = nullptr)
        : number(number), unit(shared ? shared : &own), rules(plateTables(number).exercise, *unit)
    {
    }

    const SlotSpec& slot(int s) const { return rules.exercise().slotTable[std::size_t(s)]; }
    Point home(int plate) const { return rules.exercise().plateTable[std::size_t(plate)].home; }
    Point inside(int s) const
    {
        const Outline& o = slot(s).outline;
        return {(o.left + o.right) / 2, (o.top + o.bottom) / 2};
    }
    std::optional<Placement> place(int plate, int s)
    {
        rules.choosePlate(plate);
        return rules.press(inside(s));
    }
    int slotCount() const { return int(rules.exercise().slotTable.size()); }
    int plateCount() const { return int(rules.exercise().plateTable.size()); }

    int number;
    PlateUnitState own;
    PlateUnitState* unit;
    PlateRules rules;
};

constexpr int Miss = -1;

TEST(PlateRules, APressHitsOnlyStrictlyInsideASlot)
{
    const struct {
        int exercise;
        Point at;
        int slot;
    } cases[] = {
        {3, {210, 75}, Miss}, {3, {211, 75}, 0},  {3, {450, 75}, Miss},  {3, {449, 75}, 0},
        {3, {300, 90}, Miss}, {3, {300, 89}, 0},  {3, {300, 95}, Miss},  {3, {300, 96}, 1},
        {3, {300, 140}, Miss}, {3, {300, 622}, Miss}, {3, {300, 621}, 11},

        {5, {195, 100}, Miss}, {5, {196, 100}, 0}, {5, {405, 100}, Miss}, {5, {404, 100}, 0},
        {5, {300, 85}, Miss}, {5, {300, 86}, 0},  {5, {300, 115}, Miss}, {5, {300, 114}, 0},
        {5, {300, 150}, Miss}, {5, {300, 470}, Miss}, {5, {300, 454}, 4},

        {8, {305, 82}, Miss}, {8, {306, 82}, 0},  {8, {455, 82}, Miss},  {8, {454, 82}, 0},
        {8, {380, 70}, Miss}, {8, {380, 71}, 0},  {8, {380, 94}, Miss},  {8, {380, 93}, 0},
        {8, {380, 100}, Miss}, {8, {380, 373}, 7},

        {10, {87, 230}, Miss}, {10, {87, 231}, 0}, {10, {87, 260}, Miss}, {10, {87, 259}, 0},
        {10, {20, 245}, Miss}, {10, {21, 245}, 0}, {10, {155, 245}, Miss}, {10, {154, 245}, 0},
        {10, {170, 245}, Miss}, {10, {181, 245}, 1}, {10, {794, 245}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise << " at " << c.at.x << "," << c.at.y);
        Attempt attempt(c.exercise);
        attempt.rules.choosePlate(0);
        const std::optional<Placement> placed = attempt.rules.press(c.at);
        if (c.slot == Miss) {
            EXPECT_FALSE(placed);
            EXPECT_EQ(attempt.rules.pendingPlate(), 0) << "a miss keeps the plate pending";
            EXPECT_EQ(attempt.rules.answeredCount(), 0);
            EXPECT_EQ(attempt.rules.platePosition(0), attempt.home(0));
        } else {
            ASSERT_TRUE(placed);
            EXPECT_EQ(placed->slot, c.slot);
            EXPECT_EQ(attempt.rules.platePosition(0), attempt.slot(c.slot).landing);
        }
    }
}

TEST(PlateRules, APressWithNothingPendingLeavesTheSlotFree)
{
    for (int exercise : PlateExercises) {
        SCOPED_TRACE(testing::Message() << "exercise " << exercise);
        Attempt attempt(exercise);
        EXPECT_FALSE(attempt.rules.press(attempt.inside(0)));
        EXPECT_EQ(attempt.rules.answeredCount(), 0);
        EXPECT_FALSE(attempt.rules.slotTaken(0));
        EXPECT_TRUE(attempt.place(1, 0)) << "the slot still takes a plate";
    }
}

TEST(PlateRules, PlacingEndsThePendingStateOrKeepsIt)
{
    const struct {
        int exercise;
        bool keepsPending;
    } cases[] = {{1, false}, {3, false}, {5, true}, {8, true}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        ASSERT_TRUE(attempt.place(0, 0));
        EXPECT_EQ(attempt.rules.pendingPlate(), c.keepsPending ? 0 : NoPlate);
        // The next press moves the same plate on, or places nothing.
        EXPECT_EQ(attempt.rules.press(attempt.inside(1)).has_value(), c.keepsPending);
        EXPECT_EQ(attempt.rules.platePosition(0), attempt.slot(c.keepsPending ? 1 : 0).landing);
        EXPECT_EQ(attempt.rules.answeredCount(), c.keepsPending ? 2 : 1);
    }
}

TEST(PlateRules, ATakenSlotIgnoresPressesAndKeepsThePendingPlate)
{
    const struct {
        int exercise;
        bool slotsBecomeTaken;
    } cases[] = {{1, false}, {3, true}, {5, false}, {8, true}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        ASSERT_TRUE(attempt.place(0, 0));
        EXPECT_EQ(attempt.rules.slotTaken(0), c.slotsBecomeTaken);
        const std::optional<Placement> again = attempt.place(1, 0);
        if (c.slotsBecomeTaken) {
            EXPECT_FALSE(again);
            EXPECT_EQ(attempt.rules.pendingPlate(), 1);
            EXPECT_EQ(attempt.rules.platePosition(1), attempt.home(1));
            EXPECT_EQ(attempt.rules.answeredCount(), 1);
            // The plate still pending goes to the next free slot pressed.
            ASSERT_TRUE(attempt.rules.press(attempt.inside(1)));
            EXPECT_EQ(attempt.rules.platePosition(1), attempt.slot(1).landing);
        } else {
            // One over the other, and both count.
            ASSERT_TRUE(again);
            EXPECT_EQ(attempt.rules.platePosition(1), attempt.rules.platePosition(0));
            EXPECT_EQ(attempt.rules.answeredCount(), 2);
        }
    }
}

TEST(PlateRules, APlateMovedOnLeavesItsOldSlotTakenAndRight)
{
    // The right plate of slot 0 placed there, then moved on to a wrong slot.
    const struct {
        int exercise;
        int wrongSlot;
    } cases[] = {{3, 3}, {8, 1}, {10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        const int plate = attempt.slot(0).rightPlates[0];
        ASSERT_TRUE(attempt.place(plate, 0)->right);
        const std::optional<Placement> moved = attempt.place(plate, c.wrongSlot);
        ASSERT_TRUE(moved);
        EXPECT_FALSE(moved->right);
        EXPECT_EQ(attempt.rules.platePosition(plate), attempt.slot(c.wrongSlot).landing);
        EXPECT_TRUE(attempt.rules.slotTaken(0));
        EXPECT_TRUE(attempt.rules.slotRight(0));
        EXPECT_TRUE(attempt.rules.slotTaken(c.wrongSlot));
        EXPECT_FALSE(attempt.rules.slotRight(c.wrongSlot));
        EXPECT_EQ(attempt.rules.answeredCount(), 2) << "two placements of one plate";
        EXPECT_EQ(attempt.rules.correctCount(), 1);
        // The empty slot it left takes no other plate.
        const int other = plate == 0 ? 1 : 0;
        EXPECT_FALSE(attempt.place(other, 0));
    }
}

TEST(PlateRules, EveryPlateOnItsAnswerSlotIsAllRight)
{
    for (int exercise : PlateExercises) {
        SCOPED_TRACE(testing::Message() << "exercise " << exercise);
        Attempt attempt(exercise);
        ASSERT_EQ(attempt.plateCount(), itemTotal(exercise));
        for (int p = 0; p < attempt.plateCount(); ++p) {
            const int answer = attempt.rules.exercise().plateTable[std::size_t(p)].answerSlot;
            const std::optional<Placement> placed = attempt.place(p, answer);
            ASSERT_TRUE(placed) << "plate " << p;
            EXPECT_TRUE(placed->right) << "plate " << p << " on its answer slot " << answer;
        }
        EXPECT_EQ(attempt.rules.answeredCount(), itemTotal(exercise));
        EXPECT_EQ(attempt.rules.platesOnSlots(), itemTotal(exercise));
        EXPECT_TRUE(isComplete(exercise, attempt.rules.answeredCount(), attempt.rules.platesOnSlots()));
        EXPECT_EQ(attempt.rules.correctCount(), itemTotal(exercise));
    }
}

TEST(PlateRules, ShowAnswersPutsEveryPlateOnItsRightSlotAndKeepsTheAttempt)
{
    const struct {
        int exercise;
        std::vector<Point> answers;  // by plate number
    } cases[] = {
        {3,
         {{213, 355}, {213, 258}, {213, 167}, {213, 65}, {213, 460}, {213, 562}, {213, 100}, {213, 495},
          {213, 293}, {213, 597}, {213, 390}, {213, 202}}},
        {5, {{200, 90}, {200, 430}, {200, 345}, {200, 260}, {200, 175}}},
        {8, {{310, 192}, {310, 272}, {310, 112}, {310, 312}, {310, 152}, {310, 72}, {310, 232}, {310, 352}}},
        {10, {{665, 235}, {185, 235}, {505, 235}, {345, 235}, {25, 235}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        ASSERT_TRUE(attempt.place(1, 0));
        attempt.rules.choosePlate(2);
        const int correct = attempt.rules.correctCount();
        attempt.rules.showAnswers();
        for (int p = 0; p < attempt.plateCount(); ++p)
            EXPECT_EQ(attempt.rules.platePosition(p), c.answers[std::size_t(p)]) << "plate " << p + 1;
        EXPECT_EQ(attempt.rules.answeredCount(), 1);
        EXPECT_EQ(attempt.rules.correctCount(), correct);
        EXPECT_EQ(attempt.rules.pendingPlate(), 2);
    }
}

TEST(PlateRules, OnePlateChosenOncePressedOnEverySlot)
{
    // The pending plate moves on over every slot; only its first slot is right for it.
    const struct {
        int exercise;
        int plate;
    } cases[] = {{5, 0}, {8, 5}, {10, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        attempt.rules.choosePlate(c.plate);
        for (int s = 0; s < attempt.slotCount(); ++s)
            ASSERT_TRUE(attempt.rules.press(attempt.inside(s))) << "slot " << s;
        const int last = attempt.slotCount() - 1;
        EXPECT_EQ(attempt.rules.platePosition(c.plate), attempt.slot(last).landing);
        EXPECT_EQ(attempt.rules.answeredCount(), attempt.slotCount());
        EXPECT_TRUE(isComplete(c.exercise, attempt.rules.answeredCount()));
        EXPECT_EQ(attempt.rules.correctCount(), 1);
        for (int p = 0; p < attempt.plateCount(); ++p) {
            if (p != c.plate) {
                EXPECT_EQ(attempt.rules.platePosition(p), attempt.home(p)) << "plate " << p;
            }
        }
    }
}

TEST(PlateRules, ShowErrorsJudgesEachPlate)
{
    // Plate indexes as the exercises number them, less one.
    const struct {
        const char* attempt;
        int exercise;
        std::vector<std::pair<int, int>> placements;  // plate, slot, in order
        std::vector<bool> shownRight;                 // by plate
        int correct;
    } cases[] = {
        {"тенор and баритон swapped", 8,
         {{0, 3}, {1, 5}, {2, 0}, {3, 6}, {4, 2}, {5, 1}, {6, 4}, {7, 7}},
         {true, true, false, true, true, false, true, true}, 6},
        {"живопись and рельеф swapped", 10,
         {{0, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 0}},
         {true, true, false, false, true}, 3},
        {"a right plate moved on, a wrong one, one never placed", 5,
         {{4, 1}, {4, 2}, {0, 0}, {1, 3}, {3, 3}},
         {true, false, false, false, true}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attempt);
        Attempt attempt(c.exercise);
        for (auto [plate, slot] : c.placements)
            ASSERT_TRUE(attempt.place(plate, slot)) << "plate " << plate << " on slot " << slot;
        EXPECT_EQ(attempt.rules.correctCount(), c.correct);
        for (int p = 0; p < attempt.plateCount(); ++p)
            EXPECT_EQ(attempt.rules.showsAsRight(p), c.shownRight[std::size_t(p)]) << "plate " << p;
    }
}

TEST(PlateRules, ASecondWindowResetsWhatTheWindowsShare)
{
    // What the first window still sees of its own attempt once a second opens,
    // and whether the second window's slots and credit reach the first.
    const struct {
        int exercise;
        bool ownPendingAndSlots;
        bool slotsShared;
        bool creditShared;
    } cases[] = {
        {1, false, false, false},
        {3, false, true, false},
        {5, false, false, false},
        {8, false, true, false},
        {10, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        PlateUnitState shared;
        Attempt first(c.exercise, &shared);
        ASSERT_TRUE(first.place(0, 0));
        first.rules.choosePlate(1);
        const bool firstSlotTaken = first.rules.slotTaken(0);

        Attempt second(c.exercise, &shared);
        EXPECT_EQ(first.rules.answeredCount(), 0) << "the count is always shared";
        EXPECT_EQ(first.rules.pendingPlate(), c.ownPendingAndSlots ? 1 : NoPlate);
        EXPECT_EQ(first.rules.slotTaken(0), c.ownPendingAndSlots && firstSlotTaken);

        const int correctBefore = first.rules.correctCount();
        const int right = second.slot(1).rightPlates[0];
        ASSERT_TRUE(second.place(right, 1));
        EXPECT_EQ(first.rules.answeredCount(), 1);
        EXPECT_EQ(first.rules.pendingPlate(), c.ownPendingAndSlots ? 1 : second.rules.pendingPlate());
        EXPECT_EQ(first.rules.slotTaken(1), c.slotsShared);
        EXPECT_EQ(first.rules.correctCount(), correctBefore + (c.creditShared ? 1 : 0));
        EXPECT_EQ(first.rules.platePosition(right), first.home(right)) << "each window moves its own plates";
    }
}

// Exercise 3: each composer's two works are right on either of its two slots.
TEST(Exercise3Rules, EitherWorkOfAComposerIsRightOnEitherOfItsSlots)
{
    // The composer row of each plate, by plate number: 0 ЧАЙКОВСКИЙ, 1 ШУБЕРТ,
    // 2 БЕТХОВЕН, 3 МОЦАРТ, 4 МУСОРГСКИЙ, 5 ГЛИНКА.
    constexpr int composerOf[12] = {3, 2, 1, 0, 4, 5, 0, 4, 2, 5, 3, 1};
    for (int s = 0; s < 12; ++s)
        for (int p = 0; p < 12; ++p) {
            Attempt attempt(3);
            const std::optional<Placement> placed = attempt.place(p, s);
            ASSERT_TRUE(placed);
            EXPECT_EQ(placed->right, composerOf[p] == s / 2) << "plate " << p + 1 << " on slot " << s + 1;
            EXPECT_EQ(attempt.rules.slotRight(s), placed->right);
            EXPECT_EQ(attempt.rules.answeredCount(), 1);
        }
}

TEST(Exercise3Rules, AfterOneMoveTheTwelfthPlacementLeavesAPlateAtHome)
{
    Attempt attempt(3);
    ASSERT_TRUE(attempt.place(3, 0));  // Plate 4 on Slot 1, right
    ASSERT_TRUE(attempt.place(3, 3));  // moved on to Slot 4, wrong
    // Ten more plates, right where they can be, fill the ten free slots.
    const std::pair<int, int> rest[] = {{6, 1}, {2, 2}, {1, 4}, {8, 5}, {0, 6},
                                        {10, 7}, {4, 8}, {7, 9}, {5, 10}, {9, 11}};
    for (auto [plate, slot] : rest)
        ASSERT_TRUE(attempt.place(plate, slot));
    EXPECT_EQ(attempt.rules.answeredCount(), 12);
    EXPECT_TRUE(isComplete(3, attempt.rules.answeredCount()));
    EXPECT_EQ(attempt.rules.platePosition(11), attempt.home(11)) << "Plate 12 never left home";
    EXPECT_EQ(attempt.rules.correctCount(), 11) << "Slot 1 counts although empty; Slot 4 does not";
    // Every slot is taken now: a chosen plate has nowhere to go.
    EXPECT_FALSE(attempt.place(11, 3));
}

// Exercise 5: every placement counts, in an 8-bit counter.
TEST(Exercise5Rules, TheCountOfPlacementsWrapsAfter255)
{
    Attempt attempt(5);
    attempt.rules.choosePlate(0);
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(attempt.rules.press(attempt.inside(0)));
    EXPECT_EQ(attempt.rules.answeredCount(), 0);
    EXPECT_FALSE(isComplete(5, attempt.rules.answeredCount()));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(attempt.rules.press(attempt.inside(0)));
    EXPECT_EQ(attempt.rules.answeredCount(), 5);
    EXPECT_TRUE(isComplete(5, attempt.rules.answeredCount()));
    EXPECT_EQ(attempt.rules.correctCount(), 1);
}

// The tests' table of each exercise's tables, row n exercise n + 1, each with
// the tables of its own way of answering.
TEST(ExerciseTables, FollowTheCatalogue) { EXPECT_TRUE(test::tablesFollowTheCatalogue()); }

}  // namespace
}  // namespace sonorix
