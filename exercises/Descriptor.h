#pragma once
// All the program knows of one exercise, in one place: its catalogue row,
// its window's size and heading, the pictures worth rendering ahead, the
// tables of its way of answering, and how to make its window. Each
// exercise's header defines its own; exercises/Exercises.cpp lists them.
// No Qt, so the rules tests read the tables too.

#include "rules/Catalogue.h"
#include "rules/LayoutTables.h"
#include "rules/ListRules.h"
#include "rules/PlateRules.h"

#include <array>
#include <span>

namespace sonorix {

class ExerciseWindow;
class ExerciseHost;

using ExerciseFactory = ExerciseWindow* (*)(ExerciseHost&);

// A picture a window of the exercise shows: its resource and its place.
struct PictureOfWindow {
    const char* resource;
    Place place;
};

// The rows of a table that name a picture, as pictures to render ahead.
template <class Row, std::size_t N>
constexpr std::array<PictureOfWindow, N> picturesOf(const std::array<Row, N>& rows, const char* Row::*resource,
                                                    Place Row::*place)
{
    std::array<PictureOfWindow, N> pictures{};
    for (std::size_t i = 0; i < N; ++i)
        pictures[i] = {rows[i].*resource, rows[i].*place};
    return pictures;
}

struct PlateTables {
    Size plateSize;
    std::span<const char* const> plateControls;  // by plate number
    const PlateExercise& exercise;
    // Where "Показать ошибки" ticks a mark at each slot instead of colouring
    // the plates; empty where it colours them.
    std::span<const MarkSpec> marks = {};
};

struct ListTables {
    std::span<const ListSpec> lists;  // in list order
    const ListExercise& exercise;
};

// One exercise each: defined beside their windows.
struct LinkTables;
struct BoxTables;

struct ExerciseDescriptor {
    CatalogueEntry entry;
    Size client;
    const char* heading;
    ExerciseFactory createWindow;
    // Rendered while the pupil chooses, so the window's first frame only copies them.
    std::span<const PictureOfWindow> pictures = {};
    // The tables of its way of answering; the other three are null.
    const PlateTables* plates = nullptr;
    const LinkTables* links = nullptr;
    const ListTables* lists = nullptr;
    const BoxTables* boxes = nullptr;
};

}  // namespace sonorix
