#include "rules/Acceptance.h"
#include "rules/ListRules.h"
#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sonorix {
namespace {

using test::listTables;

struct ListCase {
    int number;
    std::vector<int> key;  // what "Показать ответы" shows, written out independently of the tables
    bool pickOfNothingCounts;
};

const ListCase WrittenKeys[] = {
    {4, {0, 2, 3, 6, 4, 5, 1}, false},
    {6, {4, 10, 15, 18, 2, 6, 7, 8, 12, 13, 17, 0, 3, 11, 14, 1, 5, 9, 16}, true},
    {9, {5, 2, 0, 6, 1, 3, 4}, true},
    {11, {1, 3, 5, 0, 2, 4, 8, 12, 9, 6, 7, 10, 15, 11, 13, 14}, true},
    {12, {0, 4, 5, 8, 10, 15, 17, 19, 23, 1, 2, 6, 13, 14, 18, 20, 21, 22, 3, 7, 9, 11, 12, 16}, true},
};

// Every list exercise in the catalogue, with its key as written above.
std::vector<ListCase> everyListExercise()
{
    std::vector<ListCase> cases;
    for (int n : test::exercisesAnswered(WayOfAnswering::Lists)) {
        const auto written = std::ranges::find(WrittenKeys, n, &ListCase::number);
        if (written == std::end(WrittenKeys))
            test::noSuchTables(n, "has no key written out in the list rules test");
        cases.push_back(*written);
    }
    return cases;
}

void PrintTo(const ListCase& c, std::ostream* out) { *out << "exercise " << c.number; }

std::string nameOf(const ::testing::TestParamInfo<ListCase>& info)
{
    return "Exercise" + std::to_string(info.param.number);
}

class EveryListExercise : public ::testing::TestWithParam<ListCase> {
protected:
    const ListCase& c = GetParam();
    const test::ListTables& tables = listTables(c.number);
    ListUnitState shared;
    ListRules rules{tables.exercise, shared};
    int lists() const { return itemTotal(c.number); }
    // Two entries wrong in the first two lists: the answers of the last two lists,
    // which in the grouped exercises belong to another group.
    int wrong() const { return c.key[std::size_t(lists() - 1)]; }
    int otherWrong() const { return c.key[std::size_t(lists() - 2)]; }
};

TEST_P(EveryListExercise, HasOneListPerItemEachOfferingEveryEntry)
{
    EXPECT_EQ(rules.listCount(), lists());
    ASSERT_EQ(tables.lists.size(), std::size_t(lists()));
    for (const ListSpec& list : tables.lists)
        EXPECT_EQ(list.entries.size(), std::size_t(tables.exercise.entryCount)) << list.control;
}

TEST_P(EveryListExercise, TheKeyIsRightInEveryList)
{
    for (int k = 0; k < lists(); ++k)
        EXPECT_EQ(rules.answerEntry(k), c.key[std::size_t(k)]) << "list " << k + 1;
    for (int k = 0; k < lists(); ++k)
        rules.pick(k, rules.answerEntry(k));
    EXPECT_EQ(rules.correctCount(), lists());
    EXPECT_EQ(rules.answeredCount(), lists());
    EXPECT_TRUE(isComplete(c.number, rules.answeredCount()));
}

TEST_P(EveryListExercise, ARightPickThenAWrongOneStaysCredited)
{
    rules.pick(0, c.key[0]);
    rules.pick(0, wrong());
    EXPECT_TRUE(rules.itemRight(0));
    EXPECT_EQ(rules.correctCount(), 1);
    EXPECT_EQ(rules.answeredCount(), 2);
    // Right, other, right again: three picks, credited once.
    rules.pick(0, c.key[0]);
    EXPECT_EQ(rules.correctCount(), 1);
    EXPECT_EQ(rules.answeredCount(), 3);
}

TEST_P(EveryListExercise, WrongPicksCountButNeverCredit)
{
    for (int i = 0; i < 6; ++i)
        rules.pick(1, i % 2 ? wrong() : otherWrong());
    EXPECT_FALSE(rules.itemRight(1));
    EXPECT_EQ(rules.correctCount(), 0);
    EXPECT_EQ(rules.answeredCount(), 6);
}

TEST_P(EveryListExercise, ItemTotalPicksInOneListCompleteTheAttempt)
{
    for (int i = 0; i < lists() - 1; ++i)
        rules.pick(0, i % 2 ? c.key[0] : wrong());
    EXPECT_FALSE(isComplete(c.number, rules.answeredCount()));
    rules.pick(0, otherWrong());
    EXPECT_TRUE(isComplete(c.number, rules.answeredCount()));
    EXPECT_EQ(rules.correctCount(), 1) << "only the credited list counts, the empty ones do not";
}

TEST_P(EveryListExercise, TheCountWrapsAfter255Picks)
{
    for (int i = 0; i < 255; ++i)
        rules.pick(i % 2, i % 3 ? wrong() : otherWrong());
    EXPECT_EQ(rules.answeredCount(), 255);
    rules.pick(0, c.key[0]);
    EXPECT_EQ(rules.answeredCount(), 0);
    EXPECT_FALSE(isComplete(c.number, rules.answeredCount()));
    EXPECT_EQ(rules.correctCount(), 1);
}

TEST_P(EveryListExercise, AChangeToNothingCountsOnlyWhereTheExerciseSaysSo)
{
    rules.pick(0, NoEntry);
    EXPECT_EQ(rules.answeredCount(), c.pickOfNothingCounts ? 1 : 0);
    EXPECT_FALSE(rules.itemRight(0));
}

TEST_P(EveryListExercise, WindowsShareTheCountButNotTheMarks)
{
    rules.pick(0, c.key[0]);
    rules.pick(1, wrong());
    ListRules second(tables.exercise, shared);
    EXPECT_EQ(rules.answeredCount(), 0) << "a new window starts the count again";
    EXPECT_TRUE(rules.itemRight(0)) << "the old window keeps its marks";
    EXPECT_FALSE(second.itemRight(0));
    second.pick(0, c.key[0]);
    rules.pick(1, c.key[1]);
    EXPECT_EQ(second.answeredCount(), 2);
    EXPECT_EQ(rules.answeredCount(), 2);
    EXPECT_EQ(second.correctCount(), 1);
    EXPECT_EQ(rules.correctCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Lists, EveryListExercise, ::testing::ValuesIn(everyListExercise()), nameOf);

// The exercises whose lists share their right entries by group.
struct GroupCase {
    int number;
};

std::vector<GroupCase> groupedListExercises()
{
    std::vector<GroupCase> cases;
    for (int n : test::exercisesAnswered(WayOfAnswering::Lists))
        if (!listTables(n).exercise.groups.empty())
            cases.push_back({n});
    return cases;
}

void PrintTo(const GroupCase& c, std::ostream* out) { *out << "exercise " << c.number; }

class GroupedLists : public ::testing::TestWithParam<GroupCase> {
protected:
    const GroupCase& c = GetParam();
    const ListExercise& exercise = listTables(c.number).exercise;
    ListUnitState shared;
    ListRules rules{exercise, shared};
    const AnswerGroup& group(int g) const { return exercise.groups[std::size_t(g)]; }
    int right(int g, int i) const { return group(g).rightEntries[std::size_t(i)]; }
    int takenCount() const
    {
        int taken = 0;
        for (int e = 0; e < exercise.entryCount; ++e)
            taken += rules.entryTaken(e);
        return taken;
    }
};

TEST_P(GroupedLists, AnEntryCreditsOnlyTheFirstListOfItsGroup)
{
    const int first = group(0).firstList, second = first + 1;
    rules.pick(first, right(0, 0));
    rules.pick(second, right(0, 0));
    EXPECT_TRUE(rules.itemRight(first));
    EXPECT_FALSE(rules.itemRight(second));
    EXPECT_EQ(takenCount(), 1);
    // The other list can still be credited with an entry of its group nobody took.
    rules.pick(second, right(0, 1));
    EXPECT_TRUE(rules.itemRight(second));
    EXPECT_TRUE(rules.entryTaken(right(0, 1)));
    EXPECT_EQ(takenCount(), 2);
    EXPECT_EQ(rules.answeredCount(), 3);
}

TEST_P(GroupedLists, AListChangedToAnotherRightEntryTakesBoth)
{
    const AnswerGroup& g = group(0);
    rules.pick(g.firstList, right(0, 0));
    rules.pick(g.firstList, right(0, 1));
    EXPECT_TRUE(rules.entryTaken(right(0, 0)));
    EXPECT_TRUE(rules.entryTaken(right(0, 1)));
    // The group's other lists, given all its entries, can credit one list fewer.
    for (int i = 1; i < g.listCount(); ++i)
        rules.pick(g.firstList + i, right(0, i));
    rules.pick(g.firstList + 1, right(0, 0));
    EXPECT_EQ(rules.correctCount(), g.listCount() - 1);
    EXPECT_FALSE(rules.itemRight(g.firstList + 1));
}

TEST_P(GroupedLists, ANewWindowFreesEveryEntry)
{
    rules.pick(group(0).firstList, right(0, 0));
    ListRules second(exercise, shared);
    second.pick(group(0).firstList + 1, right(0, 0));
    EXPECT_TRUE(second.itemRight(group(0).firstList + 1));
    EXPECT_TRUE(rules.entryTaken(right(0, 0)));
}

INSTANTIATE_TEST_SUITE_P(Lists, GroupedLists,
                         ::testing::ValuesIn(groupedListExercises()),
                         [](const auto& info) { return "Exercise" + std::to_string(info.param.number); });

// An entry picked in a list of another group: not credited, and still free for its own group.
struct ForeignPick {
    const char* what;
    const ListExercise* exercise;
    int list;        // zero-based
    int entry;
    int ownList;     // a list of the entry's own group
};

const ForeignPick ForeignPicks[] = {
    {"скрипка among the percussion", &symphony_orchestra::Exercise, 4, 18, 0},
    {"труба among the woodwind", &symphony_orchestra::Exercise, 11, 1, 15},
    {"Стравинский in the 19th century", &russian_composers::Exercise, 0, 6, 9},
    {"Танеев in the 20th century", &russian_composers::Exercise, 9, 5, 0},
    {"Бах in the 19th century", &russian_composers::Exercise, 0, 3, 18},
    {"Мусоргский among the others", &russian_composers::Exercise, 18, 23, 8},
};

TEST(ListsOfAnotherGroup, NeitherCreditNorTakeAnEntry)
{
    for (const ForeignPick& p : ForeignPicks) {
        ListUnitState shared;
        ListRules rules(*p.exercise, shared);
        rules.pick(p.list, p.entry);
        EXPECT_FALSE(rules.itemRight(p.list)) << p.what;
        EXPECT_FALSE(rules.entryTaken(p.entry)) << p.what;
        rules.pick(p.ownList, p.entry);
        EXPECT_TRUE(rules.itemRight(p.ownList)) << p.what;
        EXPECT_EQ(rules.answeredCount(), 2) << p.what;
    }
}

// Exercise 12's key, composer by composer, written out from their dates
// rather than from the tables.
TEST(RussianComposers, EachComposerBelongsToOneColumn)
{
    enum Column { Century19, Century20, Others };
    const struct {
        std::string_view composer;
        Column column;
    } key[] = {
        {"Чайковский П.И.", Century19},   {"Щедрин Р.К.", Century20},      {"Пахмутова А.Н.", Century20},
        {"Бах И.С.", Others},             {"Глинка М.И.", Century19},      {"Танеев С.И.", Century19},
        {"Стравинский И.Ф.", Century20},  {"Моцарт В.А.", Others},         {"Даргомыжский А.С.", Century19},
        {"Шуберт Ф.", Others},            {"Рубинштейн А.Г.", Century19},  {"Шопен Ф.", Others},
        {"Равель М.", Others},            {"Дунаевский И.О.", Century20},  {"Скрябин А.Н.", Century20},
        {"Римский-Корсаков Н.А.", Century19}, {"Лист Ф.", Others},         {"Бородин А.П.", Century19},
        {"Прокофьев С.С.", Century20},    {"Балакирев М.А.", Century19},   {"Шостакович Д.Д.", Century20},
        {"Свиридов Г.В.", Century20},     {"Рахманинов С.В.", Century20},  {"Мусоргский М.П.", Century19},
    };
    const int firstList[] = {0, 9, 18};
    const int listCount[] = {9, 9, 6};
    int inColumn[3] = {};
    for (std::size_t entry = 0; entry < std::size(key); ++entry) {
        const auto& row = key[entry];
        std::string_view shown = russian_composers::Entries[entry];
        while (shown.ends_with(' '))
            shown.remove_suffix(1);
        ASSERT_EQ(shown, row.composer) << "entry " << entry;
        ++inColumn[row.column];
        // Credited in the first list of its own column, in no list of the others.
        for (int column = 0; column < 3; ++column) {
            ListUnitState shared;
            ListRules rules(russian_composers::Exercise, shared);
            rules.pick(firstList[column], int(entry));
            EXPECT_EQ(rules.itemRight(firstList[column]), column == row.column) << row.composer << " in column " << column;
        }
    }
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(inColumn[column], listCount[column]) << "each list of column " << column << " has its composer";
}

// Lists with one right entry each: an entry right elsewhere is wrong here.
TEST(ListsWithOwnAnswers, AreJudgedByTheirOwnEntryOnly)
{
    struct Case {
        const char* what;
        const ListExercise* exercise;
        int list;
        int entry;
        bool right;
    };
    const Case cases[] = {
        {"Баритон beside the male voice", &musical_terms::Exercise, 6, 8, true},
        {"Опера beside the sung play", &musical_terms::Exercise, 7, 12, true},
        {"Опера beside the male voice", &musical_terms::Exercise, 6, 12, false},
        {"Баритон beside the sung play", &musical_terms::Exercise, 7, 8, false},
        {"Мелодия beside its definition", &means_of_expression::Exercise, 0, 5, true},
        {"Ритм beside the melody's definition", &means_of_expression::Exercise, 0, 0, false},
        {"Левитан under the Golden autumn", &painters_and_works::Exercise, 0, 0, true},
        {"Левитан under the Trinity", &painters_and_works::Exercise, 4, 0, false},
    };
    for (const Case& c : cases) {
        ListUnitState shared;
        ListRules rules(*c.exercise, shared);
        rules.pick(c.list, c.entry);
        EXPECT_EQ(rules.itemRight(c.list), c.right) << c.what;
        EXPECT_EQ(rules.correctCount(), c.right ? 1 : 0) << c.what;
    }
}

}  // namespace
}  // namespace sonorix
