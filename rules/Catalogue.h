#pragma once
// What the menu, the report and the results know of an exercise: its row of
// the catalogue. Each exercise's own header gives its row (exercises/); the
// rules know only how many there are, since the results sheet, row and file
// have a place for each.

#include <array>
#include <string_view>

namespace sonorix {

constexpr int ExerciseCount = 12;

enum class WayOfAnswering {
    Plates,  // name plates placed onto slots
    Links,   // masters linked to kinds of art by lines
    Lists,   // an entry picked in each drop-down list
    Boxes,   // check boxes ticked
};

struct CatalogueEntry {
    int number;
    // Three spaces after the number's full stop, for 1 to 12 alike.
    std::string_view menuText;
    WayOfAnswering way;
    int itemTotal;
    // Asked when an item holds no answer; the boxes exercise is always complete and asks nothing.
    std::string_view question;
};

inline constexpr std::string_view PlatesQuestion = "Вы расставили не все таблички! Хотите вернуться и расставить их?";

// How many items each exercise asks, by exercise number − 1.
using ItemTotals = std::array<int, ExerciseCount>;

constexpr bool isValidExercise(int n) { return n >= 1 && n <= ExerciseCount; }

}  // namespace sonorix
