#pragma once
// Exercise 1, musical instruments: seven pictures, a slot under each, seven
// name plates below. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/PlateRules.h"
#include "sound/Phrases.h"

#include <array>

namespace sonorix::instruments {

constexpr int Number = 1;
constexpr Size Client{792, 518};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ, КАК НАЗЫВАЮТСЯ СЛЕДУЮЩИЕ МУЗЫКАЛЬНЫЕ ИНСТРУМЕНТЫ:";
constexpr Place BackButton{593, 421, 180, 40};
constexpr Place AcceptButton{593, 467, 180, 38};
constexpr Size PlateSize{110, 18};

inline constexpr std::array<PictureSpec, 7> Pictures{{
    {"Picture1", ":/assets/exercise1/flute.svg", "Первый инструмент", {20, 39, 172, 99}},
    {"Picture2", ":/assets/exercise1/trumpet.svg", "Второй инструмент", {218, 40, 152, 99}},
    {"Picture4", ":/assets/exercise1/violin.svg", "Третий инструмент", {396, 43, 167, 89}},
    {"Picture3", ":/assets/exercise1/cello.svg", "Четвёртый инструмент", {42, 218, 128, 149}},
    {"Picture5", ":/assets/exercise1/grand_piano.svg", "Пятый инструмент", {229, 220, 130, 147}},
    {"Picture6", ":/assets/exercise1/oboe.svg", "Шестой инструмент", {393, 226, 174, 141}},
    {"Picture7", ":/assets/exercise1/organ.svg", "Седьмой инструмент", {587, 30, 185, 341}},
}};

// The "▶" of each picture, inside its box: at the top right, where all but
// the trumpet's bell and the grand piano's lid leave it empty.
struct ListenSpot {
    const char* picture;
    sound::Instrument instrument;
    Place place;
};
constexpr int ListenSize = 18;
inline constexpr std::array<ListenSpot, 7> ListenSpots{{
    {"Picture1", sound::Instrument::Flute, {171, 42, ListenSize, ListenSize}},        // top right
    {"Picture2", sound::Instrument::Trumpet, {349, 118, ListenSize, ListenSize}},     // bottom right
    {"Picture4", sound::Instrument::Violin, {542, 46, ListenSize, ListenSize}},       // top right
    {"Picture3", sound::Instrument::Cello, {149, 221, ListenSize, ListenSize}},       // top right
    {"Picture5", sound::Instrument::GrandPiano, {232, 223, ListenSize, ListenSize}},  // top left
    {"Picture6", sound::Instrument::Oboe, {546, 229, ListenSize, ListenSize}},        // top right
    {"Picture7", sound::Instrument::PipeOrgan, {751, 33, ListenSize, ListenSize}},    // top right
}};

// Plates in the order a press tests them: StaticText1 .. StaticText7.
inline constexpr std::array<const char*, 7> PlateControls{"Plate1", "Plate2", "Plate3", "Plate4",
                                                          "Plate5", "Plate6", "Plate7"};

inline constexpr std::array<PlateSpec, 7> Plates{{
    {"Орган", {237, 485}, 0},
    {"Рояль", {46, 450}, 2},
    {"Флейта", {171, 450}, 4},
    {"Гобой", {297, 450}, 3},
    {"Труба", {425, 450}, 5},
    {"Скрипка", {366, 485}, 6},
    {"Виолончель", {108, 484}, 1},
}};

// "Начать сначала" puts the plates back on their home rows in another arrangement.
inline constexpr std::array<Point, 7> RestartHomes{
    {{46, 450}, {171, 450}, {297, 450}, {425, 450}, {108, 484}, {237, 484}, {366, 484}}};

// Slots in the order a press tests them.
inline constexpr std::array<SlotSpec, 7> Slots{{
    {{604, 374, 754, 404}, {620, 380}, {0, NoPlate}},  // organ
    {{32, 374, 182, 404}, {48, 380}, {6, NoPlate}},    // cello
    {{219, 374, 369, 404}, {235, 380}, {1, NoPlate}},  // grand piano
    {{406, 374, 556, 404}, {422, 380}, {3, NoPlate}},  // oboe
    {{32, 145, 182, 175}, {48, 151}, {2, NoPlate}},    // flute
    {{219, 145, 369, 175}, {235, 151}, {4, NoPlate}},  // trumpet
    {{406, 145, 556, 175}, {422, 151}, {5, NoPlate}},  // violin
}};

// The picture above each slot, in slot order.
inline constexpr std::array<const char*, 7> SlotPictures{"Picture7", "Picture3", "Picture5", "Picture6",
                                                         "Picture1", "Picture2", "Picture4"};

// The right-answer mark at each slot's right end, in slot order.
inline constexpr std::array<MarkSpec, 7> Marks{{
    {"Mark7", {733, 379}},
    {"Mark2", {161, 379}},
    {"Mark4", {348, 379}},
    {"Mark6", {535, 379}},
    {"Mark1", {161, 150}},
    {"Mark3", {348, 150}},
    {"Mark5", {535, 150}},
}};
constexpr Size MarkSize{20, 20};  // the verdict's badge and a rim of its colour

inline constexpr PlateExercise Exercise{
    {.placingEndsPending = true, .slotHoldsOnePlate = false, .credit = Credit::PerSlot}, Plates, Slots};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr PlateTables Tables{PlateSize, PlateControls, Exercise, Marks};
inline constexpr auto PicturesAhead = picturesOf(Pictures, &PictureSpec::resource, &PictureSpec::place);

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 1.   Музыкальные инструменты.", WayOfAnswering::Plates, int(Slots.size()),
              PlatesQuestion},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .pictures = PicturesAhead,
    .plates = &Tables,
};

}  // namespace sonorix::instruments
