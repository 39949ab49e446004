#pragma once
// Exercise 5, musical forms: five letter schemes one under the other, a slot
// under each, five names of forms on plates at the right. A chosen plate stays
// chosen after it is placed. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/PlateRules.h"

#include <array>

namespace sonorix::musical_forms {

constexpr int Number = 5;
constexpr Size Client{813, 492};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ МУЗЫКАЛЬНЫЕ ФОРМЫ:";
constexpr Place BackButton{620, 410, 180, 25};
constexpr Place AcceptButton{620, 443, 180, 25};
constexpr Size PlateSize{200, 20};

// The schemes, each above its slot and centred on the slot's middle (x 300).
// The theme's variations are numbered by subscripts, which the face draws,
// and read aloud as numbers. The sonata scheme has two spaces before
// "Разработка" and before "Реприза".
inline constexpr std::array<LabelSpec, 5> Schemes{{
    {"Scheme1", "AB", {280, 50, 40, 32}, 27},
    {"Scheme2", "Т Т₁ Т₂ Т₃ Т₄", {238, 135, 124, 32}, 27, "Т, Т один, Т два, Т три, Т четыре"},
    {"Scheme3", "ABA", {271, 220, 58, 32}, 27},
    {"Scheme4", "ABACADA", {232, 305, 136, 32}, 27},
    // 4 px taller than the layout's 26, for its parentheses' descent in the face;
    // still clear of its slot.
    {"Scheme5", "Экспозиция (ГП ПП)  Разработка  Реприза (ГП ПП)", {20, 390, 560, 30}, 23},
}};

// Plates by number, the home column from top to bottom.
inline constexpr std::array<const char*, 5> PlateControls{"Plate3", "Plate1", "Plate2", "Plate4", "Plate5"};

inline constexpr std::array<PlateSpec, 5> Plates{{
    {"Двухчастная", {600, 90}, 0},
    {"Сонатная", {600, 150}, 4},
    {"Рондо", {601, 210}, 3},
    {"Трёхчастная", {598, 270}, 2},
    {"Тема с вариациями", {600, 330}, 1},
}};

// Slot n spans y from 85 × n to 85 × n + 30; a plate lands at left 200, top 85 × n + 5.
inline constexpr std::array<SlotSpec, 5> Slots{{
    {{195, 85, 405, 115}, {200, 90}, {0, NoPlate}},    // AB
    {{195, 170, 405, 200}, {200, 175}, {4, NoPlate}},  // Т Т₁ Т₂ Т₃ Т₄
    {{195, 255, 405, 285}, {200, 260}, {3, NoPlate}},  // ABA
    {{195, 340, 405, 370}, {200, 345}, {2, NoPlate}},  // ABACADA
    {{195, 425, 405, 455}, {200, 430}, {1, NoPlate}},  // the sonata scheme
}};

inline constexpr PlateExercise Exercise{
    {.placingEndsPending = false, .slotHoldsOnePlate = false, .credit = Credit::PerPlate}, Plates, Slots};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr PlateTables Tables{PlateSize, PlateControls, Exercise};

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 5.   Музыкальные формы.", WayOfAnswering::Plates, int(Plates.size()), PlatesQuestion},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .plates = &Tables,
};

}  // namespace sonorix::musical_forms
