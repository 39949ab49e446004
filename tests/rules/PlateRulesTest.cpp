// The five plate exercises on the one set of plate rules: each behaviour as
// one table over the exercises it concerns. What is judged is where the
// plates stand, as the window hands it over at "ПРИНЯТЬ".

#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace sonorix {
namespace {

// The result is a reference, so the tests below read the tables in place and have no null to check
// for: the lookup's answer, the number and the way of answering all go through foundOrThrow first.
const PlateTables& plateTables(int number)
{
    return test::foundOrThrow(test::plateTables(number), number, WayOfAnswering::Plates);
}

// Filled before main runs the tests. Loops over this list follow what exercisesAnswered returns,
// while the tests with a case table of their own name exercises by number and need a new row added
// by hand.
const std::vector<int> PlateExercises = test::exercisesAnswered(WayOfAnswering::Plates);

// One window's attempt, with the state its exercise shares.
struct Attempt {
    // With no shared state given, unit points at this object's own member. Members are initialised
    // in the order they are declared, so own and unit have to stay declared above rules, which is
    // built from *unit. An attempt is used where it was made: a copy's unit would still point into
    // the original.
    explicit Attempt(int number, PlateUnitState* shared = nullptr)
        : number(number), unit(shared ? shared : &own), rules(plateTables(number).exercise, *unit)
    {}

    const SlotSpec& slot(int s) const { return rules.exercise().slotTable[std::size_t(s)]; }
    Point home(int plate) const { return rules.exercise().plateTable[std::size_t(plate)].home; }
    int answerSlot(int plate) const { return rules.exercise().plateTable[std::size_t(plate)].answerSlot; }
    // The middle of the outline is well away from the edges, which do not count as a hit. An
    // outline from 195 to 405 across and 85 to 115 down gives the point 300, 100.
    Point inside(int s) const
    {
        const Outline& o = slot(s).outline;
        return {(o.left + o.right) / 2, (o.top + o.bottom) / 2};
    }
    // Goes the way a pupil does, a choice and then a press, so it obeys the exercise's rules and
    // can be refused. The result is empty when nothing was placed. Whatever plate was pending
    // before is replaced by this one, which may itself stay pending afterwards.
    std::optional<Placement> place(int plate, int s)
    {
        rules.choosePlate(plate);
        return rules.press(inside(s));
    }
    int slotCount() const { return rules.slotCount(); }
    int plateCount() const { return rules.plateCount(); }
    // Judges a snapshot of where the plates stand now, so a verdict taken earlier does not change
    // when plates move on.
    Verdicts verdicts() const { return rules.judge(rules.standing()); }
    bool complete() const { return rules.complete(rules.standing()); }

