/*
 * Describes the exercise as compile-time tables, which a generic list window and the list rules
 * can work from. A list's position in the table of lists is its index everywhere: the answer
 * groups refer to lists by it, while the key refers to composers by their position among the
 * entries. The descriptor at the end gathers the texts, sizes, window factory and tables in one
 * constant.
 */
#pragma once
// Exercise 12, Russian composers: three columns of lists, every list offering
// the same 24 composers; each column takes its own composers in any order,
// each once. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/ListRules.h"

#include <array>

namespace sonorix::russian_composers {

constexpr int Number = 12;
constexpr Size Client{719, 362};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ РУССКИХ КОМПОЗИТОРОВ:";
// Both buttons sit under the third column, which has six lists against nine in the others: its
// last list starts at y 230, while this button starts at 279 and the next ends at 309 + 25 = 334,
// within the client height of 362.
constexpr Place BackButton{515, 279, 180, 25};
constexpr Place AcceptButton{515, 309, 180, 25};

// The first eight names end with a space, as the pupils have always seen them;
// some lists write Пахмутова without it (below).
inline constexpr std::array<std::string_view, 24> Entries{
    "Чайковский П.И. ",      "Щедрин Р.К. ",      "Пахмутова А.Н. ", "Бах И.С. ",         "Глинка М.И. ",
    "Танеев С.И. ",          "Стравинский И.Ф. ", "Моцарт В.А. ",    "Даргомыжский А.С.", "Шуберт Ф.",
    "Рубинштейн А.Г.",       "Шопен Ф.",          "Равель М.",       "Дунаевский И.О.",   "Скрябин А.Н.",
    "Римский-Корсаков Н.А.", "Лист Ф.",           "Бородин А.П.",    "Прокофьев С.С.",    "Балакирев М.А.",
    "Шостакович Д.Д.",       "Свиридов Г.В.",     "Рахманинов С.В.", "Мусоргский М.П."};
// Must keep the order and length of Entries, since one key of indices serves lists with either
// spelling. Only the text at index 2 differs, so choosing 2 means the same composer in both.
inline constexpr std::array<std::string_view, 24> EntriesPakhmutovaUnspaced{
    "Чайковский П.И. ",      "Щедрин Р.К. ",      "Пахмутова А.Н.",  "Бах И.С. ",         "Глинка М.И. ",
    "Танеев С.И. ",          "Стравинский И.Ф. ", "Моцарт В.А. ",    "Даргомыжский А.С.", "Шуберт Ф.",
    "Рубинштейн А.Г.",       "Шопен Ф.",          "Равель М.",       "Дунаевский И.О.",   "Скрябин А.Н.",
    "Римский-Корсаков Н.А.", "Лист Ф.",           "Бородин А.П.",    "Прокофьев С.С.",    "Балакирев М.А.",
    "Шостакович Д.Д.",       "Свиридов Г.В.",     "Рахманинов С.В.", "Мусоргский М.П."};

// Column headings, in the desktop colour.
inline constexpr std::array<LabelSpec, 3> ColumnHeadings{{
    {"Heading1", "XIX ВЕК", {75, 44, 62, 24}},
    {"Heading2", "XX ВЕК", {326, 44, 62, 24}},
    {"Heading3", "ДРУГИЕ", {574, 44, 75, 24}},
}};

// The order matters more than the positions: indices 0 to 8 are the left column, 9 to 17 the
// middle and 18 to 23 the right, and Columns relies on these starts. List10, for example, is index
// 9. Moving a row to another column's range changes which composers are right for it.
inline constexpr std::array<ListSpec, 24> Lists{{
    {"List1", {10, 80}, Entries},
    {"List2", {10, 110}, Entries},
    {"List3", {10, 140}, Entries},
    {"List4", {10, 170}, Entries},
    {"List5", {10, 200}, EntriesPakhmutovaUnspaced},
    {"List6", {10, 230}, Entries},
    {"List7", {11, 259}, EntriesPakhmutovaUnspaced},
    {"List8", {10, 289}, EntriesPakhmutovaUnspaced},
    {"List9", {10, 320}, Entries},
    {"List10", {260, 80}, EntriesPakhmutovaUnspaced},
    {"List11", {260, 110}, EntriesPakhmutovaUnspaced},
    {"List12", {260, 140}, Entries},
    {"List13", {259, 169}, Entries},
    {"List14", {260, 200}, Entries},
    {"List15", {260, 230}, EntriesPakhmutovaUnspaced},
    {"List16", {259, 260}, EntriesPakhmutovaUnspaced},
    {"List17", {260, 290}, Entries},
    {"List18", {260, 320}, EntriesPakhmutovaUnspaced},
    {"List19", {510, 80}, EntriesPakhmutovaUnspaced},
    {"List20", {510, 110}, EntriesPakhmutovaUnspaced},
    {"List21", {510, 140}, EntriesPakhmutovaUnspaced},
    {"List22", {510, 170}, Entries},
    {"List23", {510, 200}, EntriesPakhmutovaUnspaced},
    {"List24", {510, 230}, EntriesPakhmutovaUnspaced},
}};

// The key: each column's composers, in index order. Танеев (1856-1915) is of
// the 19th century, Стравинский (1882-1971) of the 20th.
inline constexpr std::array<int, 9> Century19{0, 4, 5, 8, 10, 15, 17, 19, 23};
// The three key arrays together use each index from 0 to 23 once, so every composer belongs to
// exactly one column; an index moved between them must leave its old array.
inline constexpr std::array<int, 9> Century20{1, 2, 6, 13, 14, 18, 20, 21, 22};
inline constexpr std::array<int, 6> Others{3, 7, 9, 11, 12, 16};
// Each group pairs the index of its first list with the entries right for that column. The starts
// follow from the sizes: 0 + 9 = 9, 9 + 9 = 18, and 18 + 6 = 24, the number of lists. So entry 13
// is right in any one of List10 to List18, not in a fixed one.
inline constexpr std::array<AnswerGroup, 3> Columns{{{0, Century19}, {9, Century20}, {18, Others}}};

// No list has a single right entry here, so rightEntries stays empty and the groups carry the key;
// exercise 11 does the reverse.
inline constexpr ListExercise Exercise{.entryCount = int(Entries.size()), .rightEntries = {}, .groups = Columns};

// Declared ahead of Descriptor, whose initialiser takes this function's address.
ExerciseWindow* createWindow(ExerciseHost& host);

// A named constant with static storage, so that Descriptor can hold its address in a constant
// expression.
inline constexpr ListTables Tables{Lists, Exercise};

// The answer count comes from the number of lists, 24, and follows the table if it changes.
inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 12.   Русские композиторы.", WayOfAnswering::Lists, int(Lists.size()),
              "Вы указали не всех композиторов! Хотите вернуться и указать их?"},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .lists = &Tables,
};

}  // namespace sonorix::russian_composers
