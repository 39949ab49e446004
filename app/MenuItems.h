#pragma once
// The twelve entries of the main menu, in order: item i opens exercise i + 1.
// Items 1 to 9 have three spaces after the number's full stop, 10 to 12 one.

#include "app/Acceptance.h"

#include <array>

namespace sonorix {

inline constexpr std::array<const char*, ExerciseCount> MenuItems{
    "Упражнение 1.   Музыкальные инструменты.",
    "Упражнение 2.   Мастера и виды искусства.",
    "Упражнение 3.   Композиторы и их творения.",
    "Упражнение 4.   Художники и их творения.",
    "Упражнение 5.   Музыкальные формы.",
    "Упражнение 6.   Симфонический оркестр.",
    "Упражнение 7.   Кружок \"Могучая кучка\".",
    "Упражнение 8.   Названия певческих голосов.",
    "Упражнение 9.   Средства музыкальной выразительности.",
    "Упражнение 10. Виды искусств.",
    "Упражнение 11. Музыкальные термины.",
    "Упражнение 12. Русские композиторы.",
};

}  // namespace sonorix
