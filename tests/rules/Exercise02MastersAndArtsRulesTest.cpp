#include "rules/Acceptance.h"
#include "exercises/links/Exercise02MastersAndArts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace sonorix {

// Readable failures: found by argument lookup, so beside the types.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << "(" << line.startX << ", " << line.startY << ") -> (" << line.endX << ", " << line.endY << ")";
}
void PrintTo(const Stroke& stroke, std::ostream* out)
{
    PrintTo(stroke.line, out);
    *out << " colour " << static_cast<int>(stroke.pen.colour) << " width " << stroke.pen.width;
}

namespace {

using namespace masters_and_arts;

constexpr Pen Black{NamedColour::Black, 3};
constexpr Pen GreenPen{NamedColour::Green, 3};
constexpr Pen RedPen{NamedColour::Red, 3};
constexpr Pen BackgroundPen{NamedColour::Window, 3};

// The right kind of each master, by master number 1 .. 13.
constexpr int RightKind[14] = {0,     Music,    Literature, Literature, Music, Literature, Painting,
                               Painting, Painting, Music,   Painting,   Cinema, Architecture, Architecture};

// start y → end y of each master's line to kinds 1 .. 5, by master number.
struct Ends {
    int startY;
    int endY;
};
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

Line expectedLine(int master, int kind)
{
    const Ends ends = LineEnds[master][kind - 1];
    const int startX = master == 13 && kind == Literature ? 225 : 226;
    return Line{startX, ends.startY, 479, ends.endY};
}

Line rightLine(int master) { return expectedLine(master, RightKind[master]); }

int wrongKind(int master) { return RightKind[master] % KindCount + 1; }

struct Exercise2Rules : ::testing::Test {
    LinkRules rules{Exercise};

    void link(std::initializer_list<int> masters, int kind)
    {
        for (int master : masters)
            rules.chooseMaster(master);
        rules.linkTo(kind);
    }

    // Every master linked, each to its right kind unless listed as wrong.
    void linkAll(std::initializer_list<int> wrong = {})
    {
        for (int master = 1; master <= 13; ++master) {
            const bool isWrong = std::find(wrong.begin(), wrong.end(), master) != wrong.end();
            link({master}, isWrong ? wrongKind(master) : RightKind[master]);
        }
    }

