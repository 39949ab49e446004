#include "exercises/plates/Exercise01Instruments.h"

#include <gtest/gtest.h>

#include <vector>

namespace sonorix {
namespace {

using namespace instruments;

// Plate indexes (StaticText1 .. StaticText7).
constexpr int Organ = 0, Piano = 1, Flute = 2, Oboe = 3, Trumpet = 4, Violin = 5, Cello = 6;
// A point inside each slot, in slot order: organ, cello, piano, oboe, flute, trumpet, violin.
constexpr Point Inside[] = {{680, 390}, {100, 390}, {300, 390}, {480, 390}, {100, 160}, {300, 160}, {480, 160}};

struct Exercise1Rules : ::testing::Test {
    PlateUnitState shared;
    PlateRules rules{Exercise, shared};

    std::optional<Placement> place(int plate, int slot)
    {
        rules.choosePlate(plate);
        return rules.press(Inside[slot]);
    }
    int correct() const { return rules.judge(rules.standing()).correct(); }
};

TEST_F(Exercise1Rules, OnlyTheLastChosenPlateMoves)
{
    rules.choosePlate(Piano);
    rules.choosePlate(Organ);
    const auto placed = rules.press({605, 375});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->plate, Organ);
    EXPECT_EQ(placed->slot, 0);
    EXPECT_EQ(rules.platePosition(Organ), (Point{620, 380}));
    EXPECT_EQ(rules.platePosition(Piano), Plates[Piano].home);
    EXPECT_EQ(rules.slotOf(Piano), NoSlot);
    EXPECT_EQ(correct(), 1);
    // Placing ends the pending state: a second press places nothing.
    EXPECT_FALSE(rules.press(Inside[1]));
    EXPECT_EQ(rules.slotOf(Organ), 0);
}

TEST_F(Exercise1Rules, PressesOutsideEverySlotChangeNothing)
{
    // On the outline itself, just outside, and between slots.
    const Point misses[] = {{604, 390}, {754, 390}, {680, 374}, {680, 404}, {200, 390}, {100, 300}, {0, 0}};
    for (Point miss : misses) {
        rules.choosePlate(Flute);
        EXPECT_FALSE(rules.press(miss)) << miss.x << "," << miss.y;
        EXPECT_EQ(rules.pendingPlate(), Flute) << "a miss keeps the plate pending";
    }
    EXPECT_FALSE(anyItemAnswered(rules.standing()));
    EXPECT_EQ(rules.platePosition(Flute), Plates[Flute].home);
}

TEST_F(Exercise1Rules, NoPendingPlateNoPlacement)
{
    EXPECT_FALSE(rules.press(Inside[0]));
    EXPECT_FALSE(anyItemAnswered(rules.standing()));
}

TEST_F(Exercise1Rules, TwoPlatesMayShareASlotAndTheRightOneCounts)
{
    ASSERT_TRUE(place(Piano, 0));
    ASSERT_TRUE(place(Organ, 0));
    EXPECT_EQ(rules.platePosition(Piano), rules.platePosition(Organ));
    EXPECT_EQ(correct(), 1);
    EXPECT_FALSE(rules.complete(rules.standing()));
    // The organ moved on to a wrong slot: the slot holds only the piano now.
    ASSERT_TRUE(place(Organ, 1));
    EXPECT_EQ(correct(), 0);
    EXPECT_EQ(rules.slotOf(Piano), 0);
}

// However many placements an attempt took, it is complete once every slot
// holds a plate, and right are the slots their own plate stands on.
TEST_F(Exercise1Rules, CompleteWhenEverySlotHoldsAPlate)
{
    using Moves = std::vector<std::pair<int, int>>;  // plate, slot, in order
    const Moves allRight{{Organ, 0}, {Cello, 1}, {Piano, 2}, {Oboe, 3}, {Flute, 4}, {Trumpet, 5}, {Violin, 6}};
    const auto then = [](Moves first, const Moves& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    Moves twenty = allRight;
    for (int round = 0; round < 6; ++round)  // flute and trumpet swapped back and forth
        twenty.push_back(round % 2 == 0 ? std::pair{Flute, 5} : std::pair{Trumpet, 4});
    twenty = then(twenty, {{Oboe, 2}, {Piano, 3}, {Organ, 0}, {Cello, 1}, {Violin, 6}, {Flute, 4}, {Trumpet, 5}});

    const struct {
        const char* attempt;
        Moves moves;
        bool complete;
        int correct;
    } cases[] = {
        {"seven, all right", allRight, true, 7},
        {"eight: the organ first on the cello's slot, then corrected", then({{Organ, 1}}, allRight), true, 7},
        {"eight: a right plate moved on to a wrong slot", then(allRight, {{Flute, 5}}), false, 6},
        {"nine: the flute and the trumpet swapped", then(allRight, {{Flute, 5}, {Trumpet, 4}}), true, 5},
        {"twenty, ending with the oboe and the piano swapped", twenty, true, 5},
        {"seven placements, one plate twice, the violin at home",
         Moves{{Organ, 0}, {Organ, 0}, {Cello, 1}, {Piano, 2}, {Oboe, 3}, {Flute, 4}, {Trumpet, 5}}, false, 6},
        {"nine placements, the flute on the violin's slot, the violin at home",
         then(Moves(allRight.begin(), allRight.end() - 1), {{Organ, 1}, {Organ, 0}, {Flute, 6}}), false, 5},
        {"every plate placed, the organ beside the cello on its slot",
         then(Moves(allRight.begin() + 1, allRight.end()), {{Organ, 1}}), false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attempt);
        PlateUnitState state;
        PlateRules attempt(Exercise, state);
        for (auto [plate, slot] : c.moves) {
            attempt.choosePlate(plate);
            ASSERT_TRUE(attempt.press(Inside[slot]));
        }
        const Standing standing = attempt.standing();
        EXPECT_EQ(attempt.complete(standing), c.complete);
        const Verdicts verdicts = attempt.judge(standing);
        EXPECT_EQ(verdicts.total(), 7);
        EXPECT_EQ(verdicts.correct(), c.correct);
        // The right slots are exactly those that hold their own plate.
        for (std::size_t s = 0; s < Slots.size(); ++s) {
            bool ownPlateThere = false;
            for (int p = 0; p < 7; ++p)
                ownPlateThere |= attempt.slotOf(p) == int(s) && Plates[std::size_t(p)].answerSlot == int(s);
            EXPECT_EQ(verdicts.right[s], ownPlateThere) << "slot " << s;
        }
    }
    EXPECT_EQ(twenty.size(), 20u);
}

TEST_F(Exercise1Rules, TheKeyPutsEveryPlateOnItsSlotAndKeepsThePendingPlate)
{
    ASSERT_TRUE(place(Organ, 1));
    rules.choosePlate(Violin);
    const Standing accepted = rules.standing();
    rules.putStanding(rules.key());
    const Point expected[] = {{620, 380}, {235, 380}, {48, 151}, {422, 380}, {235, 151}, {422, 151}, {48, 380}};
    for (int plate = 0; plate < 7; ++plate)
        EXPECT_EQ(rules.platePosition(plate), expected[plate]) << "plate " << plate;
    EXPECT_EQ(rules.pendingPlate(), Violin);
    // What stands now is the key: judged, it is all right; the accepted answers are not.
    EXPECT_TRUE(rules.complete(rules.standing()));
    EXPECT_EQ(correct(), 7);
    EXPECT_EQ(rules.judge(accepted).correct(), 0);
}

TEST_F(Exercise1Rules, RestartStartsAFreshAttemptAtTheOtherHomes)
{
    ASSERT_TRUE(place(Organ, 0));
    rules.choosePlate(Flute);
    rules.restart(RestartHomes);
    EXPECT_FALSE(anyItemAnswered(rules.standing()));
    EXPECT_EQ(correct(), 0);
    EXPECT_EQ(rules.pendingPlate(), NoPlate);
    EXPECT_EQ(rules.platePosition(Organ), (Point{46, 450}));
    EXPECT_EQ(rules.platePosition(Cello), (Point{366, 484}));
    // The fresh attempt places as the first did.
    ASSERT_TRUE(place(Organ, 0));
    EXPECT_EQ(rules.platePosition(Organ), (Point{620, 380}));
}

}  // namespace
}  // namespace sonorix
