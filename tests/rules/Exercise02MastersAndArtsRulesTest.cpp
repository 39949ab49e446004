/*
 * Checks the rules for linking thirteen masters to kinds of art against values written out by hand
 * here. A link takes two steps: chooseMaster sets a pending choice, then linkTo(kind) gives that
 * master a line and uses the choice up. The tests then read the whole state back as a standing and
 * pass it to judge and complete, so a verdict depends on the links that stand, not on how they
 * came about. Masters and kinds count from 1, while standings and verdicts are indexed from 0,
 * hence the shifts by one throughout.
 */
#include "exercises/links/Exercise02MastersAndArts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace sonorix {

// Readable failures: found by argument lookup, so beside the type.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << "(" << line.startX << ", " << line.startY << ") -> (" << line.endX << ", " << line.endY << ")";
}

namespace {

using namespace masters_and_arts;

// The right kind of each master, by master number 1 .. 13.
constexpr int RightKind[14] = {0,        Music,    Literature, Literature, Music,  Literature,   Painting,
                               Painting, Painting, Music,      Painting,   Cinema, Architecture, Architecture};

// start y → end y of each master's line to kinds 1 .. 5, by master number.
struct Ends {
    int startY;
    int endY;
};
// Row 0 is empty so that a master number indexes its row directly; the columns are kind - 1. The
// start y belongs to the pair, not to the master alone: master 6 starts at 233 for kinds 1 and 2,
// but at 234 for kinds 3 to 5. Rows follow master numbers, not height: master 12 starts at 55,
// above master 1 at 84.
constexpr Ends LineEnds[14][5] = {
    {},
    {{84, 111}, {84, 172}, {84, 230}, {84, 289}, {84, 350}},
    {{113, 113}, {113, 172}, {113, 231}, {113, 290}, {113, 351}},
    {{143, 113}, {143, 173}, {143, 231}, {143, 290}, {143, 351}},
    {{174, 114}, {174, 174}, {174, 232}, {174, 291}, {174, 352}},
    {{203, 114}, {203, 174}, {203, 233}, {203, 291}, {203, 352}},
    {{233, 114}, {233, 174}, {234, 234}, {234, 292}, {234, 353}},
    {{262, 114}, {262, 175}, {262, 235}, {262, 292}, {262, 353}},
    {{291, 115}, {291, 175}, {291, 235}, {292, 292}, {292, 354}},
    {{321, 115}, {321, 175}, {321, 236}, {321, 293}, {321, 354}},
    {{351, 115}, {351, 176}, {351, 236}, {351, 294}, {354, 354}},
    {{381, 115}, {381, 176}, {381, 237}, {381, 294}, {381, 355}},
    {{55, 111}, {55, 172}, {55, 230}, {55, 289}, {55, 350}},
    {{410, 115}, {410, 176}, {410, 237}, {410, 295}, {410, 355}},
};

// Needs a master in 1 .. 13 and a kind in 1 .. 5, since neither index is checked. The x values are
// fixed but for one pair, whose line starts at 225. Master 6 to kind 3, for example, gives (226,
// 234) -> (479, 234).
Line expectedLine(int master, int kind)
{
    const Ends ends = LineEnds[master][kind - 1];
    const int startX = master == 13 && kind == Literature ? 225 : 226;
    return Line{startX, ends.startY, 479, ends.endY};
}

// The next kind after the right one, wrapping round at the end: 2 gives 3, and 5 gives 5 % 5 + 1 =
// 1. The result stays in range and differs from the right kind.
int wrongKind(int master) { return RightKind[master] % KindCount + 1; }

// The masters a verdict holds wrong, by master number.
std::vector<int> wrongMasters(const Verdicts& verdicts)
{
    std::vector<int> wrong;
    // Walks upwards, so the numbers come out ascending and can be compared directly with a written
    // list such as {10, 11, 12, 13}.
    for (std::size_t i = 0; i < verdicts.right.size(); ++i)
        if (!verdicts.right[i])
            wrong.push_back(int(i) + 1);
    return wrong;
}

// GoogleTest builds a new fixture for each test, so every test here starts with no links and no
// choice.
struct Exercise2Rules : ::testing::Test {
    LinkRules rules{Exercise};

