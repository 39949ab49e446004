#pragma once
// The window of each exercise, by number.

namespace sonorix {

class ExerciseWindow;
class ExerciseHost;

using ExerciseFactory = ExerciseWindow* (*)(ExerciseHost&);

// A new window of exercise n (1..12), or null while that exercise has none yet.
ExerciseWindow* createExerciseWindow(int exercise, ExerciseHost& host);

}  // namespace sonorix
