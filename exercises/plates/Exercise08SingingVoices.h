#pragma once
// Exercise 8, singing voices: a drawn table of men's, women's and children's
// voices, each group bracketed to its ranges from high to low, a slot beside
// each range, eight voice names on plates at the right. A chosen plate stays
// chosen after it is placed; a slot takes one plate while none stands
// on it. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/PlateRules.h"
#include "sound/Phrases.h"

#include <array>

namespace sonorix::singing_voices {

constexpr int Number = 8;
constexpr Size Client{662, 393};
constexpr const char* Heading = "СООТНЕСИТЕ НАЗВАНИЯ ПЕВЧЕСКИХ ГОЛОСОВ:";
constexpr Place BackButton{473, 326, 180, 25};
constexpr Place AcceptButton{473, 356, 180, 25};
constexpr Size PlateSize{140, 20};

// The names of the three groups, inside their boxes, centred on the boxes' middle (x 74).
inline constexpr std::array<LabelSpec, 6> GroupLabels{{
    {"Caption4", "МУЖСКИЕ", {31, 104, 87, 20}, 16},
    {"Caption5", "ГОЛОСА", {37, 121, 74, 20}, 16},
    {"Caption6", "ЖЕНСКИЕ", {31, 225, 87, 20}, 16},
    {"Caption7", "ГОЛОСА", {37, 242, 74, 20}, 16},
    {"Caption13", "ДЕТСКИЕ", {33, 326, 83, 20}, 16},
    {"Caption14", "ГОЛОСА", {37, 343, 74, 20}, 16},
}};

// The ranges, each inside its range box, in slot order.
inline constexpr std::array<LabelSpec, 8> RangeLabels{{
    {"Caption1", "высокий", {205, 72, 63, 16}, 13},
    {"Caption2", "средний", {205, 112, 63, 16}, 13},
    {"Caption3", "низкий", {205, 152, 54, 16}, 13},
    {"Caption8", "высокий", {205, 192, 63, 16}, 13},
    {"Caption9", "средний", {205, 232, 63, 16}, 13},
    {"Caption10", "низкий", {205, 272, 54, 16}, 13},
    {"Caption11", "высокий", {205, 312, 63, 16}, 13},
    {"Caption12", "низкий", {205, 352, 54, 16}, 13},
}};

// Plate p is TextLabel p, at home left 495, top 15 + 25 × p.
inline constexpr std::array<const char*, 8> PlateControls{"Plate1", "Plate2", "Plate3", "Plate4",
                                                          "Plate5", "Plate6", "Plate7", "Plate8"};

inline constexpr std::array<PlateSpec, 8> Plates{{
    {"сопрано", {495, 40}, 3},
    {"контральто", {495, 65}, 5},
    {"баритон", {495, 90}, 1},
    {"дискант", {495, 115}, 6},
    {"бас", {495, 140}, 2},
    {"тенор", {495, 165}, 0},
    {"меццо-сопрано", {495, 190}, 4},
    {"альт", {495, 215}, 7},
}};

// Slot s spans y from 40 × s + 30 to 40 × s + 54; a plate lands at left 310, top 40 × s + 32.
inline constexpr std::array<SlotSpec, 8> Slots{{
    {{305, 70, 455, 94}, {310, 72}, {5, NoPlate}},     // men's high
    {{305, 110, 455, 134}, {310, 112}, {2, NoPlate}},  // men's middle
    {{305, 150, 455, 174}, {310, 152}, {4, NoPlate}},  // men's low
    {{305, 190, 455, 214}, {310, 192}, {0, NoPlate}},  // women's high
    {{305, 230, 455, 254}, {310, 232}, {6, NoPlate}},  // women's middle
    {{305, 270, 455, 294}, {310, 272}, {1, NoPlate}},  // women's low
    {{305, 310, 455, 334}, {310, 312}, {3, NoPlate}},  // children's high
    {{305, 350, 455, 374}, {310, 352}, {7, NoPlate}},  // children's low
}};

// The range box left of each slot, in slot order.
inline constexpr std::array<Outline, 8> RangeBoxes{{
    {195, 70, 275, 94},
    {195, 110, 275, 134},
    {195, 150, 275, 174},
    {195, 190, 275, 214},
    {195, 230, 275, 254},
    {195, 270, 275, 294},
    {195, 310, 275, 334},
    {195, 350, 275, 374},
}};

// The "▶" of each row, in slot order: on the connector between the range
// box and the slot, singing in the register of the row's right voice.
struct ListenSpot {
    sound::VoiceRange voice;
    const char* description;
    Place place;
};
constexpr int ListenSize = 18;
constexpr Place listenPlace(int slot) { return {281, 40 * slot + 33, ListenSize, ListenSize}; }
inline constexpr std::array<ListenSpot, 8> ListenSpots{{
    {sound::VoiceRange::Tenor, "Мужские голоса, высокий", listenPlace(1)},
    {sound::VoiceRange::Baritone, "Мужские голоса, средний", listenPlace(2)},
    {sound::VoiceRange::Bass, "Мужские голоса, низкий", listenPlace(3)},
    {sound::VoiceRange::Soprano, "Женские голоса, высокий", listenPlace(4)},
    {sound::VoiceRange::MezzoSoprano, "Женские голоса, средний", listenPlace(5)},
    {sound::VoiceRange::Contralto, "Женские голоса, низкий", listenPlace(6)},
    {sound::VoiceRange::Treble, "Детские голоса, высокий", listenPlace(7)},
    {sound::VoiceRange::ChildAlto, "Детские голоса, низкий", listenPlace(8)},
}};

// One stroke of the drawn table: a path through its points; a box returns to its first corner.
struct Stroke {
    std::array<Point, 5> points{};
    int count = 0;
};

constexpr Stroke box(const Outline& o)
{
    return {{{{o.left, o.top}, {o.right, o.top}, {o.right, o.bottom}, {o.left, o.bottom}, {o.left, o.top}}}, 5};
}
constexpr Stroke path(Point a, Point b) { return {{{a, b}}, 2}; }
constexpr Stroke path(Point a, Point b, Point c) { return {{{a, b, c}}, 3}; }

// The whole table in drawing order: each range box with its slot, then each
// group's box, its line towards the bracket and the bracket, then the connectors.
inline constexpr std::array<Stroke, 36> Table = [] {
    std::array<Stroke, 36> strokes{};
    std::size_t n = 0;
    for (std::size_t s = 0; s < Slots.size(); ++s) {
        strokes[n++] = box(RangeBoxes[s]);
        strokes[n++] = box(Slots[s].outline);
    }
    // Men's voices.
    strokes[n++] = box({15, 97, 133, 150});
    strokes[n++] = path({133, 123}, {195, 123});
    strokes[n++] = path({163, 83}, {163, 162}, {195, 162});
    strokes[n++] = path({163, 83}, {195, 83});
    // Women's voices.
    strokes[n++] = box({15, 218, 133, 271});
    strokes[n++] = path({133, 244}, {195, 244});
    strokes[n++] = path({163, 204}, {163, 283}, {195, 283});
    strokes[n++] = path({163, 204}, {195, 204});
    // Children's voices: the line ends at the bracket.
    strokes[n++] = box({15, 319, 133, 372});
    strokes[n++] = path({133, 345}, {163, 345});
    strokes[n++] = path({163, 322}, {163, 364}, {195, 364});
    strokes[n++] = path({163, 322}, {195, 322});
    // From each range box's right edge to its slot.
    for (int y : {83, 123, 162, 283, 244, 204, 322, 364})
        strokes[n++] = path({275, y}, {305, y});
    return strokes;
}();

inline constexpr PlateExercise Exercise{
    {.placingEndsPending = false, .slotHoldsOnePlate = true, .credit = Credit::PerSlot}, Plates, Slots};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr PlateTables Tables{PlateSize, PlateControls, Exercise};

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 8.   Названия певческих голосов.", WayOfAnswering::Plates, int(Slots.size()),
              PlatesQuestion},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .plates = &Tables,
};

}  // namespace sonorix::singing_voices
