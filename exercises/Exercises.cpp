#include "exercises/Exercises.h"

#include "app/Acceptance.h"
#include "exercises/TestUnit.h"
#include "exercises/TestUnit10.h"
#include "exercises/TestUnit11.h"
#include "exercises/TestUnit12.h"
#include "exercises/TestUnit2.h"
#include "exercises/TestUnit3.h"
#include "exercises/TestUnit4.h"
#include "exercises/TestUnit5.h"
#include "exercises/TestUnit6.h"
#include "exercises/TestUnit7.h"
#include "exercises/TestUnit8.h"
#include "exercises/TestUnit9.h"

#include <array>

namespace sonorix {

namespace {

// Indexed by ExerciseNumber − 1.
constexpr std::array<ExerciseFactory, ExerciseCount> Factories{
    exercise1::createWindow,   // 1
    exercise2::createWindow,   // 2
    exercise3::createWindow,   // 3
    exercise4::createWindow,   // 4
    exercise5::createWindow,   // 5
    exercise6::createWindow,   // 6
    exercise7::createWindow,   // 7
    exercise8::createWindow,   // 8
    exercise9::createWindow,   // 9
    exercise10::createWindow,  // 10
    exercise11::createWindow,  // 11
    exercise12::createWindow,  // 12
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
