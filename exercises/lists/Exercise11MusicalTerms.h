#pragma once
// Exercise 11, musical terms: sixteen definitions, each with a list of terms
// beside it. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/ListRules.h"

#include <array>

namespace sonorix::musical_terms {

constexpr int Number = 11;
constexpr Size Client{1049, 530};
constexpr const char* Heading = "СОПОСТАВЬТЕ МУЗЫКАЛЬНЫЕ ТЕРМИНЫ ИХ ОПРЕДЕЛЕНИЯМ:";
constexpr Place BackButton{671, 495, 180, 25};
constexpr Place AcceptButton{859, 494, 180, 25};

inline constexpr std::array<std::string_view, 16> Entries{
    "А капелла", "Аккорд",  "Ансамбль",      "Трио",    "Квинтет", "Ария",    "Септет",    "Балет",
    "Баритон",   "Дирижёр", "Импрессионизм", "Кантата", "Опера",   "Капелла", "Полифония", "Увертюра"};

inline constexpr std::array<ListSpec, 16> Lists{{
    {"List1", {10, 39}, Entries},
    {"List2", {10, 70}, Entries},
    {"List3", {10, 100}, Entries},
    {"List4", {10, 130}, Entries},
    {"List5", {10, 160}, Entries},
    {"List6", {10, 190}, Entries},
    {"List7", {10, 220}, Entries},
    {"List8", {10, 250}, Entries},
    {"List9", {10, 280}, Entries},
    {"List10", {10, 310}, Entries},
    {"List11", {10, 340}, Entries},
    {"List12", {10, 370}, Entries},
    {"List13", {10, 400}, Entries},
    {"List14", {10, 430}, Entries},
    {"List15", {10, 460}, Entries},
    {"List16", {10, 490}, Entries},
}};

// On a screen too small for the window (the run's compact layouts): the longest
// definition's box ends nearer its text, the buttons move left by as much,
// and the window is that much narrower.
constexpr int CompactNarrowerBy = 41;
constexpr Size CompactClient{Client.width - CompactNarrowerBy, Client.height};

// The definition beside each list, in list order; the labels of rows 7 and 8
// are numbered the other way round.
inline constexpr std::array<LabelSpec, 16> Definitions{{
    {"Definition1", "– сочетание звуков разной высоты", {215, 44, 229, 16}},
    {"Definition2", "– ансамбль, состоящий из трёх исполнителей ", {215, 74, 296, 16}},
    {"Definition3",
     "– законченный музыкальный эпизод в опере, где герой выражает свои чувства и мысли, даётся характеристика "
     "образа героя ",
     {215, 104, 828, 16}},
    {"Definition4", "– хоровое пение без инструментального сопровождения ", {215, 134, 337, 16}},
    {"Definition5", "– совместное исполнение музыкального произведения несколькими участниками ", {215, 164, 542, 16}},
    {"Definition6", "– ансамбль, состоящий из пяти исполнителей ", {215, 194, 297, 16}},
    {"Definition8", "– мужской певческий голос", {215, 225, 176, 16}},
    {"Definition7", "– музыкальный спектакль, в котором все действующие лица поют", {215, 254, 427, 16}},
    {"Definition9",
     "– музыкант, который руководит художественным коллективом (хором или оркестром) ",
     {215, 284, 561, 16}},
    {"Definition10", "– ансамбль, состоящий из семи исполнителей ", {215, 314, 299, 16}},
    {"Definition11", "– музыкальный спектакль, в котором все действующие лица танцуют", {215, 344, 450, 16}},
    {"Definition12", "– художественное направление в искусстве", {215, 374, 288, 16}},
    {"Definition13", "– оркестровая пьеса – вступление к опере", {215, 404, 273, 16}},
    {"Definition14",
     "– большое вокально-симфоническое произведение торжественного характера с солистами, хором и оркестром",
     {215, 434, 730, 16}},
    {"Definition15", "– профессиональный хоровой коллектив с большим количеством участников", {215, 464, 504, 16}},
    {"Definition16", "– многоголосие", {215, 493, 99, 16}},
}};

// The term each definition defines, as an entry index, in list order.
inline constexpr std::array<int, 16> RightEntries{1, 3, 5, 0, 2, 4, 8, 12, 9, 6, 7, 10, 15, 11, 13, 14};

inline constexpr ListExercise Exercise{.entryCount = int(Entries.size()), .rightEntries = RightEntries, .groups = {}};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr ListTables Tables{Lists, Exercise};

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 11.   Музыкальные термины.", WayOfAnswering::Lists, int(Lists.size()),
              "Вы сопоставили не все термины! Хотите вернуться и указать их?"},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .lists = &Tables,
};

}  // namespace sonorix::musical_terms
