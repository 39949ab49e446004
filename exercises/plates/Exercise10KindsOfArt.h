#pragma once
// Exercise 10, kinds of art: five works side by side, a slot under each, five
// kinds of art on plates below. A chosen plate stays chosen after it is
// placed; a slot takes one plate while none stands on it. Every window keeps
// its own pending plate. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/PlateRules.h"

#include <array>

namespace sonorix::kinds_of_art {

constexpr int Number = 10;
constexpr Size Client{816, 355};
constexpr const char* Heading = "РАСПРЕДЕЛИТЕ ПО ВИДАМ ИСКУССТВ СЛЕДУЮЩИЕ ПРОИЗВЕДЕНИЯ:";
constexpr Place BackButton{424, 320, 180, 25};
constexpr Place AcceptButton{614, 320, 180, 25};
constexpr Size PlateSize{125, 20};

// The works in slot order, left to right. Their names tell nothing of their kind.
inline constexpr std::array<PictureSpec, 5> Pictures{{
    {"Picture6", ":/assets/art_kinds/architecture.svg", "Первое произведение", {20, 60, 135, 166}},
    {"Picture1", ":/assets/art_kinds/graphics.svg", "Второе произведение", {180, 60, 135, 164}},
    {"Picture2", ":/assets/art_kinds/painting.svg", "Третье произведение", {340, 60, 135, 166}},
    {"Picture3", ":/assets/art_kinds/relief.svg", "Четвёртое произведение", {500, 60, 134, 166}},
    {"Picture4", ":/assets/art_kinds/sculpture.svg", "Пятое произведение", {660, 60, 135, 165}},
}};

// Plate p is TextLabel p.
inline constexpr std::array<const char*, 5> PlateControls{"Plate1", "Plate2", "Plate3", "Plate4", "Plate5"};

// The home row: plate p at left 160 × (p − 1) + 25, straight under slot p.
inline constexpr std::array<PlateSpec, 5> Plates{{
    {"скульптура", {25, 280}, 4},
    {"графика", {185, 280}, 1},
    {"рельеф", {345, 280}, 3},
    {"живопись", {505, 280}, 2},
    {"архитектура", {665, 280}, 0},
}};

// Slot s spans x from 160 × (s − 1) + 20 to 160 × (s − 1) + 155; a plate lands at left 160 × s − 135, top 235.
inline constexpr std::array<SlotSpec, 5> Slots{{
    {{20, 230, 155, 260}, {25, 235}, {4, NoPlate}},
    {{180, 230, 315, 260}, {185, 235}, {1, NoPlate}},
    {{340, 230, 475, 260}, {345, 235}, {3, NoPlate}},
    {{500, 230, 635, 260}, {505, 235}, {2, NoPlate}},
    {{660, 230, 795, 260}, {665, 235}, {0, NoPlate}},
}};

inline constexpr PlateExercise Exercise{
    {.placingEndsPending = false, .slotHoldsOnePlate = true, .credit = Credit::PerSlot, .pendingShared = false},
    Plates,
    Slots};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr PlateTables Tables{PlateSize, PlateControls, Exercise};
inline constexpr auto PicturesAhead = picturesOf(Pictures, &PictureSpec::resource, &PictureSpec::place);

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 10.   Виды искусств.", WayOfAnswering::Plates, int(Slots.size()), PlatesQuestion},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .pictures = PicturesAhead,
    .plates = &Tables,
};

}  // namespace sonorix::kinds_of_art
