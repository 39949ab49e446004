#pragma once
// The exercises of the quiz, in menu order: the shell, the tests and the
// benchmarks all go through this one list.

#include "exercises/Descriptor.h"

#include <span>

namespace sonorix {

// Element n − 1 is exercise n.
std::span<const ExerciseDescriptor* const> exercises();
// Exercise n, 1..ExerciseCount.
const ExerciseDescriptor& descriptorOf(int exercise);
const CatalogueEntry& catalogueEntry(int exercise);
int itemTotal(int exercise);
ItemTotals itemTotals();

// A new window of exercise n, or null for a number the quiz has not.
ExerciseWindow* createExerciseWindow(int exercise, ExerciseHost& host);

// The widest and the tallest of the exercise windows' client areas (they
// need not be one window's): what the screen must hold.
Size largestExerciseWindow();

}  // namespace sonorix
