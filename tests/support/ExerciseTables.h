#pragma once
// Each exercise's tables, looked up by its number through the program's own
// list of exercises: the catalogue row says how an exercise is answered, its
// tables where the tests find its plates, masters, lists or boxes. Tests
// iterate the list, so a new exercise reaches every test that concerns its
// way of answering.

#include "exercises/Exercises.h"
#include "rules/Acceptance.h"
#include "exercises/boxes/Exercise07MightyHandful.h"
#include "exercises/links/Exercise02MastersAndArts.h"
#include "exercises/lists/Exercise04PaintersAndWorks.h"
#include "exercises/lists/Exercise06SymphonyOrchestra.h"
#include "exercises/lists/Exercise09MeansOfExpression.h"
#include "exercises/lists/Exercise11MusicalTerms.h"
#include "exercises/lists/Exercise12RussianComposers.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "exercises/plates/Exercise03ComposersAndWorks.h"
#include "exercises/plates/Exercise05MusicalForms.h"
#include "exercises/plates/Exercise08SingingVoices.h"
#include "exercises/plates/Exercise10KindsOfArt.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace sonorix::test {

using ExerciseTables = ExerciseDescriptor;

constexpr bool hasTablesOf(const ExerciseTables& row, WayOfAnswering way)
{
    switch (way) {
    case WayOfAnswering::Plates: return row.plates && !row.links && !row.lists && !row.boxes;
    case WayOfAnswering::Links: return row.links && !row.plates && !row.lists && !row.boxes;
    case WayOfAnswering::Lists: return row.lists && !row.plates && !row.links && !row.boxes;
    case WayOfAnswering::Boxes: return row.boxes && !row.plates && !row.links && !row.lists;
    }
    return false;
}

// Each exercise has exactly the tables of the way its catalogue row gives.
inline bool tablesFollowTheCatalogue()
{
    for (const ExerciseDescriptor* exercise : exercises())
        if (!hasTablesOf(*exercise, exercise->entry.way))
            return false;
    return true;
}

[[noreturn]] inline void noSuchTables(int number, const char* what)
{
    std::fprintf(stderr, "exercise %d %s\n", number, what);
    std::abort();
}

inline const ExerciseTables& exerciseTables(int number)
{
    if (!isValidExercise(number))
        noSuchTables(number, "is not in the catalogue");
    return descriptorOf(number);
}

inline const PlateTables& plateTables(int number)
{
    const PlateTables* found = exerciseTables(number).plates;
    if (!found)
        noSuchTables(number, "places no plates");
    return *found;
}

inline const LinkTables& linkTables(int number)
{
    const LinkTables* found = exerciseTables(number).links;
    if (!found)
        noSuchTables(number, "links no masters");
    return *found;
}

inline const ListTables& listTables(int number)
{
    const ListTables* found = exerciseTables(number).lists;
    if (!found)
        noSuchTables(number, "has no lists");
    return *found;
}

inline const BoxTables& boxTables(int number)
{
    const BoxTables* found = exerciseTables(number).boxes;
    if (!found)
        noSuchTables(number, "has no boxes");
    return *found;
}

// The numbers of every exercise, in menu order.
inline std::vector<int> everyExercise()
{
    std::vector<int> numbers;
    for (const ExerciseDescriptor* exercise : exercises())
        numbers.push_back(exercise->entry.number);
    return numbers;
}

// The numbers of the exercises answered one way, in menu order.
inline std::vector<int> exercisesAnswered(WayOfAnswering way)
{
    std::vector<int> numbers;
    for (const ExerciseDescriptor* exercise : exercises())
        if (exercise->entry.way == way)
            numbers.push_back(exercise->entry.number);
    return numbers;
}

// Every exercise's catalogue row, in menu order.
inline std::vector<CatalogueEntry> catalogue()
{
    std::vector<CatalogueEntry> rows;
    for (const ExerciseDescriptor* exercise : exercises())
        rows.push_back(exercise->entry);
    return rows;
}

// Results for the quiz's own exercises.
inline Results quizResults() { return Results(itemTotals()); }

}  // namespace sonorix::test
