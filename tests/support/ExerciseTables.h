#pragma once
// Each exercise's tables, looked up by its number through the program's own
// list of exercises: the catalogue row says how an exercise is answered, its
// tables where the tests find its plates, masters, lists or boxes. Tests
// iterate the list, so a new exercise reaches every test that concerns its
// way of answering.

#include "exercises/Exercises.h"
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
#include "rules/Acceptance.h"

#include <stdexcept>
#include <string>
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

// The tables by exercise number: nullptr for a number outside the catalogue
// or an exercise answered another way. The calling test checks and fails on
// it (tablesMissing() says why), so a wrong number fails that one case and
// the rest still run.
inline const ExerciseTables* exerciseTables(int number)
{
    return isValidExercise(number) ? &descriptorOf(number) : nullptr;
}

inline const PlateTables* plateTables(int number)
{
    const ExerciseTables* row = exerciseTables(number);
    return row ? row->plates : nullptr;
}

inline const LinkTables* linkTables(int number)
{
    const ExerciseTables* row = exerciseTables(number);
    return row ? row->links : nullptr;
}

inline const ListTables* listTables(int number)
{
    const ExerciseTables* row = exerciseTables(number);
    return row ? row->lists : nullptr;
}

inline const BoxTables* boxTables(int number)
{
    const ExerciseTables* row = exerciseTables(number);
    return row ? row->boxes : nullptr;
}

// Why a lookup above found nothing, for the failure.
inline std::string tablesMissing(int number, WayOfAnswering way)
{
    if (!isValidExercise(number))
        return "exercise " + std::to_string(number) + " is not in the catalogue";
    const char* lacks = "";
    switch (way) {
    case WayOfAnswering::Plates: lacks = " places no plates"; break;
    case WayOfAnswering::Links: lacks = " links no masters"; break;
    case WayOfAnswering::Lists: lacks = " has no lists"; break;
    case WayOfAnswering::Boxes: lacks = " has no boxes"; break;
    }
    return "exercise " + std::to_string(number) + lacks;
}

// For the rules tests: the tables found, or an exception that GoogleTest
// turns into the failure of the one test that asked (Qt Test would end the
// whole run on it, so the window tests check the pointer instead).
template <typename Found>
const Found& foundOrThrow(const Found* tables, int number, WayOfAnswering way)
{
    if (!tables)
        throw std::invalid_argument(tablesMissing(number, way));
    return *tables;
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
