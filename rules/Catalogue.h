#pragma once
// The twelve exercises as the run sees them: one row each, in menu order.
// Everything the shell knows of an exercise is here; the exercise's own file
// holds its layout and key.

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

inline constexpr std::string_view PlatesQuestion =
    "Вы расставили не все таблички! Хотите вернуться и расставить их?";

inline constexpr std::array<CatalogueEntry, ExerciseCount> Catalogue{{
    {1, "Упражнение 1.   Музыкальные инструменты.", WayOfAnswering::Plates, 7,
     PlatesQuestion},
    {2, "Упражнение 2.   Мастера и виды искусства.", WayOfAnswering::Links, 13,
     "Вы установили не все связи! Хотите вернуться и расставить их?"},
    {3, "Упражнение 3.   Композиторы и их творения.", WayOfAnswering::Plates, 12,
     PlatesQuestion},
    {4, "Упражнение 4.   Художники и их творения.", WayOfAnswering::Lists, 7,
     "Вы указали не всех художников! Хотите вернуться и выбрать их?"},
    {5, "Упражнение 5.   Музыкальные формы.", WayOfAnswering::Plates, 5, PlatesQuestion},
    {6, "Упражнение 6.   Симфонический оркестр.", WayOfAnswering::Lists, 19,
     "Вы указали не все инструменты или указали один и тот же инструмент несколько раз! "
     "Хотите вернуться и указать их?"},
    {7, "Упражнение 7.   Кружок «Могучая кучка».", WayOfAnswering::Boxes, 12, ""},
    {8, "Упражнение 8.   Названия певческих голосов.", WayOfAnswering::Plates, 8,
     PlatesQuestion},
    {9, "Упражнение 9.   Средства музыкальной выразительности.", WayOfAnswering::Lists, 7,
     "Вы указали не все средства музыкальной выразительности! Хотите вернуться и выбрать их?"},
    {10, "Упражнение 10.   Виды искусств.", WayOfAnswering::Plates, 5, PlatesQuestion},
    {11, "Упражнение 11.   Музыкальные термины.", WayOfAnswering::Lists, 16,
     "Вы сопоставили не все термины! Хотите вернуться и указать их?"},
    {12, "Упражнение 12.   Русские композиторы.", WayOfAnswering::Lists, 24,
     "Вы указали не всех композиторов! Хотите вернуться и указать их?"},
}};

constexpr bool isValidExercise(int n) { return n >= 1 && n <= ExerciseCount; }
constexpr const CatalogueEntry& catalogueEntry(int n) { return Catalogue[static_cast<std::size_t>(n - 1)]; }
constexpr int itemTotal(int n) { return catalogueEntry(n).itemTotal; }

}  // namespace sonorix
