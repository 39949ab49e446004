#pragma once
// Exercise 2, masters and kinds of art: thirteen masters down the left, five
// kinds of art on the right, an end point beside each name, and a line from
// a master to a kind for each answer. Layout, lines and key.

#include "exercises/Descriptor.h"
#include "rules/Colours.h"
#include "rules/LinkRules.h"

#include <array>

namespace sonorix::masters_and_arts {

constexpr int Number = 2;
constexpr Size Client{693, 450};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ, В КАКОМ ВИДЕ ИСКУССТВА ТВОРИЛИ СЛЕДУЮЩИЕ МАСТЕРА:";
constexpr Place BackButton{505, 383, 180, 25};
constexpr Place AcceptButton{505, 413, 180, 25};

// Kinds are numbered by their end points, Vid1 .. Vid5.
constexpr int Literature = 1, Music = 2, Cinema = 3, Painting = 4, Architecture = 5;

// Masters from top to bottom; the last column is the key.
inline constexpr std::array<MasterSpec, 13> Masters{{
    {12, "В.В. Растрелли", "MasterName17", {215, 42, 10, 26}, {60, 45, 115, 20}, Architecture},
    {1, "Д.С. Бортнянский", "MasterName1", {215, 72, 10, 26}, {60, 75, 132, 20}, Music},
    {2, "А.С. Пушкин", "MasterName2", {215, 102, 10, 26}, {60, 105, 92, 20}, Literature},
    {3, "К. Паустовский", "MasterName3", {215, 132, 10, 26}, {60, 135, 118, 20}, Literature},
    {4, "А.Н. Скрябин", "MasterName4", {215, 163, 10, 26}, {59, 165, 99, 20}, Music},
    {5, "Л.Н. Толстой", "MasterName5", {215, 192, 10, 26}, {60, 195, 99, 20}, Literature},
    {6, "В. Верещагин", "MasterName6", {215, 223, 9, 26}, {60, 225, 103, 20}, Painting},
    {7, "В.Л. Боровиковский", "MasterName7", {215, 252, 10, 26}, {60, 255, 151, 20}, Painting},
    {8, "И. Левитан", "MasterName8", {215, 282, 10, 26}, {61, 285, 86, 20}, Painting},
    {9, "С.В. Рахманинов", "MasterName9", {215, 312, 10, 26}, {60, 315, 126, 20}, Music},
    {10, "И. Репин", "MasterName10", {215, 343, 9, 26}, {60, 345, 69, 20}, Painting},
    {11, "С. Бондарчук", "MasterName11", {215, 372, 9, 26}, {60, 375, 103, 20}, Cinema},
    {13, "В.И. Баженов", "MasterName18", {215, 402, 9, 26}, {60, 405, 102, 20}, Architecture},
}};

// A line leaves a master just right of its end point and meets the kind's
// end point at x 479.
constexpr Line line(int startY, int endY, int startX = 226) { return Line{startX, startY, 479, endY}; }

// Rows as the masters above, columns Vid1 .. Vid5. The start y values are
// not all alike along a row, and one line starts a pixel further left.
inline constexpr std::array<LineRow, 13> Lines{{
    {line(55, 111), line(55, 172), line(55, 230), line(55, 289), line(55, 350)},       // 12 Растрелли
    {line(84, 111), line(84, 172), line(84, 230), line(84, 289), line(84, 350)},       // 1 Бортнянский
    {line(113, 113), line(113, 172), line(113, 231), line(113, 290), line(113, 351)},  // 2 Пушкин
    {line(143, 113), line(143, 173), line(143, 231), line(143, 290), line(143, 351)},  // 3 Паустовский
    {line(174, 114), line(174, 174), line(174, 232), line(174, 291), line(174, 352)},  // 4 Скрябин
    {line(203, 114), line(203, 174), line(203, 233), line(203, 291), line(203, 352)},  // 5 Толстой
    {line(233, 114), line(233, 174), line(234, 234), line(234, 292), line(234, 353)},  // 6 Верещагин
    {line(262, 114), line(262, 175), line(262, 235), line(262, 292), line(262, 353)},  // 7 Боровиковский
    {line(291, 115), line(291, 175), line(291, 235), line(292, 292), line(292, 354)},  // 8 Левитан
    {line(321, 115), line(321, 175), line(321, 236), line(321, 293), line(321, 354)},  // 9 Рахманинов
    {line(351, 115), line(351, 176), line(351, 236), line(351, 294), line(354, 354)},  // 10 Репин
    {line(381, 115), line(381, 176), line(381, 237), line(381, 294), line(381, 355)},  // 11 Бондарчук
    {line(410, 115, 225), line(410, 176), line(410, 237), line(410, 295), line(410, 355)},  // 13 Баженов
}};

struct KindSpec {
    const char* endPointControl;
    Place endPoint;
    const char* textControl;
    std::string_view text;
    Place textPlace;
    NamedColour colour;
};

// Kinds 1 .. 5 from top to bottom.
inline constexpr std::array<KindSpec, KindCount> Kinds{{
    {"Kind1", {480, 102, 9, 26}, "MasterName12", "ЛИТЕРАТУРА", {500, 105, 107, 20}, NamedColour::Green},
    {"Kind2", {480, 163, 9, 26}, "MasterName13", "МУЗЫКА", {500, 166, 67, 20}, NamedColour::Purple},
    {"Kind3", {480, 223, 9, 26}, "MasterName14", "КИНЕМАТОГРАФ", {500, 226, 130, 20}, NamedColour::Red},
    {"Kind4", {480, 282, 9, 26}, "MasterName15", "ЖИВОПИСЬ", {500, 286, 92, 20}, NamedColour::Teal},
    {"Kind5", {480, 343, 9, 26}, "MasterName16", "АРХИТЕКТУРА", {500, 346, 115, 20}, NamedColour::WindowText},
}};

inline constexpr LinkExercise Exercise{Masters, Lines};

}  // namespace sonorix::masters_and_arts

namespace sonorix {

struct LinkTables {
    std::span<const MasterSpec> masters;  // in screen order
    std::span<const LineRow> lines;       // one row per master, in the same order
    std::span<const masters_and_arts::KindSpec> kinds;
};
}  // namespace sonorix

namespace sonorix::masters_and_arts {

inline constexpr LinkTables Tables{Masters, Lines, Kinds};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 2.   Мастера и виды искусства.", WayOfAnswering::Links, int(Masters.size()),
              "Вы установили не все связи! Хотите вернуться и расставить их?"},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .links = &Tables,
};

}  // namespace sonorix::masters_and_arts
