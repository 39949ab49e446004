// The list exercises are judged by the entry each list shows when "ПРИНЯТЬ"
// is pressed, handed to the rules as a standing: nothing of how the pupil
// got there counts.

#include "rules/ListRules.h"
#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sonorix {
namespace {

const ListTables& listTables(int number)
{
    return test::foundOrThrow(test::listTables(number), number, WayOfAnswering::Lists);
}

struct ListCase {
    int number;
    std::vector<int> key;  // what "Показать ответы" shows, written out independently of the tables
    std::vector<int> groupStarts;  // the first list of each group, where the lists share their right entries
    bool entryOncePerGroup;
};

const ListCase WrittenKeys[] = {
    {4, {0, 2, 3, 6, 4, 5, 1}, {}, false},
    {6, {4, 10, 15, 18, 2, 6, 7, 8, 12, 13, 17, 0, 3, 11, 14, 1, 5, 9, 16}, {0, 4, 11, 15}, true},
    {9, {5, 2, 0, 6, 1, 3, 4}, {}, false},
    {11, {1, 3, 5, 0, 2, 4, 8, 12, 9, 6, 7, 10, 15, 11, 13, 14}, {}, false},
    {12, {0, 4, 5, 8, 10, 15, 17, 19, 23, 1, 2, 6, 13, 14, 18, 20, 21, 22, 3, 7, 9, 11, 12, 16}, {0, 9, 18}, false},
};

// Every list exercise in the catalogue that has its key written above (the
// test after this checks that each has).
std::vector<ListCase> everyListExercise()
{
    std::vector<ListCase> cases;
    for (int n : test::exercisesAnswered(WayOfAnswering::Lists)) {
        const auto written = std::ranges::find(WrittenKeys, n, &ListCase::number);
        if (written != std::end(WrittenKeys))
            cases.push_back(*written);
    }
    return cases;
}

TEST(ListRules, EveryListExerciseHasItsKeyWrittenOutHere)
{
    for (int n : test::exercisesAnswered(WayOfAnswering::Lists))
        EXPECT_NE(std::ranges::find(WrittenKeys, n, &ListCase::number), std::end(WrittenKeys))
            << "exercise " << n << " has no key written out in the list rules test";
}

void PrintTo(const ListCase& c, std::ostream* out) { *out << "exercise " << c.number; }

std::string nameOf(const ::testing::TestParamInfo<ListCase>& info)
{
    return "Exercise" + std::to_string(info.param.number);
}

std::vector<int> wrongLists(const Verdicts& verdicts)
{
    std::vector<int> wrong;
    for (std::size_t i = 0; i < verdicts.right.size(); ++i)
        if (!verdicts.right[i])
            wrong.push_back(int(i));
    return wrong;
}

class EveryListExercise : public ::testing::TestWithParam<ListCase> {
protected:
    const ListCase& c = GetParam();
    const ListTables& tables = listTables(c.number);
    ListRules rules{tables.exercise};
    int lists() const { return itemTotal(c.number); }
    int entries() const { return tables.exercise.entryCount; }
    Standing key() const { return Standing(c.key.begin(), c.key.end()); }
    bool grouped() const { return !c.groupStarts.empty(); }
    // The list an entry credits when every list shows it: the one it is the
    // key of, or in a group the group's first list.
    int creditedList(int entry) const
    {
        const int keyed = int(std::ranges::find(c.key, entry) - c.key.begin());
        int credited = keyed;
        for (int start : c.groupStarts)
            if (start <= keyed)
                credited = start;
        return credited;
    }
};

TEST_P(EveryListExercise, HasOneListPerItemEachOfferingEveryEntry)
{
    EXPECT_EQ(rules.listCount(), lists());
    ASSERT_EQ(tables.lists.size(), std::size_t(lists()));
    for (const ListSpec& list : tables.lists)
        EXPECT_EQ(list.entries.size(), std::size_t(entries())) << list.control;
    EXPECT_EQ(tables.exercise.entryOncePerGroup, c.entryOncePerGroup);
    std::vector<int> starts;
    for (const AnswerGroup& group : tables.exercise.groups)
        starts.push_back(group.firstList);
    EXPECT_EQ(starts, c.groupStarts);
}

TEST_P(EveryListExercise, TheKeyIsCompleteAndRightInEveryList)
{
    EXPECT_EQ(rules.key(), key());
    EXPECT_TRUE(rules.complete(key()));
    const Verdicts verdicts = rules.judge(key());
    EXPECT_EQ(verdicts.total(), lists());
    EXPECT_EQ(verdicts.correct(), lists());
}

TEST_P(EveryListExercise, AListShowingNothingLeavesTheAttemptIncomplete)
{
    EXPECT_FALSE(rules.complete(Standing(std::size_t(lists()), NoEntry)));
    EXPECT_EQ(rules.judge(Standing(std::size_t(lists()), NoEntry)).correct(), 0);
    for (int list : {0, lists() - 1}) {
        SCOPED_TRACE(testing::Message() << "list " << list + 1 << " empty");
        Standing shown = key();
        shown[std::size_t(list)] = NoEntry;
        EXPECT_FALSE(rules.complete(shown));
        EXPECT_EQ(wrongLists(rules.judge(shown)), std::vector<int>{list}) << "the others are judged as they stand";
    }
    // A standing that stops short, or shows an entry no list offers.
    EXPECT_FALSE(rules.complete(Standing(c.key.begin(), c.key.end() - 1)));
    EXPECT_EQ(rules.judge(Standing(c.key.begin(), c.key.end() - 1)).correct(), lists() - 1);
    Standing stray = key();
    stray[0] = entries();
    EXPECT_FALSE(rules.complete(stray));
    EXPECT_FALSE(rules.judge(stray).right[0]);
}

// Holding ↓ or ↑ walks a list over every entry to the last or the first:
// however many lists are walked so, only what each shows at the end counts,
// and each entry is right in one list at most.
TEST_P(EveryListExercise, EveryListShowingOneEntryIsRightInOneListOnly)
{
    for (int entry = 0; entry < entries(); ++entry) {
        SCOPED_TRACE(testing::Message() << "every list showing entry " << entry);
        const Standing shown(std::size_t(lists()), entry);
        const Verdicts verdicts = rules.judge(shown);
        EXPECT_EQ(verdicts.correct(), 1);
        EXPECT_TRUE(verdicts.right[std::size_t(creditedList(entry))]);
        EXPECT_EQ(rules.complete(shown), !c.entryOncePerGroup);
    }
}

TEST_P(EveryListExercise, AListChangedFromRightToWrongIsWrong)
{
    // The last list's right entry, which in the grouped exercises belongs to another group than list 1's.
    Standing shown = key();
    shown[0] = c.key.back();
    EXPECT_TRUE(rules.complete(shown)) << "an entry shown twice, but not in one group";
    EXPECT_EQ(wrongLists(rules.judge(shown)), std::vector<int>{0});
}

TEST_P(EveryListExercise, TwoListsSwappedAreRightOnlyWhereTheyShareTheirEntries)
{
    Standing shown = key();
    std::swap(shown[0], shown[1]);
    EXPECT_TRUE(rules.complete(shown));
    const std::vector<int> wrong = grouped() ? std::vector<int>{} : std::vector<int>{0, 1};
    EXPECT_EQ(wrongLists(rules.judge(shown)), wrong);
}

INSTANTIATE_TEST_SUITE_P(Lists, EveryListExercise, ::testing::ValuesIn(everyListExercise()), nameOf);

// Named answers of the pupils the complaints came from: what stands, the
// lists judged wrong, and whether "ПРИНЯТЬ" asks the exercise's question.
TEST(ListRules, WhatStandsDecidesTheVerdictAndTheCompleteness)
{
    using Shown = std::vector<std::pair<int, int>>;  // list, entry, over the key
    const struct {
        const char* what;
        const ListExercise* exercise;
        bool overNothing;  // the lists not named show nothing, not the key
        Shown shown;
        std::vector<int> wrong;
        bool complete;
    } cases[] = {
        {"exercise 9, every list showing Лад",
         &means_of_expression::Exercise,
         true,
         {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}},
         {0, 1, 2, 4, 5, 6},
         true},
        {"exercise 9, only the first list answered",
         &means_of_expression::Exercise,
         true,
         {{0, 5}},
         {1, 2, 3, 4, 5, 6},
         false},
        {"exercise 11, the first list wheeled off its right entry",
         &musical_terms::Exercise,
         false,
         {{0, 4}},
         {0},
         true},
        {"exercise 6, the strings in another order",
         &symphony_orchestra::Exercise,
         false,
         {{0, 18}, {1, 4}, {2, 10}, {3, 15}},
         {},
         true},
        {"exercise 6, арфа twice among the strings",
         &symphony_orchestra::Exercise,
         false,
         {{0, 10}, {1, 10}},
         {1},
         false},
        {"exercise 6, the strings walked on to скрипка, the next lists still right",
         &symphony_orchestra::Exercise,
         false,
         {{0, 18}, {3, 4}},
         {},
         true},
        {"exercise 6, труба among the woodwind and among the brass",
         &symphony_orchestra::Exercise,
         false,
         {{11, 1}},
         {11},
         true},
        {"exercise 12, Глинка twice in the 19th century", &russian_composers::Exercise, false, {{0, 4}}, {1}, true},
        {"exercise 12, Глинка in every list",
         &russian_composers::Exercise,
         true,
         {{0, 4},  {1, 4},  {2, 4},  {3, 4},  {4, 4},  {5, 4},  {6, 4},  {7, 4},  {8, 4},  {9, 4},  {10, 4}, {11, 4},
          {12, 4}, {13, 4}, {14, 4}, {15, 4}, {16, 4}, {17, 4}, {18, 4}, {19, 4}, {20, 4}, {21, 4}, {22, 4}, {23, 4}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ListRules rules(*c.exercise);
        Standing shown = c.overNothing ? Standing(std::size_t(rules.listCount()), NoEntry) : rules.key();
        for (auto [list, entry] : c.shown)
            shown[std::size_t(list)] = entry;
        EXPECT_EQ(wrongLists(rules.judge(shown)), c.wrong);
        EXPECT_EQ(rules.complete(shown), c.complete);
    }
}

// The exercises whose lists share their right entries by group.
std::vector<int> groupedListExercises()
{
    std::vector<int> numbers;
    for (int n : test::exercisesAnswered(WayOfAnswering::Lists))
        if (const ListTables* tables = test::listTables(n); tables && !tables->exercise.groups.empty())
            numbers.push_back(n);
    return numbers;
}

class GroupedLists : public ::testing::TestWithParam<int> {
protected:
    const ListExercise& exercise = listTables(GetParam()).exercise;
    ListRules rules{exercise};
    const AnswerGroup& group(int g) const { return exercise.groups[std::size_t(g)]; }
    int right(int g, int i) const { return group(g).rightEntries[std::size_t(i)]; }
};

TEST_P(GroupedLists, AnEntryShownTwiceInAGroupCreditsItsFirstListOnly)
{
    for (int g = 0; g < int(exercise.groups.size()); ++g) {
        SCOPED_TRACE(testing::Message() << "group " << g + 1);
        const int first = group(g).firstList, last = first + group(g).listCount() - 1;
        Standing shown = rules.key();
        shown[std::size_t(last)] = right(g, 0);
        const Verdicts verdicts = rules.judge(shown);
        EXPECT_TRUE(verdicts.right[std::size_t(first)]);
        EXPECT_FALSE(verdicts.right[std::size_t(last)]);
        EXPECT_EQ(verdicts.correct(), rules.listCount() - 1);
        EXPECT_EQ(rules.complete(shown), !exercise.entryOncePerGroup);
        // The first list changed to the entry the last one gave up: both right again.
        shown[std::size_t(first)] = right(g, group(g).listCount() - 1);
        EXPECT_EQ(rules.judge(shown).correct(), rules.listCount());
        EXPECT_TRUE(rules.complete(shown));
    }
}

// Each group judged as it stands, whatever another group shows.
TEST_P(GroupedLists, AGroupShowingNothingLeavesTheOthersRight)
{
    Standing shown = rules.key();
    for (int list = group(0).firstList; list < group(0).firstList + group(0).listCount(); ++list)
        shown[std::size_t(list)] = NoEntry;
    EXPECT_FALSE(rules.complete(shown));
    EXPECT_EQ(rules.judge(shown).correct(), rules.listCount() - group(0).listCount());
}

INSTANTIATE_TEST_SUITE_P(Lists, GroupedLists, ::testing::ValuesIn(groupedListExercises()),
                         [](const auto& info) { return "Exercise" + std::to_string(info.param); });

// An entry shown in a list of another group: not credited there, and still
// right in a list of its own group.
TEST(ListsOfAnotherGroup, NeitherCreditNorUseUpAnEntry)
{
    const struct {
        const char* what;
        const ListExercise* exercise;
        int list;  // zero-based
        int entry;
        int ownList;  // a list of the entry's own group
    } cases[] = {
        {"скрипка among the percussion", &symphony_orchestra::Exercise, 4, 18, 0},
        {"труба among the woodwind", &symphony_orchestra::Exercise, 11, 1, 15},
        {"Стравинский in the 19th century", &russian_composers::Exercise, 0, 6, 9},
        {"Танеев in the 20th century", &russian_composers::Exercise, 9, 5, 0},
        {"Бах in the 19th century", &russian_composers::Exercise, 0, 3, 18},
        {"Мусоргский among the others", &russian_composers::Exercise, 18, 23, 8},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.what);
        const ListRules rules(*p.exercise);
        Standing shown(std::size_t(rules.listCount()), NoEntry);
        shown[std::size_t(p.list)] = p.entry;
        shown[std::size_t(p.ownList)] = p.entry;
        const Verdicts verdicts = rules.judge(shown);
        EXPECT_FALSE(verdicts.right[std::size_t(p.list)]);
        EXPECT_TRUE(verdicts.right[std::size_t(p.ownList)]);
        EXPECT_EQ(verdicts.correct(), 1);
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
        {"Чайковский П.И.", Century19},
        {"Щедрин Р.К.", Century20},
        {"Пахмутова А.Н.", Century20},
        {"Бах И.С.", Others},
        {"Глинка М.И.", Century19},
        {"Танеев С.И.", Century19},
        {"Стравинский И.Ф.", Century20},
        {"Моцарт В.А.", Others},
        {"Даргомыжский А.С.", Century19},
        {"Шуберт Ф.", Others},
        {"Рубинштейн А.Г.", Century19},
        {"Шопен Ф.", Others},
        {"Равель М.", Others},
        {"Дунаевский И.О.", Century20},
        {"Скрябин А.Н.", Century20},
        {"Римский-Корсаков Н.А.", Century19},
        {"Лист Ф.", Others},
        {"Бородин А.П.", Century19},
        {"Прокофьев С.С.", Century20},
        {"Балакирев М.А.", Century19},
        {"Шостакович Д.Д.", Century20},
        {"Свиридов Г.В.", Century20},
        {"Рахманинов С.В.", Century20},
        {"Мусоргский М.П.", Century19},
    };
    const int firstList[] = {0, 9, 18};
    const int listCount[] = {9, 9, 6};
    const ListRules rules(russian_composers::Exercise);
    int inColumn[3] = {};
    for (std::size_t entry = 0; entry < std::size(key); ++entry) {
        const auto& row = key[entry];
        std::string_view shown = russian_composers::Entries[entry];
        while (shown.ends_with(' '))
            shown.remove_suffix(1);
        ASSERT_EQ(shown, row.composer) << "entry " << entry;
        ++inColumn[row.column];
        // Right in the first list of its own column, in no list of the others.
        for (int column = 0; column < 3; ++column) {
            Standing standing(24, NoEntry);
            standing[std::size_t(firstList[column])] = int(entry);
            EXPECT_EQ(rules.judge(standing).right[std::size_t(firstList[column])], column == row.column)
                << row.composer << " in column " << column;
        }
    }
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(inColumn[column], listCount[column]) << "each list of column " << column << " has its composer";
}

// Lists with one right entry each: an entry right elsewhere is wrong here.
TEST(ListsWithOwnAnswers, AreJudgedByTheirOwnEntryOnly)
{
    const struct {
        const char* what;
        const ListExercise* exercise;
        int list;
        int entry;
        bool right;
    } cases[] = {
        {"Баритон beside the male voice", &musical_terms::Exercise, 6, 8, true},
        {"Опера beside the sung play", &musical_terms::Exercise, 7, 12, true},
        {"Опера beside the male voice", &musical_terms::Exercise, 6, 12, false},
        {"Баритон beside the sung play", &musical_terms::Exercise, 7, 8, false},
        {"Мелодия beside its definition", &means_of_expression::Exercise, 0, 5, true},
        {"Ритм beside the melody's definition", &means_of_expression::Exercise, 0, 0, false},
        {"Левитан under the Golden autumn", &painters_and_works::Exercise, 0, 0, true},
        {"Левитан under the Trinity", &painters_and_works::Exercise, 4, 0, false},
    };
    for (const auto& c : cases) {
        const ListRules rules(*c.exercise);
        Standing shown(std::size_t(rules.listCount()), NoEntry);
        shown[std::size_t(c.list)] = c.entry;
        const Verdicts verdicts = rules.judge(shown);
        EXPECT_EQ(verdicts.right[std::size_t(c.list)], c.right) << c.what;
        EXPECT_EQ(verdicts.correct(), c.right ? 1 : 0) << c.what;
    }
}

}  // namespace
}  // namespace sonorix