    // Pass a master in 1 .. 13. Any other number leaves an earlier choice in place, and that
    // earlier master would be linked instead.
    std::optional<int> link(int master, int kind)
    {
        rules.chooseMaster(master);
        return rules.linkTo(kind);
    }
};

TEST(Exercise2LineTable, EachMasterToEachKindHasItsLine)
{
    // Nothing is linked in this object: lineTo answers for any pair, whether or not the link
    // stands.
    const LinkRules rules(Exercise);
    for (int master = 1; master <= 13; ++master)
        for (int kind = 1; kind <= KindCount; ++kind)
            EXPECT_EQ(rules.lineTo(master, kind), expectedLine(master, kind))
                << "master " << master << ", kind " << kind;
}

TEST(Exercise2LineTable, EachMasterToEachKindStandsAndIsJudgedAlone)
{
    for (int master = 1; master <= 13; ++master)
        for (int kind = 1; kind <= KindCount; ++kind) {
            SCOPED_TRACE(testing::Message() << "master " << master << ", kind " << kind);
            // A new object for each pair. With a shared one the links of earlier masters would
            // remain, and the standing expected below has a single entry.
            LinkRules rules(Exercise);
            rules.chooseMaster(master);
            EXPECT_EQ(rules.linkTo(kind), master);
            EXPECT_EQ(rules.kindOf(master), kind);
            Standing expected(13, NoAnswer);
            expected[std::size_t(master - 1)] = kind;
            EXPECT_EQ(rules.standing(), expected);
            const Verdicts verdicts = rules.judge(rules.standing());
            EXPECT_EQ(verdicts.total(), 13);
            // Unlinked masters count as wrong, so the total stays 13 while at most the one linked
            // master is right.
            EXPECT_EQ(verdicts.correct(), kind == RightKind[master] ? 1 : 0);
            EXPECT_EQ(verdicts.right[std::size_t(master - 1)], kind == RightKind[master]);
            EXPECT_FALSE(rules.complete(rules.standing()));
        }
}

TEST_F(Exercise2Rules, OneMasterIsChosenAtATime)
{
    rules.chooseMaster(1);
    rules.chooseMaster(2);
    EXPECT_EQ(rules.chosenMaster(), 2) << "choosing another takes the choice from the first";
    // Choosing the chosen master again must not switch the choice off.
    rules.chooseMaster(2);
    EXPECT_EQ(rules.chosenMaster(), 2);
    // Numbers no master has choose nothing and keep the choice.
    rules.chooseMaster(0);
    rules.chooseMaster(14);
    EXPECT_EQ(rules.chosenMaster(), 2);
    EXPECT_EQ(rules.linkTo(Music), 2);
    EXPECT_EQ(rules.kindOf(1), NoAnswer) << "the master chosen first is not linked";
    EXPECT_EQ(rules.kindOf(2), Music);
    EXPECT_EQ(rules.chosenMaster(), NoMaster) << "the link uses up the choice";
}

TEST_F(Exercise2Rules, AKindWithNothingChosenLinksNothing)
{
    for (int kind = 1; kind <= KindCount; ++kind)
        EXPECT_FALSE(rules.linkTo(kind));
    EXPECT_FALSE(anyItemAnswered(rules.standing()));
    // This link succeeds and so uses up the choice, which is why the next kind finds no master.
    // The failed links further down leave the choice pending.
    ASSERT_TRUE(link(4, Music));
    EXPECT_FALSE(rules.linkTo(Literature)) << "a second kind click has no master to link";
    EXPECT_EQ(rules.kindOf(4), Music);
    // Kinds out of range link nothing and keep the choice.
    rules.chooseMaster(5);
    EXPECT_FALSE(rules.linkTo(0));
    EXPECT_FALSE(rules.linkTo(KindCount + 1));
    EXPECT_EQ(rules.chosenMaster(), 5);
    EXPECT_EQ(rules.kindOf(5), NoAnswer);
}

TEST_F(Exercise2Rules, AMasterLinkedAgainHasItsNewLineOnly)
{
    ASSERT_TRUE(link(2, Architecture));
    EXPECT_FALSE(rules.judge(rules.standing()).right[1]);
    // The comparison also fails on an empty optional, so it checks both that a link was made and
    // whose it is.
    ASSERT_EQ(link(2, Literature), 2);
    EXPECT_EQ(rules.kindOf(2), Literature);
    Standing expected(13, NoAnswer);
    expected[1] = Literature;
    EXPECT_EQ(rules.standing(), expected) << "the old line is gone";
    EXPECT_TRUE(rules.judge(rules.standing()).right[1]);
    // And from right to wrong again.
    ASSERT_TRUE(link(2, Cinema));
    EXPECT_EQ(rules.judge(rules.standing()).correct(), 0);
}

// What stands when "ПРИНЯТЬ" is pressed: the masters judged wrong, and
// whether the exercise asks its question.
TEST(Exercise2Attempts, WhatStandsDecidesTheVerdictAndTheCompleteness)
{
    using Links = std::vector<std::pair<int, int>>;  // master, kind, in order
    // Links are listed by ascending master, and allBut13 relies on that when it drops the last
    // one.
    const auto allRight = [] {
        Links links;
        for (int master = 1; master <= 13; ++master)
            links.push_back({master, RightKind[master]});
        return links;
    };
    const auto allWrong = [] {
        Links links;
        for (int master = 1; master <= 13; ++master)
            links.push_back({master, wrongKind(master)});
        return links;
    };
    // The first list is taken by value, so appending to it leaves the caller's list unchanged.
    const auto then = [](Links first, const Links& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    Links allBut13 = allRight();
    allBut13.pop_back();
    // Completeness and rightness are independent: thirteen wrong links are complete, twelve right
    // ones are not. Appended links replace earlier ones for the same master, so "thirteen, four
    // wrong" makes seventeen links but leaves thirteen standing.
    const struct {
        const char* what;
        Links links;
        std::vector<int> wrong;
        bool complete;
    } cases[] = {
        {"nothing linked", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false},
        {"thirteen right", allRight(), {}, true},
        {"twelve right, Баженов unlinked", allBut13, {13}, false},
        {"thirteen, four wrong",
         then(allRight(), {{10, Music}, {11, Painting}, {12, Literature}, {13, Cinema}}),
         {10, 11, 12, 13},
         true},
        {"thirteen wrong", allWrong(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true},
        {"thirteen wrong, then each corrected", then(allWrong(), allRight()), {}, true},
        {"Пушкин linked to every kind in turn, ending on music",
         then(allRight(), {{2, Literature}, {2, Cinema}, {2, Painting}, {2, Architecture}, {2, Music}}),
         {2},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRules rules(Exercise);
        for (auto [master, kind] : c.links) {
            rules.chooseMaster(master);
            ASSERT_EQ(rules.linkTo(kind), master);
        }
        EXPECT_EQ(wrongMasters(rules.judge(rules.standing())), c.wrong);
        EXPECT_EQ(rules.complete(rules.standing()), c.complete);
    }
}

// Several masters chosen before one kind: only the last is linked.
TEST_F(Exercise2Rules, MastersChosenInTurnLinkTheLastOnly)
{
    for (int master : {13, 3, 12, 5})
        rules.chooseMaster(master);
    EXPECT_EQ(rules.linkTo(Literature), 5);
    // Literature is right for master 3 as well as for 5, so the count of right answers alone could
    // not tell which was linked. The whole standing does.
    Standing expected(13, NoAnswer);
    expected[4] = Literature;
    EXPECT_EQ(rules.standing(), expected);
    EXPECT_EQ(rules.judge(rules.standing()).correct(), 1);
}

TEST_F(Exercise2Rules, TheKeyIsByMasterNumberAndAllRight)
{
    const Standing key = rules.key();
    // Stops the test on a wrong size, because the loop below indexes all thirteen entries.
    ASSERT_EQ(key.size(), 13u);
    for (int master = 1; master <= 13; ++master)
        EXPECT_EQ(key[std::size_t(master - 1)], RightKind[master]) << "master " << master;
    EXPECT_TRUE(rules.complete(key));
    EXPECT_EQ(rules.judge(key).correct(), 13);
}

// "Показать ответы" puts the key, "Показать ошибки" the accepted answers back.
TEST_F(Exercise2Rules, AStandingPutBackReplacesEveryLineAndTheChoice)
{
    ASSERT_TRUE(link(7, Cinema));
    ASSERT_TRUE(link(12, Architecture));
    const Standing accepted = rules.standing();
    // Leaves a choice pending, so that the check after putStanding shows it being cleared.
    rules.chooseMaster(3);
    rules.putStanding(rules.key());
    EXPECT_EQ(rules.standing(), rules.key());
    EXPECT_EQ(rules.chosenMaster(), NoMaster);
    // The key gave every master a line. Putting back a standing with only masters 7 and 12 linked
    // must also remove the other eleven lines.
    rules.putStanding(accepted);
    EXPECT_EQ(rules.standing(), accepted);
    EXPECT_EQ(rules.kindOf(7), Cinema);
    EXPECT_EQ(rules.kindOf(1), NoAnswer);
    // Kinds out of range stand as no line; masters the standing leaves out have none.
    rules.putStanding({0, KindCount + 1, Music});
    // Position decides the master: the first two entries are dropped as out of range, and the
    // third belongs to master 3, at index 2.
    Standing expected(13, NoAnswer);
    expected[2] = Music;
    EXPECT_EQ(rules.standing(), expected);
}

TEST_F(Exercise2Rules, AShortStandingIsIncompleteAndItsMissingMastersWrong)
{
    const Standing key = rules.key();
    // The key without its last entry, so the twelve masters present are right and only the absence
    // of master 13 can make the standing incomplete.
    const Standing twelve(key.begin(), key.end() - 1);
    EXPECT_FALSE(rules.complete(twelve));
    EXPECT_EQ(wrongMasters(rules.judge(twelve)), std::vector<int>{13});
}

}  // namespace
}  // namespace sonorix