    int number;
    PlateUnitState own;
    PlateUnitState* unit;
    PlateRules rules;
};

// The items (slots, or plates where each plate is credited) a verdict holds wrong.
std::vector<int> wrongItems(const Verdicts& verdicts)
{
    // Indexes are collected from zero in ascending order, so the expected lists in the case tables
    // have to be written in that order to compare equal.
    std::vector<int> wrong;
    for (std::size_t i = 0; i < verdicts.right.size(); ++i)
        if (!verdicts.right[i])
            wrong.push_back(int(i));
    return wrong;
}

// Marks a case in the table below where the press must place nothing; it is compared with the
// table's slot column and never handed to the rules.
constexpr int Miss = -1;

TEST(PlateRules, APressHitsOnlyStrictlyInsideASlot)
{
    // The points come in pairs, one on an edge and one a single unit further in. In exercise 3, x
    // 210 misses and 211 hits slot 0, while 450 misses and 449 hits. The gaps between slots are
    // covered too: y 90 and y 95 both miss, with slot 0 ending at 89 and slot 1 starting at 96.
    const struct {
        int exercise;
        Point at;
        int slot;
    } cases[] = {
        {3, {210, 75}, Miss},   {3, {211, 75}, 0},     {3, {450, 75}, Miss},   {3, {449, 75}, 0},
        {3, {300, 90}, Miss},   {3, {300, 89}, 0},     {3, {300, 95}, Miss},   {3, {300, 96}, 1},
        {3, {300, 140}, Miss},  {3, {300, 622}, Miss}, {3, {300, 621}, 11},

        {5, {195, 100}, Miss},  {5, {196, 100}, 0},    {5, {405, 100}, Miss},  {5, {404, 100}, 0},
        {5, {300, 85}, Miss},   {5, {300, 86}, 0},     {5, {300, 115}, Miss},  {5, {300, 114}, 0},
        {5, {300, 150}, Miss},  {5, {300, 470}, Miss}, {5, {300, 454}, 4},

        {8, {305, 82}, Miss},   {8, {306, 82}, 0},     {8, {455, 82}, Miss},   {8, {454, 82}, 0},
        {8, {380, 70}, Miss},   {8, {380, 71}, 0},     {8, {380, 94}, Miss},   {8, {380, 93}, 0},
        {8, {380, 100}, Miss},  {8, {380, 373}, 7},

        {10, {87, 230}, Miss},  {10, {87, 231}, 0},    {10, {87, 260}, Miss},  {10, {87, 259}, 0},
        {10, {20, 245}, Miss},  {10, {21, 245}, 0},    {10, {155, 245}, Miss}, {10, {154, 245}, 0},
        {10, {170, 245}, Miss}, {10, {181, 245}, 1},   {10, {794, 245}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise << " at " << c.at.x << "," << c.at.y);
        // A new attempt for each point, so a plate placed by one case cannot occupy a slot or stay
        // pending in the next.
        Attempt attempt(c.exercise);
        attempt.rules.choosePlate(0);
        const std::optional<Placement> placed = attempt.rules.press(c.at);
        if (c.slot == Miss) {
            EXPECT_FALSE(placed);
            EXPECT_EQ(attempt.rules.pendingPlate(), 0) << "a miss keeps the plate pending";
            EXPECT_EQ(attempt.rules.slotOf(0), NoSlot);
            EXPECT_EQ(attempt.rules.platePosition(0), attempt.home(0));
        } else {
            // An ASSERT because placed is dereferenced next. Its failure leaves the whole test, so
            // the remaining points are not tried, where a failed EXPECT lets the loop go on.
            ASSERT_TRUE(placed);
            EXPECT_EQ(placed->plate, 0);
            EXPECT_EQ(placed->slot, c.slot);
            EXPECT_EQ(attempt.rules.slotOf(0), c.slot);
            // The plate goes to the slot's fixed landing point, wherever inside the outline the
            // press fell.
            EXPECT_EQ(attempt.rules.platePosition(0), attempt.slot(c.slot).landing);
        }
    }
}

TEST(PlateRules, APressWithNothingPendingPlacesNothing)
{
    for (int exercise : PlateExercises) {
        SCOPED_TRACE(testing::Message() << "exercise " << exercise);
        Attempt attempt(exercise);
        // No plate has been chosen yet, so even a press in the middle of a slot must come back
        // empty and leave the standing untouched.
        EXPECT_FALSE(attempt.rules.press(attempt.inside(0)));
        EXPECT_FALSE(anyItemAnswered(attempt.rules.standing()));
        EXPECT_TRUE(attempt.place(1, 0)) << "the slot still takes a plate";
        // A plate number out of range chooses nothing.
        attempt.rules.choosePlate(attempt.plateCount());
        attempt.rules.choosePlate(-2);
        // Placing plate 1 has either ended the pending state or kept it, depending on the
        // exercise's option. The two bad numbers, one past the last plate and one negative, must
        // neither replace plate 1 nor clear it.
        EXPECT_EQ(attempt.rules.pendingPlate(), attempt.rules.exercise().options.placingEndsPending ? NoPlate : 1);
    }
}

TEST(PlateRules, PlacingEndsThePendingStateOrKeepsIt)
{
    // Ending the pending state is independent of whether a slot holds one plate. Exercise 1 ends
    // it and stacks plates, 3 ends it and does not stack, 5 keeps it and stacks, 8 and 10 keep it
    // and do not stack.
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
        // In exercise 5 plate 0 is still pending after slot 0, so the press in slot 1 carries it
        // there. In exercise 3 nothing is pending by then, and the plate stays on slot 0.
        EXPECT_EQ(attempt.rules.slotOf(0), c.keepsPending ? 1 : 0);
        EXPECT_EQ(attempt.rules.platePosition(0), attempt.slot(c.keepsPending ? 1 : 0).landing);
    }
}

