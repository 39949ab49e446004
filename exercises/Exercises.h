#pragma once
// The window of each exercise, by number.

#include "rules/Geometry.h"

namespace sonorix {

class ExerciseWindow;
class ExerciseHost;

using ExerciseFactory = ExerciseWindow* (*)(ExerciseHost&);

// A new window of exercise n (1..12), or null while that exercise has none yet.
ExerciseWindow* createExerciseWindow(int exercise, ExerciseHost& host);

// The widest and the tallest of the exercise windows' client areas (they
// need not be one window's): what the screen must hold.
Size largestExerciseWindow();

}  // namespace sonorix