    std::vector<Stroke> strokes() const { return {rules.strokes().begin(), rules.strokes().end()}; }
};

TEST(Exercise2LineTable, EachMasterToEachKindDrawsAndStoresItsLine)
{
    for (int master = 1; master <= 13; ++master) {
        for (int kind = 1; kind <= KindCount; ++kind) {
            SCOPED_TRACE(testing::Message() << "master " << master << ", kind " << kind);
            LinkRules rules(Exercise);
            rules.chooseMaster(master);
            rules.linkTo(kind);
            const Line expected = expectedLine(master, kind);
            EXPECT_EQ(rules.linkLine(master), expected);
            EXPECT_EQ(std::vector<Stroke>(rules.strokes().begin(), rules.strokes().end()),
                      (std::vector<Stroke>{{expected, Black}}));
            const bool right = kind == RightKind[master];
            EXPECT_EQ(rules.right(master), right);
            EXPECT_EQ(rules.correctCount(), right ? 1 : 0);
            EXPECT_EQ(rules.answeredCount(), 1);
            EXPECT_TRUE(rules.linked(master));
        }
    }
}

TEST_F(Exercise2Rules, PendingMastersLinkTogetherInScreenOrder)
{
    link({13, 3, 12, 5}, Literature);
    // Screen rows: 12 first, then 3, 5, and 13 at the bottom.
    EXPECT_EQ(strokes(), (std::vector<Stroke>{{expectedLine(12, Literature), Black},
                                              {expectedLine(3, Literature), Black},
                                              {expectedLine(5, Literature), Black},
                                              {expectedLine(13, Literature), Black}}));
    EXPECT_EQ(rules.answeredCount(), 4);
    EXPECT_EQ(rules.correctCount(), 2);
    EXPECT_TRUE(rules.right(3));
    EXPECT_TRUE(rules.right(5));
    EXPECT_FALSE(rules.right(12));
    for (int master : {3, 5, 12, 13}) {
        EXPECT_FALSE(rules.pending(master));
        EXPECT_TRUE(rules.linked(master));
    }
}

TEST_F(Exercise2Rules, ChoosingAnotherMasterKeepsTheFirstPending)
{
    rules.chooseMaster(1);
    rules.chooseMaster(2);
    rules.chooseMaster(2);  // twice is still once
    EXPECT_TRUE(rules.pending(1));
    EXPECT_TRUE(rules.pending(2));
    rules.linkTo(Music);
    EXPECT_EQ(rules.answeredCount(), 2);
    EXPECT_TRUE(rules.right(1));
    EXPECT_FALSE(rules.right(2));
}

TEST_F(Exercise2Rules, AKindWithNothingPendingDoesNothing)
{
    for (int kind = 1; kind <= KindCount; ++kind)
        rules.linkTo(kind);
    EXPECT_TRUE(rules.strokes().empty());
    EXPECT_EQ(rules.answeredCount(), 0);
    // The kind click that linked a master has used it up.
    link({4}, Music);
    rules.linkTo(Literature);
    EXPECT_EQ(rules.answeredCount(), 1);
    EXPECT_EQ(rules.linkLine(4), expectedLine(4, Music));
}

TEST_F(Exercise2Rules, ALinkedMasterIgnoresClicks)
{
    link({2}, Architecture);
    const std::vector<Stroke> before = strokes();
    rules.chooseMaster(2);
    EXPECT_FALSE(rules.pending(2));
    rules.linkTo(Literature);
    EXPECT_EQ(rules.linkLine(2), expectedLine(2, Architecture));
    EXPECT_FALSE(rules.right(2)) << "a link cannot be corrected";
    EXPECT_EQ(rules.answeredCount(), 1);
    EXPECT_EQ(strokes(), before);
}

TEST_F(Exercise2Rules, OnlyAllThirteenLinksAreComplete)
{
    struct Case {
        const char* what;
        std::vector<int> masters;  // each linked to its right kind
        std::vector<int> wrong;    // each linked to another kind
        bool complete;
        int correct;
    };
    const Case cases[] = {
        {"twelve links", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, false, 12},
        {"thirteen right", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, true, 13},
        {"thirteen wrong", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true, 0},
        {"nine right, four wrong", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13}, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRules attempt(Exercise);
        for (int master : c.masters) {
            attempt.chooseMaster(master);
            attempt.linkTo(RightKind[master]);
        }
        for (int master : c.wrong) {
            attempt.chooseMaster(master);
            attempt.linkTo(wrongKind(master));
        }
        EXPECT_EQ(isComplete(Number, attempt.answeredCount()), c.complete);
        EXPECT_EQ(attempt.correctCount(), c.correct);
    }
}

TEST_F(Exercise2Rules, RepaintRedrawsTheStoredLinesInThePensColour)
{
    link({6}, Cinema);
    link({1}, Music);
    rules.repaint(false);
    // Master order, not the order of linking; unlinked masters have no line.
    EXPECT_EQ(strokes(), (std::vector<Stroke>{{expectedLine(1, Music), Black}, {expectedLine(6, Cinema), Black}}));
    rules.repaint(false);
    EXPECT_EQ(strokes().size(), 2u) << "a repaint starts from a clean window";
}

TEST_F(Exercise2Rules, ColouringRepaintLeavesThePenInMaster13sColour)
{
    link({1}, Music);     // right
    link({5}, Painting);  // wrong
    rules.repaint(true);
    EXPECT_EQ(strokes(), (std::vector<Stroke>{{expectedLine(1, Music), GreenPen}, {expectedLine(5, Painting), RedPen}}));
    // Master 13 has no link, so no right flag: the pen ends red, and the
    // next link is drawn red whatever its answer.
    EXPECT_EQ(rules.pen(), RedPen);
    link({2}, Literature);
    EXPECT_EQ(strokes().back(), (Stroke{expectedLine(2, Literature), RedPen}));
    // With errors no longer shown every line takes that colour.
    rules.repaint(false);
    for (const Stroke& stroke : strokes())
        EXPECT_EQ(stroke.pen, RedPen);

    link({13}, Architecture);
    rules.repaint(true);
    EXPECT_EQ(rules.pen(), GreenPen);
}

TEST_F(Exercise2Rules, ShowErrorsColoursEveryStoredLineOverWhatIsThere)
{
    link({1}, Literature);      // wrong
    link({13}, Architecture);   // right
    rules.showErrors();
    // The empty lines of masters 2 .. 12 are drawn too, as points at the origin.
    const std::vector<Stroke> shown{
        {expectedLine(1, Literature), RedPen}, {Line{}, RedPen}, {expectedLine(13, Architecture), GreenPen}};
    EXPECT_EQ(strokes(), shown);
    EXPECT_EQ(rules.pen(), GreenPen);
    rules.showErrors();
    EXPECT_EQ(strokes(), shown) << "showing errors again draws over the same strokes";
    EXPECT_EQ(rules.answeredCount(), 2);
    EXPECT_EQ(rules.correctCount(), 1);
}

TEST_F(Exercise2Rules, ShowAnswersPaintsOutThePupilsLinesAndStoresTheRightOnes)
{
    linkAll({2, 7, 12});
    rules.showAnswers();
    const std::vector<Stroke> drawn = strokes();
    auto has = [&](const Stroke& stroke) { return std::find(drawn.begin(), drawn.end(), stroke) != drawn.end(); };
    for (int master = 1; master <= 13; ++master) {
        SCOPED_TRACE(master);
        EXPECT_EQ(rules.linkLine(master), rightLine(master));
        EXPECT_TRUE(has({rightLine(master), Black}));
    }
    for (int master : {2, 7, 12})
        EXPECT_TRUE(has({expectedLine(master, wrongKind(master)), BackgroundPen}));
    EXPECT_EQ(rules.pen(), Black);
    // The attempt itself is untouched.
    EXPECT_EQ(rules.answeredCount(), 13);
    EXPECT_EQ(rules.correctCount(), 10);
    EXPECT_FALSE(rules.right(2));

    rules.repaint(false);
    std::vector<Stroke> expected;
    for (int master = 1; master <= 13; ++master)
        expected.push_back({rightLine(master), Black});
    EXPECT_EQ(strokes(), expected);

    // Errors shown afterwards colour the right lines by the pupil's own answers.
    rules.showErrors();
    for (int master = 1; master <= 13; ++master) {
        const bool pupilWrong = master == 2 || master == 7 || master == 12;
        EXPECT_EQ(strokes()[std::size_t(master - 1)], (Stroke{rightLine(master), pupilWrong ? RedPen : GreenPen}));
    }
}

TEST_F(Exercise2Rules, ShowAnswersWithoutLinksStoresLinesThatNoRepaintDraws)
{
    rules.showAnswers();
    for (int master = 1; master <= 13; ++master) {
        EXPECT_EQ(rules.linkLine(master), rightLine(master));
        EXPECT_FALSE(rules.linked(master));
    }
    EXPECT_EQ(rules.strokes().back(), (Stroke{rightLine(13), Black}));
    EXPECT_EQ(rules.answeredCount(), 0);
    for (bool errorsShown : {false, true}) {
        rules.repaint(errorsShown);
        EXPECT_TRUE(rules.strokes().empty());
        EXPECT_EQ(rules.pen(), Black);
    }
    // The pupil can still link every master; the first link replaces a stored answer.
    link({3}, Cinema);
    EXPECT_EQ(rules.linkLine(3), expectedLine(3, Cinema));
    EXPECT_EQ(rules.answeredCount(), 1);
}

}  // namespace
}  // namespace sonorix