// A plate stands on one slot at a time: moved on, it leaves its old slot
// empty, and nothing of where it stood before is judged.
TEST(PlateRules, WhatStandsDecidesTheVerdictAndTheCompleteness)
{
    using Moves = std::vector<std::pair<int, int>>;  // plate, slot, in order
    // Completeness and correctness are separate: in exercise 8 two swapped plates leave slots 0
    // and 1 wrong, yet the attempt is complete because every plate stands somewhere. In exercise
    // 3, plate 3 goes to slot 0 and on to slot 3, so slot 0 is wrong for being empty and slot 3
    // for holding another composer's work. Plate and slot numbers in the moves count from zero,
    // while the names of the cases count plates from one.
    const struct {
        const char* attempt;
        int exercise;
        Moves moves;
        bool thenRestOnTheirAnswerSlots;  // every plate still at home put on its answer slot
        std::vector<int> wrong;           // slots, or plates where each plate is credited
        bool complete;
    } cases[] = {
        {"nothing placed", 3, {}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
        {"the key", 3, {}, true, {}, true},
        {"a composer's two works on each other's slot", 3, {{3, 1}, {6, 0}}, true, {}, true},
        {"a right plate moved on to a wrong slot, plate 12 left at home",
         3,
         {{3, 0}, {3, 3}, {6, 1}, {2, 2}, {1, 4}, {8, 5}, {0, 6}, {10, 7}, {4, 8}, {7, 9}, {5, 10}, {9, 11}},
         false,
         {0, 3},
         false},
        {"тенор and баритон swapped",
         8,
         {{0, 3}, {1, 5}, {2, 0}, {3, 6}, {4, 2}, {5, 1}, {6, 4}, {7, 7}},
         false,
         {0, 1},
         true},
        {"the key but бас, at home", 8, {{0, 3}, {1, 5}, {2, 1}, {3, 6}, {5, 0}, {6, 4}, {7, 7}}, false, {2}, false},
        {"живопись and рельеф swapped", 10, {{0, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 0}}, false, {2, 3}, true},
        {"архитектура on живопись's slot, moved on to its own, the rest on theirs",
         10,
         {{4, 2}, {4, 0}},
         true,
         {},
         true},
        // Each plate is credited here: the verdicts are by plate.
        {"a right plate moved on, two on one slot, one at home",
         5,
         {{4, 1}, {4, 2}, {0, 0}, {1, 3}, {3, 3}},
         false,
         {1, 2, 3, 4},
         false},
        {"the key but Рондо, on Сонатная's slot", 5, {{2, 4}}, true, {2}, false},
        {"the key", 5, {}, true, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise << ": " << c.attempt);
        Attempt attempt(c.exercise);
        // The moves run in the order listed, and each must succeed. Where a slot holds one plate,
        // a later move may depend on an earlier one having freed it.
        for (auto [plate, slot] : c.moves)
            ASSERT_TRUE(attempt.place(plate, slot)) << "plate " << plate << " on slot " << slot;
        if (c.thenRestOnTheirAnswerSlots)
            for (int p = 0; p < attempt.plateCount(); ++p)
                if (attempt.rules.slotOf(p) == NoSlot) {
                    // Plates already moved are left alone, so a deliberate mistake survives. In
                    // exercise 5 plate 2 stands on slot 4 and plate 1 still joins it there, since
                    // that exercise stacks plates, and only plate 2 is wrong.
                    ASSERT_TRUE(attempt.place(p, attempt.answerSlot(p))) << "plate " << p;
                }
        const Verdicts verdicts = attempt.verdicts();
        // The total comes from the exercise, so it must be the same with nothing placed as with
        // everything placed.
        EXPECT_EQ(verdicts.total(), itemTotal(c.exercise));
        // In exercise 5 the indexes are plates: with 4 on slot 2, 0 on slot 0, and 1 and 3 both on
        // slot 3, only plate 0 is on its answer slot. Plate 2 never left home and counts as wrong
        // too.
        EXPECT_EQ(wrongItems(verdicts), c.wrong);
        EXPECT_EQ(verdicts.correct(), itemTotal(c.exercise) - int(c.wrong.size()));
        EXPECT_EQ(attempt.complete(), c.complete);
    }
}

// Where the pending plate stays chosen, pressing on slot after slot moves it
// on: it stands on the last slot only, and the rest stand empty.
TEST(PlateRules, OnePlateChosenOncePressedOnEverySlotStandsOnTheLast)
{
    // Only exercises that keep the plate pending after a press can be listed here; in the others
    // the second press would place nothing.
    const struct {
        int exercise;
        int plate;
    } cases[] = {{5, 1}, {8, 7}, {10, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        attempt.rules.choosePlate(c.plate);
        for (int s = 0; s < attempt.slotCount(); ++s)
            ASSERT_TRUE(attempt.rules.press(attempt.inside(s))) << "slot " << s;
        const int last = attempt.slotCount() - 1;
        Standing expected(std::size_t(attempt.plateCount()), NoSlot);
        expected[std::size_t(c.plate)] = last;
        EXPECT_EQ(attempt.rules.standing(), expected);
        EXPECT_FALSE(attempt.complete());
        // Plate 7 of exercise 8 belongs on the last slot and scores one. Plate 4 of exercise 10
        // belongs on slot 0, so ending on the last slot scores nothing.
        const bool rightOnLast = attempt.answerSlot(c.plate) == last;
        EXPECT_EQ(attempt.verdicts().correct(), rightOnLast ? 1 : 0);
        // The slots it passed over take any plate.
        for (int p = 0; p < attempt.plateCount(); ++p)
            if (p != c.plate) {
                // The last slot is taken, so a plate that belongs there is sent to slot 0 instead.
                // In exercise 10 that is plate 0; slot 0 is free for it because its own plate is
                // the one standing on the last slot.
                EXPECT_TRUE(attempt.place(p, attempt.answerSlot(p) == last ? 0 : attempt.answerSlot(p)))
                    << "plate " << p;
            }
    }
}

TEST(PlateRules, ASlotWithAPlateOnItTakesAnotherOnlyWhereTheExerciseStacksThem)
{
    const struct {
        int exercise;
        bool slotHoldsOnePlate;
    } cases[] = {{1, false}, {3, true}, {5, false}, {8, true}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        ASSERT_TRUE(attempt.place(0, 0));
        // Choosing plate 1 comes before the press, so a refusal is told apart from an empty press
        // by the plate that is still pending afterwards.
        const std::optional<Placement> again = attempt.place(1, 0);
        EXPECT_EQ(again.has_value(), !c.slotHoldsOnePlate);
        if (c.slotHoldsOnePlate) {
            EXPECT_EQ(attempt.rules.pendingPlate(), 1) << "a refused plate stays chosen";
            EXPECT_EQ(attempt.rules.slotOf(1), NoSlot);
            EXPECT_EQ(attempt.rules.platePosition(1), attempt.home(1));
            ASSERT_TRUE(attempt.rules.press(attempt.inside(1))) << "it goes to the next free slot pressed";
            EXPECT_EQ(attempt.rules.platePosition(1), attempt.slot(1).landing);
        } else {
            // Stacked plates share the slot's landing point exactly, without any offset, and both
            // are reported as standing on slot 0.
            EXPECT_EQ(attempt.rules.platePosition(1), attempt.rules.platePosition(0)) << "one over the other";
            EXPECT_EQ(attempt.rules.slotOf(0), 0);
            EXPECT_EQ(attempt.rules.slotOf(1), 0);
        }
        // A plate never keeps itself off its own slot.
        EXPECT_TRUE(attempt.place(0, 0));
        EXPECT_EQ(attempt.rules.slotOf(0), 0);
    }
}

// A slot holding one plate takes another once its plate has moved away, so a
// wrong answer can always be corrected.
TEST(PlateRules, ASlotEmptiedTakesAnotherPlate)
{
    // In the first row plate 0 stands wrongly on slot 0 and moves to slot 6, its own, after which
    // plate 3 can take slot 0. In exercise 10 the two plates belong on each other's slots, so
    // elsewhere and the right plate are both 4.
    const struct {
        int exercise;
        int slot;
        int wrongPlate;
        int elsewhere;  // a free slot the wrong plate is moved on to: its own
        int rightPlate;
    } cases[] = {{3, 0, 0, 6, 3}, {8, 0, 2, 1, 5}, {10, 0, 0, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        ASSERT_TRUE(attempt.rules.exercise().options.slotHoldsOnePlate);
        ASSERT_TRUE(attempt.place(c.wrongPlate, c.slot));
        // Verdicts are indexed by slot here, which holds for these three exercises but not for
        // exercise 5, where they go by plate.
        EXPECT_FALSE(attempt.verdicts().right[std::size_t(c.slot)]);

        EXPECT_FALSE(attempt.place(c.rightPlate, c.slot)) << "taken while the wrong plate stands on it";
        EXPECT_EQ(attempt.rules.slotOf(c.rightPlate), NoSlot);

        ASSERT_TRUE(attempt.place(c.wrongPlate, c.elsewhere));
        const std::optional<Placement> filled = attempt.place(c.rightPlate, c.slot);
        ASSERT_TRUE(filled) << "the emptied slot takes the right plate";
        EXPECT_EQ(filled->slot, c.slot);
        EXPECT_EQ(attempt.rules.platePosition(c.rightPlate), attempt.slot(c.slot).landing);

        const Verdicts verdicts = attempt.verdicts();
        EXPECT_TRUE(verdicts.right[std::size_t(c.slot)]);
        EXPECT_TRUE(verdicts.right[std::size_t(c.elsewhere)]);
        // Two plates now stand on their own slots, and every empty slot counts as wrong, so
        // exactly two items are right.
        EXPECT_EQ(verdicts.correct(), 2);
    }
}

TEST(PlateRules, TheKeyPutsEveryPlateOnItsAnswerSlot)
{
    // Positions are written out as numbers instead of being read from the tables, so a wrong
    // landing point or answer slot shows up. In exercise 3 the fourth plate lands at 213, 65, the
    // topmost slot.
    const struct {
        int exercise;
        std::vector<Point> answers;  // by plate number
    } cases[] = {
        {3,
         {{213, 355},
          {213, 258},
          {213, 167},
          {213, 65},
          {213, 460},
          {213, 562},
          {213, 100},
          {213, 495},
          {213, 293},
          {213, 597},
          {213, 390},
          {213, 202}}},
        {5, {{200, 90}, {200, 430}, {200, 345}, {200, 260}, {200, 175}}},
        {8, {{310, 192}, {310, 272}, {310, 112}, {310, 312}, {310, 152}, {310, 72}, {310, 232}, {310, 352}}},
        {10, {{665, 235}, {185, 235}, {505, 235}, {345, 235}, {25, 235}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        Attempt attempt(c.exercise);
        // Plate 1 is put on slot 0, where the key does not have it in any of these exercises, so
        // putting the key has to move a plate that already stands. Plate 2 is then chosen to see
        // that the choice survives.
        ASSERT_TRUE(attempt.place(1, 0));
        attempt.rules.choosePlate(2);
        const Standing key = attempt.rules.key();
        // Completeness and verdict are asked of the key while the plates still stand elsewhere:
        // both go by the standing passed in.
        EXPECT_TRUE(attempt.rules.complete(key));
        EXPECT_EQ(attempt.rules.judge(key).correct(), itemTotal(c.exercise));
        attempt.rules.putStanding(key);
        EXPECT_EQ(attempt.rules.standing(), key);
        for (int p = 0; p < attempt.plateCount(); ++p)
            EXPECT_EQ(attempt.rules.platePosition(p), c.answers[std::size_t(p)]) << "plate " << p + 1;
        EXPECT_EQ(attempt.rules.pendingPlate(), 2) << "showing the key chooses no plate";
    }
}

// "Показать ошибки" brings back the answers accepted after "Показать ответы"
// replaced them; what the window is handed stands as it can.
TEST(PlateRules, AStandingPutBackMovesThePlatesToIt)
{
    for (int exercise : PlateExercises) {
        SCOPED_TRACE(testing::Message() << "exercise " << exercise);
        Attempt attempt(exercise);
        ASSERT_TRUE(attempt.place(2, 1));
        ASSERT_TRUE(attempt.place(0, 0));
        // Kept by value, since the key is about to overwrite the plates' places. Going back must
        // not be refused the way a press on a taken slot is: in exercise 3 the key has plate 3 on
        // slot 0, where the accepted standing has plate 0.
        const Standing accepted = attempt.rules.standing();
        attempt.rules.putStanding(attempt.rules.key());
        attempt.rules.putStanding(accepted);
        EXPECT_EQ(attempt.rules.standing(), accepted);
        EXPECT_EQ(attempt.rules.platePosition(0), attempt.slot(0).landing);
        EXPECT_EQ(attempt.rules.platePosition(2), attempt.slot(1).landing);
        EXPECT_EQ(attempt.rules.platePosition(1), attempt.home(1));

        // Slots out of range stand nowhere; plates the standing leaves out go home.
        attempt.rules.putStanding({attempt.slotCount(), -7, 0});
        // The standing just put lists plates by position: plate 0 gets a slot one past the last,
        // plate 1 a negative one and plate 2 slot 0. Only plate 2 ends up on a slot, and plate 0,
        // which stood on slot 0 until now, is back home.
        Standing expected(std::size_t(attempt.plateCount()), NoSlot);
        expected[2] = 0;
        EXPECT_EQ(attempt.rules.standing(), expected);
        EXPECT_EQ(attempt.rules.platePosition(0), attempt.home(0));
        EXPECT_EQ(attempt.rules.platePosition(2), attempt.slot(0).landing);
    }
}

// Judged by the standing handed over, not by the window's plates.
TEST(PlateRules, AShortOrStrayStandingIsJudgedWrongAndIncomplete)
{
    for (int exercise : PlateExercises) {
        SCOPED_TRACE(testing::Message() << "exercise " << exercise);
        Attempt attempt(exercise);
        Standing key = attempt.rules.key();
        // The last plate has no entry at all, which counts the same as standing at home. One item
        // is lost, whether items are slots or plates, and the total does not shrink with the
        // standing.
        const Standing shortKey(key.begin(), key.end() - 1);
        EXPECT_FALSE(attempt.rules.complete(shortKey));
        EXPECT_EQ(attempt.rules.judge(shortKey).total(), itemTotal(exercise));
        EXPECT_EQ(attempt.rules.judge(shortKey).correct(), itemTotal(exercise) - 1);
        // One past the last slot is the nearest number out of range, so a bounds check that is off
        // by one would be caught here.
        key.back() = attempt.slotCount();
        EXPECT_FALSE(attempt.rules.standsRight(key, attempt.plateCount() - 1));
        EXPECT_EQ(attempt.rules.judge(key).correct(), itemTotal(exercise) - 1);
    }
}

TEST(PlateRules, APlateShowsRightOnlyWhereItStandsOnASlotThatTakesIt)
{
    // Exercise 3: either work of a composer on either of its slots.
    // Composer row of each plate: 0 ЧАЙКОВСКИЙ, 1 ШУБЕРТ, 2 БЕТХОВЕН, 3 МОЦАРТ, 4 МУСОРГСКИЙ, 5 ГЛИНКА.
    constexpr int composerOf[12] = {3, 2, 1, 0, 4, 5, 0, 4, 2, 5, 3, 1};
    Attempt attempt(3);
    // Tries all 144 pairs of plate and slot. Two neighbouring slots belong to one composer, so s /
    // 2 gives the composer's row: plate index 3 has row 0 and is right on slots 0 and 1, but wrong
    // on slot 2, whose row is 1.
    for (int s = 0; s < 12; ++s)
        for (int p = 0; p < 12; ++p) {
            // A fresh standing with a single plate on it, so the count of right answers can only
            // be one or zero.
            Standing standing(12, NoSlot);
            standing[std::size_t(p)] = s;
            const bool right = composerOf[p] == s / 2;
            EXPECT_EQ(attempt.rules.standsRight(standing, p), right) << "plate " << p + 1 << " on slot " << s + 1;
            EXPECT_EQ(attempt.rules.judge(standing).right[std::size_t(s)], right);
            EXPECT_EQ(attempt.rules.judge(standing).correct(), right ? 1 : 0);
        }
    EXPECT_FALSE(attempt.rules.standsRight(Standing(12, NoSlot), 0)) << "a plate at home";
}

TEST(PlateRules, ASecondWindowResetsWhatTheWindowsShare)
{
    const struct {
        int exercise;
        bool pendingShared;
    } cases[] = {{1, true}, {3, true}, {5, true}, {8, true}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.exercise);
        // Declared before both attempts, because they hold a pointer to it and must not outlive
        // it.
        PlateUnitState shared;
        Attempt first(c.exercise, &shared);
        ASSERT_TRUE(first.place(0, 0));
        first.rules.choosePlate(1);

        // Constructing the second attempt is itself the reset; no other call is made. The first
        // has plate 1 chosen at this point, and loses that choice in every listed exercise but 10,
        // where the pending plate is not shared.
        Attempt second(c.exercise, &shared);
        EXPECT_EQ(first.rules.pendingPlate(), c.pendingShared ? NoPlate : 1);
        EXPECT_EQ(first.rules.slotOf(0), 0) << "the first window keeps its plates";
        EXPECT_FALSE(anyItemAnswered(second.rules.standing()));

        // A plate chosen in one window is placed by a press in the other, where they share it.
        second.rules.choosePlate(2);
        EXPECT_EQ(first.rules.pendingPlate(), c.pendingShared ? 2 : 1);
        // Slot 1 is still free in the first window. Where the choice is shared this places plate
        // 2, chosen in the second window; in exercise 10 it places plate 1, the first window's own
        // choice.
        const std::optional<Placement> placed = first.rules.press(first.inside(1));
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->plate, c.pendingShared ? 2 : 1);
        EXPECT_EQ(second.rules.platePosition(placed->plate), second.home(placed->plate))
            << "each window moves its own plates";
        EXPECT_FALSE(anyItemAnswered(second.rules.standing()));
    }
}

// The tests' table of each exercise's tables, row n exercise n + 1, each with
// the tables of its own way of answering.
TEST(ExerciseTables, FollowTheCatalogue) { EXPECT_TRUE(test::tablesFollowTheCatalogue()); }

TEST(ExerciseTables, EachPlateExerciseHasAPlatePerItemAndItsKeyRight)
{
    for (int exercise : PlateExercises) {
        SCOPED_TRACE(testing::Message() << "exercise " << exercise);
        const PlateExercise& tables = plateTables(exercise).exercise;
        // What counts as an item depends on the credit option: plates where each plate is
        // credited, slots otherwise. The item total is compared with the matching table.
        const bool perPlate = tables.options.credit == Credit::PerPlate;
        EXPECT_EQ(int(perPlate ? tables.plateTable.size() : tables.slotTable.size()), itemTotal(exercise));
        EXPECT_EQ(plateTables(exercise).plateControls.size(), tables.plateTable.size());
        for (std::size_t p = 0; p < tables.plateTable.size(); ++p) {
            const int answer = tables.plateTable[p].answerSlot;
            // An ASSERT, because the answer is used as an index into the slot table on the next
            // line.
            ASSERT_TRUE(answer >= 0 && answer < int(tables.slotTable.size())) << "plate " << p;
            EXPECT_TRUE(tables.slotTable[std::size_t(answer)].takesAsRight(int(p))) << "plate " << p;
        }
    }
}

}  // namespace
}  // namespace sonorix
