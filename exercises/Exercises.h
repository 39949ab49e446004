#pragma once
// The window of each exercise, by number.

namespace sonorix {

class ExerciseWindow;
class QuizHost;

using ExerciseFactory = ExerciseWindow* (*)(QuizHost&);

// A new window of exercise n (1..12), or null while that exercise has none yet.
ExerciseWindow* createExerciseWindow(int exercise, QuizHost& host);

}  // namespace sonorix
