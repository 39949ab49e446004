#include "exercises/Exercises.h"

#include "app/Acceptance.h"
#include "exercises/TestUnit.h"
#include "exercises/TestUnit7.h"

#include <array>

namespace sonorix {

namespace {

// Indexed by ExerciseNumber − 1.
constexpr std::array<ExerciseFactory, ExerciseCount> Factories{
    exercise1::createWindow,  // 1
    nullptr,                  // 2
    nullptr,                  // 3
    nullptr,                  // 4
    nullptr,                  // 5
    nullptr,                  // 6
    exercise7::createWindow,  // 7
    nullptr,                  // 8
    nullptr,                  // 9
    nullptr,                  // 10
    nullptr,                  // 11
    nullptr,                  // 12
};

}  // namespace

ExerciseWindow* createExerciseWindow(int exercise, QuizHost& host)
{
    if (!isValidExercise(exercise))
        return nullptr;
    const ExerciseFactory factory = Factories[static_cast<std::size_t>(exercise - 1)];
    return factory ? factory(host) : nullptr;
}

}  // namespace sonorix
