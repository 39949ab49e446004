#pragma once
// Exercise 3, composers and their works: six composers one under the other,
// two slots beside each, twelve works on plates in a column at the right.
// Either of a composer's two works is right on either of the composer's slots.
// Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/PlateRules.h"

#include <array>

namespace sonorix::composers_and_works {

constexpr int Number = 3;
constexpr Size Client{744, 637};
constexpr const char* Heading = "КАКИМ КОМПОЗИТОРАМ ПРИНАДЛЕЖАТ ЭТИ МУЗЫКАЛЬНЫЕ ПРОИЗВЕДЕНИЯ:";
constexpr Place BackButton{510, 557, 180, 30};
constexpr Place AcceptButton{508, 591, 180, 30};
constexpr Size PlateSize{235, 20};

// The composers' rows, top to bottom: portrait, then name.
inline constexpr std::array<PictureSpec, 6> Portraits{{
    {"Portrait3", ":/assets/portraits/tchaikovsky.svg", "Портрет Чайковского", {115, 31, 78, 116}},
    {"Portrait1", ":/assets/portraits/schubert.svg", "Портрет Шуберта", {115, 154, 76, 83}},
    {"Portrait2", ":/assets/portraits/beethoven.svg", "Портрет Бетховена", {119, 244, 67, 87}},
    {"Portrait4", ":/assets/portraits/mozart.svg", "Портрет Моцарта", {119, 339, 68, 88}},
    {"Portrait5", ":/assets/portraits/mussorgsky.svg", "Портрет Мусоргского", {110, 433, 88, 116}},
    {"Portrait6", ":/assets/portraits/glinka.svg", "Портрет Глинки", {120, 556, 67, 68}},
}};

inline constexpr std::array<LabelSpec, 6> Composers{{
    {"Composer13", "ЧАЙКОВСКИЙ", {20, 78, 89, 17}, 11},
    {"Composer14", "ШУБЕРТ", {20, 184, 55, 17}, 11},
    {"Composer15", "БЕТХОВЕН", {20, 282, 70, 17}, 11},
    {"Composer16", "МОЦАРТ", {20, 373, 56, 17}, 11},
    {"Composer17", "МУСОРГСКИЙ", {20, 481, 89, 17}, 11},
    {"Composer18", "ГЛИНКА", {20, 583, 54, 17}, 11},
}};

// Plates by number, the home column from top to bottom. The first two
// numbers are StaticText2 and StaticText1, the rest StaticText3 .. StaticText12.
inline constexpr std::array<const char*, 12> PlateControls{"Plate2", "Plate1",  "Plate3",  "Plate4",
                                                           "Plate5", "Plate6",  "Plate7",  "Plate8",
                                                           "Plate9", "Plate10", "Plate11", "Plate12"};

// Home left 490, top 35 + 25 × number; the last column is the slot
// "Показать ответы" puts the plate on.
inline constexpr std::array<PlateSpec, 12> Plates{{
    {"«Маленькая ночная серенада»", {490, 60}, 6},
    {"«Лунная соната»", {490, 85}, 4},
    {"Песня-баллада «Лесной царь»", {490, 110}, 2},
    {"Увертюра-фантазия «Ромео и Джульетта»", {490, 135}, 0},
    {"Опера «Борис Годунов»", {490, 160}, 8},
    {"«Вальс-фантазия»", {490, 185}, 10},
    {"Фортепианный цикл «Времена года»", {490, 210}, 1},
    {"Фортепианный цикл «Картинки с выставки»", {490, 235}, 9},
    {"Увертюра «Эгмонт»", {490, 260}, 5},
    {"Увертюра к опере «Руслан и Людмила»", {490, 285}, 11},
    {"«Реквием»", {490, 310}, 7},
    {"«Неоконченная симфония»", {490, 335}, 3},
}};

// Slots top to bottom, two per composer; a plate lands at left 213, top + 5.
inline constexpr std::array<SlotSpec, 12> Slots{{
    {{210, 60, 450, 90}, {213, 65}, {3, 6}},  // ЧАЙКОВСКИЙ
    {{210, 95, 450, 125}, {213, 100}, {3, 6}},
    {{210, 162, 450, 192}, {213, 167}, {2, 11}},  // ШУБЕРТ
    {{210, 197, 450, 227}, {213, 202}, {2, 11}},
    {{210, 253, 450, 283}, {213, 258}, {1, 8}},  // БЕТХОВЕН
    {{210, 288, 450, 318}, {213, 293}, {1, 8}},
    {{210, 350, 450, 380}, {213, 355}, {0, 10}},  // МОЦАРТ
    {{210, 385, 450, 415}, {213, 390}, {0, 10}},
    {{210, 455, 450, 485}, {213, 460}, {4, 7}},  // МУСОРГСКИЙ
    {{210, 490, 450, 520}, {213, 495}, {4, 7}},
    {{210, 557, 450, 587}, {213, 562}, {5, 9}},  // ГЛИНКА
    {{210, 592, 450, 622}, {213, 597}, {5, 9}},
}};

// The right-answer mark right of each slot, in slot order.
inline constexpr std::array<MarkSpec, 12> Marks{{
    {"Mark1", {460, 66}},
    {"Mark2", {460, 100}},
    {"Mark3", {460, 168}},
    {"Mark4", {460, 203}},
    {"Mark5", {460, 259}},
    {"Mark6", {460, 294}},
    {"Mark7", {460, 356}},
    {"Mark8", {460, 391}},
    {"Mark9", {460, 461}},
    {"Mark10", {460, 496}},
    {"Mark11", {460, 563}},
    {"Mark12", {460, 598}},
}};
constexpr Size MarkSize{20, 20};  // the verdict's badge and a rim of its colour

inline constexpr PlateExercise Exercise{
    {.placingEndsPending = true, .slotHoldsOnePlate = true, .credit = Credit::PerSlot}, Plates, Slots};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr PlateTables Tables{PlateSize, PlateControls, Exercise, Marks};
inline constexpr auto PicturesAhead = picturesOf(Portraits, &PictureSpec::resource, &PictureSpec::place);

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 3.   Композиторы и их творения.", WayOfAnswering::Plates, int(Slots.size()),
              PlatesQuestion},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .pictures = PicturesAhead,
    .plates = &Tables,
};

}  // namespace sonorix::composers_and_works
