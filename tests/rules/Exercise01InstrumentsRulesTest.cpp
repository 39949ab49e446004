#include "exercises/plates/Exercise01Instruments.h"

#include <gtest/gtest.h>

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
};

TEST_F(Exercise1Rules, OnlyTheLastChosenPlateMoves)
{
    rules.choosePlate(Piano);
    rules.choosePlate(Organ);
    const auto placed = rules.press({605, 375});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->plate, Organ);
    EXPECT_EQ(placed->slot, 0);
    EXPECT_TRUE(placed->right);
    EXPECT_EQ(rules.platePosition(Organ), (Point{620, 380}));
    EXPECT_EQ(rules.platePosition(Piano), Plates[Piano].home);
    EXPECT_EQ(rules.answeredCount(), 1);
    EXPECT_EQ(rules.correctCount(), 1);
    // Placing ends the pending state: a second press places nothing.
    EXPECT_FALSE(rules.press(Inside[1]));
    EXPECT_EQ(rules.answeredCount(), 1);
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
    EXPECT_EQ(rules.answeredCount(), 0);
    EXPECT_EQ(rules.platePosition(Flute), Plates[Flute].home);
}

TEST_F(Exercise1Rules, NoPendingPlateNoPlacement)
{
    EXPECT_FALSE(rules.press(Inside[0]));
    EXPECT_EQ(rules.answeredCount(), 0);
}

TEST_F(Exercise1Rules, EveryPlacementCountsEvenOfTheSamePlate)
{
    ASSERT_TRUE(place(Organ, 0));
    ASSERT_TRUE(place(Organ, 0));
    EXPECT_EQ(rules.correctCount(), 2);
    EXPECT_EQ(rules.answeredCount(), 2);
    // Moved on to a wrong slot: counted as an answer, not as right.
    const auto wrong = place(Organ, 1);
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->right);
    EXPECT_EQ(rules.correctCount(), 2);
    EXPECT_EQ(rules.answeredCount(), 3);
}

TEST_F(Exercise1Rules, ASlotKeepsNoRecordOfItsPlates)
{
    ASSERT_TRUE(place(Piano, 0));
    ASSERT_TRUE(place(Organ, 0));
    EXPECT_EQ(rules.platePosition(Piano), rules.platePosition(Organ));
    EXPECT_EQ(rules.answeredCount(), 2);
    EXPECT_EQ(rules.correctCount(), 1);
}

TEST_F(Exercise1Rules, SevenPlacementsWithOnePlateTwiceCountAsComplete)
{
    ASSERT_TRUE(place(Organ, 0));
    ASSERT_TRUE(place(Organ, 0));
    for (auto [plate, slot] : {std::pair{Cello, 1}, {Piano, 2}, {Oboe, 3}, {Flute, 4}, {Trumpet, 5}})
        ASSERT_TRUE(place(plate, slot));
    EXPECT_EQ(rules.answeredCount(), 7);
    EXPECT_EQ(rules.correctCount(), 7);
    EXPECT_EQ(rules.platePosition(Violin), Plates[Violin].home);
}

TEST_F(Exercise1Rules, TheKeyPlacesEveryPlateOnItsSlot)
{
    for (int plate = 0; plate < 7; ++plate)
        ASSERT_TRUE(place(plate, Plates[std::size_t(plate)].answerSlot)->right);
    EXPECT_EQ(rules.correctCount(), 7);
    EXPECT_EQ(rules.answeredCount(), 7);
    // An eighth placement: the count passes seven and never meets it again.
    ASSERT_TRUE(place(Violin, 6));
    EXPECT_EQ(rules.answeredCount(), 8);
}

TEST_F(Exercise1Rules, ShowAnswersMovesPlatesButKeepsTheCounts)
{
    ASSERT_TRUE(place(Organ, 1));
    rules.choosePlate(Violin);
    rules.showAnswers();
    const Point expected[] = {{620, 380}, {235, 380}, {48, 151}, {422, 380}, {235, 151}, {422, 151}, {48, 380}};
    for (int plate = 0; plate < 7; ++plate)
        EXPECT_EQ(rules.platePosition(plate), expected[plate]) << "plate " << plate;
    EXPECT_EQ(rules.answeredCount(), 1);
    EXPECT_EQ(rules.correctCount(), 0);
    EXPECT_EQ(rules.pendingPlate(), Violin);
}

TEST_F(Exercise1Rules, RestartStartsAFreshAttemptAtTheOtherHomes)
{
    ASSERT_TRUE(place(Organ, 0));
    rules.choosePlate(Flute);
    rules.restart(RestartHomes);
    EXPECT_EQ(rules.answeredCount(), 0);
    EXPECT_EQ(rules.correctCount(), 0);
    EXPECT_EQ(rules.pendingPlate(), NoPlate);
    EXPECT_EQ(rules.platePosition(Organ), (Point{46, 450}));
    EXPECT_EQ(rules.platePosition(Cello), (Point{366, 484}));
}

TEST_F(Exercise1Rules, WindowsShareOneAttempt)
{
    ASSERT_TRUE(place(Organ, 0));
    rules.choosePlate(Flute);
    // A second window resets the shared counters and pending plate...
    PlateRules second(Exercise, shared);
    EXPECT_EQ(rules.answeredCount(), 0);
    EXPECT_EQ(rules.pendingPlate(), NoPlate);
    // ...and what either window does counts for both.
    second.choosePlate(Cello);
    ASSERT_TRUE(rules.press(Inside[1]));
    EXPECT_EQ(rules.platePosition(Cello), (Point{48, 380}));
    EXPECT_EQ(second.platePosition(Cello), Plates[Cello].home) << "each window moves its own plates";
    EXPECT_EQ(second.answeredCount(), 1);
    EXPECT_EQ(second.correctCount(), 1);
}

}  // namespace
}  // namespace sonorix
