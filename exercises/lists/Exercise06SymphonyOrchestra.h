#pragma once
// Exercise 6, the symphony orchestra: four framed sections of lists, every
// list offering the same nineteen instruments; each section takes its own
// instruments in any order, each once. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/ListRules.h"

#include <array>

namespace sonorix::symphony_orchestra {

constexpr int Number = 6;
constexpr Size Client{703, 392};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ СОСТАВ СИМФОНИЧЕСКОГО ОРКЕСТРА:";
constexpr Place BackButton{502, 320, 180, 25};
constexpr Place AcceptButton{502, 351, 180, 25};

inline constexpr std::array<std::string_view, 19> Entries{
    "флейта",  "труба",      "колокола", "гобой",       "контрабас", "туба",    "барабан",
    "тарелки", "коробочка",  "тромбон",  "арфа",        "кларнет",   "литавры", "челеста",
    "фагот",   "виолончель", "валторна", "треугольник", "скрипка"};

// Section headings, bold, in the desktop colour, centred in their places; the
// two lines of a group's name share their middle.
struct HeadingSpec {
    LabelSpec label;
    int pixelSize;
};
inline constexpr std::array<HeadingSpec, 8> Headings{{
    {{"Heading5", "Струнная", {27, 81, 81, 20}}, 16},
    {{"Heading1", "группа", {39, 101, 57, 20}}, 16},
    {{"Heading2", "Ударная", {32, 259, 74, 20}}, 16},
    {{"Heading3", "группа", {40, 277, 57, 20}}, 16},
    {{"Heading4", "Духовая", {351, 151, 70, 20}}, 16},
    {{"Heading6", "группа", {358, 170, 57, 20}}, 16},
    {{"Heading7", "деревянные духовые инструменты", {414, 38, 250, 16}}, 13},
    {{"Heading8", "медные духовые инструменты", {431, 181, 216, 16}}, 13},
}};

// The raised frames around the four sections, in section order.
struct FrameSpec {
    const char* control;
    Place place;
};
inline constexpr std::array<FrameSpec, 4> Frames{{
    {"Frame1", {110, 55, 205, 101}},
    {"Frame2", {110, 198, 205, 173}},
    {"Frame3", {438, 55, 205, 101}},
    {"Frame4", {438, 198, 205, 101}},
}};

// Stacked without gaps inside their frames.
inline constexpr std::array<ListSpec, 19> Lists{{
    {"List1", {113, 58}, Entries},   {"List2", {113, 82}, Entries},   {"List3", {113, 106}, Entries},
    {"List4", {113, 130}, Entries},  {"List5", {113, 201}, Entries},  {"List6", {113, 225}, Entries},
    {"List7", {113, 249}, Entries},  {"List8", {113, 273}, Entries},  {"List9", {113, 297}, Entries},
    {"List10", {113, 321}, Entries}, {"List11", {113, 345}, Entries}, {"List12", {440, 58}, Entries},
    {"List13", {440, 82}, Entries},  {"List14", {440, 106}, Entries}, {"List15", {440, 130}, Entries},
    {"List16", {440, 201}, Entries}, {"List17", {440, 225}, Entries}, {"List18", {439, 249}, Entries},
    {"List19", {440, 273}, Entries},
}};

// The key: each section's instruments, in index order.
inline constexpr std::array<int, 4> Strings{4, 10, 15, 18};  // контрабас, арфа, виолончель, скрипка
inline constexpr std::array<int, 7> Percussion{2, 6, 7, 8, 12, 13, 17};  // колокола ... треугольник
inline constexpr std::array<int, 4> Woodwind{0, 3, 11, 14};  // флейта, гобой, кларнет, фагот
inline constexpr std::array<int, 4> Brass{1, 5, 9, 16};      // труба, туба, тромбон, валторна
inline constexpr std::array<AnswerGroup, 4> Sections{{{0, Strings}, {4, Percussion}, {11, Woodwind}, {15, Brass}}};
// What a reader of the screen hears for each section's lists.
inline constexpr std::array<std::string_view, 4> SectionNames{
    "Струнная группа", "Ударная группа", "Деревянные духовые инструменты", "Медные духовые инструменты"};

inline constexpr ListExercise Exercise{
    .entryCount = int(Entries.size()), .rightEntries = {}, .groups = Sections, .entryOncePerGroup = true};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr ListTables Tables{Lists, Exercise};

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 6.   Симфонический оркестр.", WayOfAnswering::Lists, int(Lists.size()),
              "Вы указали не все инструменты или указали один и тот же инструмент несколько раз! "
              "Хотите вернуться и указать их?"},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .lists = &Tables,
};

}  // namespace sonorix::symphony_orchestra
