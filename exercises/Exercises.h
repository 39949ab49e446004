#pragma once
// The window of each exercise, by number.

#include "rules/Geometry.h"

#include <vector>

namespace sonorix {

class ExerciseWindow;
class ExerciseHost;

using ExerciseFactory = ExerciseWindow* (*)(ExerciseHost&);

// A new window of exercise n (1..12), or null while that exercise has none yet.
ExerciseWindow* createExerciseWindow(int exercise, ExerciseHost& host);

// The widest and the tallest of the exercise windows' client areas (they
// need not be one window's): what the screen must hold.
Size largestExerciseWindow();

// A picture a window of exercise n shows: its resource and its place.
struct PictureOfWindow {
    const char* resource;
    Place place;
};
// Every picture of exercise n's window, read from its tables without making
// the window, so they can be rendered before the pupil asks for it.
std::vector<PictureOfWindow> picturesOf(int exercise);

}  // namespace sonorix
