#pragma once
// Exercise 7, the composers of the "Могучая кучка" circle: twelve portraits,
// each with a check box named after its composer, in three columns of four.
// Layout and key.

#include "exercises/Descriptor.h"
#include "rules/Geometry.h"

#include <array>

namespace sonorix::mighty_handful {

constexpr int Number = 7;
constexpr Size Client{902, 573};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ КОМПОЗИТОРОВ КРУЖКА «МОГУЧАЯ КУЧКА»:";
constexpr Place BackButton{519, 536, 180, 30};
constexpr Place AcceptButton{710, 535, 180, 30};
constexpr int BoxHeight = 20;
constexpr int CaptionPixelSize = 16;

// Rows are filled by position, so a field added or moved here shifts the meaning of every row in
// Boxes. Portrait numbers do not follow box numbers: Box1 goes with Portrait3, Box10 with
// Portrait4.
struct BoxSpec {
    const char* control;
    const char* caption;
    Point at;
    int width;
    bool rightTicked;  // a member of the circle
    const char* portraitControl;
    const char* portrait;
    Place portraitPlace;
};

// In box order: Boxes[i] is box i + 1, CheckBox1 .. CheckBox12; two lines
// each, the box and its portrait, kept so for reading down the columns.
// clang-format off
inline constexpr std::array<BoxSpec, 12> Boxes{{
    {"Box1", "П.И. Чайковский", {125, 83}, 150, false,
     "Portrait3", ":/assets/portraits/tchaikovsky.svg", {37, 35, 78, 116}},
    {"Box2", "Г.В. Свиридов", {125, 204}, 150, false,
     "Portrait1", ":/assets/portraits/sviridov.svg", {36, 155, 83, 127}},
    {"Box3", "М.П. Мусоргский", {125, 332}, 150, true,
     "Portrait5", ":/assets/portraits/mussorgsky.svg", {33, 287, 88, 116}},
    {"Box4", "М.И. Глинка", {125, 454}, 150, false,
     "Portrait2", ":/assets/portraits/glinka_tall.svg", {34, 406, 83, 116}},
    {"Box5", "А. Даргомыжский", {412, 83}, 195, false,
     "Portrait10", ":/assets/portraits/dargomyzhsky.svg", {315, 35, 87, 119}},
    {"Box6", "М.А. Балакирев", {412, 204}, 195, true,
     "Portrait6", ":/assets/portraits/balakirev.svg", {316, 158, 85, 117}},
    {"Box7", "Н.А. Римский-Корсаков", {412, 333}, 195, true,
     "Portrait7", ":/assets/portraits/rimsky_korsakov.svg", {312, 278, 92, 145}},
    {"Box8", "Л.В. Бетховен", {412, 454}, 195, false,
     "Portrait8", ":/assets/portraits/beethoven.svg", {322, 427, 67, 87}},
    {"Box9", "А.П. Бородин", {739, 83}, 150, true,
     "Portrait9", ":/assets/portraits/borodin.svg", {642, 23, 81, 112}},
    {"Box10", "Ц. Кюи", {739, 204}, 150, true,
     "Portrait4", ":/assets/portraits/cui.svg", {638, 140, 89, 124}},
    {"Box11", "Ф. Шопен", {739, 332}, 150, false,
     "Portrait11", ":/assets/portraits/chopin.svg", {639, 267, 90, 127}},
    {"Box12", "Э. Григ", {739, 454}, 150, false,
     "Portrait12", ":/assets/portraits/grieg.svg", {640, 397, 90, 126}},
}};
// clang-format on

// The answer key, in box order.
inline constexpr std::array<bool, Boxes.size()> Key = [] {
    // Starts all false, then takes one flag per row. Boxes 3, 6, 7, 9 and 10 are right, so indices
    // 2, 5, 6, 8 and 9 end up true.
    std::array<bool, Boxes.size()> key{};
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        key[i] = Boxes[i].rightTicked;
    return key;
}();

}  // namespace sonorix::mighty_handful

namespace sonorix {

struct BoxTables {
    std::span<const mighty_handful::BoxSpec> boxes;  // in box order
    int boxHeight;
};
}  // namespace sonorix

namespace sonorix::mighty_handful {

inline constexpr BoxTables Tables{Boxes, BoxHeight};

ExerciseWindow* createWindow(ExerciseHost& host);
inline constexpr auto PicturesAhead = picturesOf(Boxes, &BoxSpec::portrait, &BoxSpec::portraitPlace);

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 7.   Кружок «Могучая кучка».", WayOfAnswering::Boxes, int(Boxes.size()), ""},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .pictures = PicturesAhead,
    .boxes = &Tables,
};

}  // namespace sonorix::mighty_handful
