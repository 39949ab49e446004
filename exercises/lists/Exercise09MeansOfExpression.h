#pragma once
// Exercise 9, means of musical expression: seven definitions, each with a
// list beside it naming the means it defines. Layout and key.

#include "exercises/Descriptor.h"
#include "rules/LayoutTables.h"
#include "rules/ListRules.h"

#include <array>

namespace sonorix::means_of_expression {

constexpr int Number = 9;
constexpr Size Client{795, 290};
constexpr const char* Heading = "ОПРЕДЕЛИТЕ СРЕДСТВА МУЗЫКАЛЬНОЙ ВЫРАЗИТЕЛЬНОСТИ:";
constexpr Place BackButton{397, 243, 180, 25};
constexpr Place AcceptButton{584, 243, 180, 25};

// "Мелодия " ends with a space, as the pupil has always seen it.
inline constexpr std::array<std::string_view, 7> Entries{"Ритм",  "Гармония", "Динамика", "Темп",
                                                         "Тембр", "Мелодия ", "Лад"};

inline constexpr std::array<ListSpec, 7> Lists{{
    {"List1", {17, 65}, Entries},
    {"List2", {17, 95}, Entries},
    {"List3", {17, 125}, Entries},
    {"List4", {17, 155}, Entries},
    {"List5", {16, 185}, Entries},
    {"List6", {17, 215}, Entries},
    {"List7", {17, 245}, Entries},
}};

// The definition beside each list, in list order.
inline constexpr std::array<LabelSpec, 7> Definitions{{
    {"Definition1", "– интонационно осмысленное музыкальное построение", {227, 70, 365, 16}},
    {"Definition2", "– сила звука", {227, 98, 80, 16}},
    {"Definition3", "– закономерная последовательность музыкальных звуков различной длительности", {227, 128, 553, 16}},
    {"Definition4", "– закономерная последовательность музыкальных звуков, различных по высоте", {227, 158, 529, 16}},
    {"Definition5", "– созвучие, аккордовая цепочка, сопровождающая мелодию", {227, 188, 393, 16}},
    {"Definition6", "– скорость движения музыки", {227, 218, 160, 16}},
    {"Definition7", "– окраска звука", {227, 248, 102, 16}},
}};

// The means each definition defines, as an entry index, in list order.
inline constexpr std::array<int, 7> RightEntries{5, 2, 0, 6, 1, 3, 4};

inline constexpr ListExercise Exercise{.entryCount = int(Entries.size()), .rightEntries = RightEntries, .groups = {}};

ExerciseWindow* createWindow(ExerciseHost& host);

inline constexpr ListTables Tables{Lists, Exercise};

inline constexpr ExerciseDescriptor Descriptor{
    .entry = {Number, "Упражнение 9.   Средства музыкальной выразительности.", WayOfAnswering::Lists, int(Lists.size()),
              "Вы указали не все средства музыкальной выразительности! Хотите вернуться и выбрать их?"},
    .client = Client,
    .heading = Heading,
    .createWindow = createWindow,
    .lists = &Tables,
};

}  // namespace sonorix::means_of_expression
