#pragma once
// Exercise 4, painters and their works: seven paintings, each with its title
// above it and a list of seven painters below. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/ListRules.h"

#include <array>

namespace sonorix::painters_and_works {

constexpr int Number = 4;
constexpr Size Client{789, 781};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ, КАКИМ ХУДОЖНИКАМ ПРИНАДЛЕЖАТ СЛЕДУЮЩИЕ КАРТИНЫ:";
constexpr Place BackButton{583, 703, 180, 25};
constexpr Place AcceptButton{583, 733, 180, 25};

inline constexpr std::array<std::string_view, 7> Entries{"И. Левитан", "Э. Делакруа", "К. Брюллов",   "В. Васнецов",
                                                         "А. Рублёв",  "И. Репин",    "Рафаэль Санти"};

struct PaintingSpec {
    const char* titleControl;
    std::string_view title;
    Point titleAt;  // every title is 200 × 20
    const char* pictureControl;
    const char* resource;
    Place picture;
};

// In list order: painting k is named in list k.
inline constexpr std::array<PaintingSpec, 7> Paintings{{
    {"Title1", "Золотая осень", {18, 87}, "Picture1", ":/assets/paintings/golden_autumn.svg", {19, 110, 197, 136}},
    {"Title2",
     "Последний день Помпеи",
     {306, 36},
     "Picture3",
     ":/assets/paintings/last_day_of_pompeii.svg",
     {307, 60, 197, 136}},
    {"Title3", "Три богатыря", {574, 87}, "Picture6", ":/assets/paintings/three_bogatyrs.svg", {579, 110, 192, 136}},
    {"Title4",
     "Сикстинская Мадонна",
     {63, 324},
     "Picture5",
     ":/assets/paintings/sistine_madonna.svg",
     {116, 346, 96, 137}},
    {"Title5", "Троица", {306, 260}, "Picture7", ":/assets/paintings/trinity.svg", {346, 284, 119, 175}},
    {"Title6",
     "Портрет Мусоргского",
     {549, 324},
     "Picture2",
     ":/assets/paintings/portrait_mussorgsky.svg",
     {601, 358, 89, 116}},
    {"Title7",
     "Свобода, ведущая народ",
     {306, 518},
     "Picture4",
     ":/assets/paintings/liberty_leading.svg",
     {329, 540, 154, 198}},
}};
constexpr Size TitleSize{200, 20};

inline constexpr std::array<ListSpec, 7> Lists{{
    {"List1", {18, 249}, Entries},
    {"List2", {306, 199}, Entries},
    {"List3", {576, 249}, Entries},
    {"List4", {63, 486}, Entries},
    {"List5", {306, 460}, Entries},
    {"List6", {549, 486}, Entries},
    {"List7", {306, 742}, Entries},
}};

// On a screen too small for the window (the run's compact layouts): the empty
// band under the heading shrinks, and the bottom painting with the buttons
// moves up between the side lists, to 4 px under the list above it.
constexpr int CompactBelowHeading = 12;
constexpr int CompactBottomFrom = 518 - CompactBelowHeading;
constexpr int CompactBottomBy = 33;
constexpr Size CompactClient{789, 781 - CompactBelowHeading - CompactBottomBy - 10};
// There «Троица» is drawn a tenth smaller and its list follows it up, so the
// list stays by its own painting and well clear of the title under it.
constexpr Place CompactTrinity{352, 284 - CompactBelowHeading, 106, 156};
constexpr Point CompactTrinityList{306, 284 - CompactBelowHeading + 156 + 1};

// The painter of each painting, as an entry index, in list order.
inline constexpr std::array<int, 7> RightEntries{0, 2, 3, 6, 4, 5, 1};

inline constexpr ListExercise Exercise{.entryCount = int(Entries.size()), .rightEntries = RightEntries, .groups = {}};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr ListTables Tables{Lists, Exercise};
inline constexpr auto PicturesAhead = picturesOf(Paintings, &PaintingSpec::resource, &PaintingSpec::picture);

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 4.   Художники и их творения.", WayOfAnswering::Lists, int(Lists.size()),
              "Вы указали не всех художников! Хотите вернуться и выбрать их?"},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .pictures = PicturesAhead,
    .lists = &Tables,
};

}  // namespace sonorix::painters_and_works
