#pragma once
// Each exercise's tables, looked up by its number: the catalogue says how an
// exercise is answered, this says where the tests find its plates, masters,
// lists or boxes. Tests iterate the catalogue and look here, so a new
// exercise reaches every test that concerns its way of answering. No Qt, so
// the rules tests use it too.

#include "rules/Catalogue.h"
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

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace sonorix::test {

struct PlateTables {
    Size plateSize;
    std::span<const char* const> plateControls;  // by plate number
    const PlateExercise& exercise;
    // Where "Показать ошибки" ticks a mark at each slot instead of colouring
    // the plates; empty where it colours them.
    std::span<const MarkSpec> marks = {};
};

struct LinkTables {
    std::span<const MasterSpec> masters;  // in screen order
    std::span<const LineRow> lines;       // one row per master, in the same order
    std::span<const masters_and_arts::KindSpec> kinds;
};

struct ListTables {
    std::span<const ListSpec> lists;  // in list order
    const ListExercise& exercise;
};

struct BoxTables {
    std::span<const mighty_handful::BoxSpec> boxes;  // in box order
    int boxHeight;
};

// One exercise: its window, and the tables of its way of answering (the
// other three are null).
struct ExerciseTables {
    int number;
    Size client;
    const char* heading;
    const PlateTables* plates = nullptr;
    const LinkTables* links = nullptr;
    const ListTables* lists = nullptr;
    const BoxTables* boxes = nullptr;
};

namespace tables {

inline constexpr PlateTables Instruments{instruments::PlateSize, instruments::PlateControls, instruments::Exercise,
                                         instruments::Marks};
inline constexpr LinkTables MastersAndArts{masters_and_arts::Masters, masters_and_arts::Lines,
                                           masters_and_arts::Kinds};
inline constexpr PlateTables ComposersAndWorks{composers_and_works::PlateSize, composers_and_works::PlateControls,
                                               composers_and_works::Exercise, composers_and_works::Marks};
inline constexpr ListTables PaintersAndWorks{painters_and_works::Lists, painters_and_works::Exercise};
inline constexpr PlateTables MusicalForms{musical_forms::PlateSize, musical_forms::PlateControls,
                                          musical_forms::Exercise};
inline constexpr ListTables SymphonyOrchestra{symphony_orchestra::Lists, symphony_orchestra::Exercise};
inline constexpr BoxTables MightyHandful{mighty_handful::Boxes, mighty_handful::BoxHeight};
inline constexpr PlateTables SingingVoices{singing_voices::PlateSize, singing_voices::PlateControls,
                                           singing_voices::Exercise};
inline constexpr ListTables MeansOfExpression{means_of_expression::Lists, means_of_expression::Exercise};
inline constexpr PlateTables KindsOfArt{kinds_of_art::PlateSize, kinds_of_art::PlateControls, kinds_of_art::Exercise};
inline constexpr ListTables MusicalTerms{musical_terms::Lists, musical_terms::Exercise};
inline constexpr ListTables RussianComposers{russian_composers::Lists, russian_composers::Exercise};

}  // namespace tables

// In menu order, as the catalogue.
inline constexpr std::array<ExerciseTables, ExerciseCount> Tables{{
    {.number = instruments::Number, .client = instruments::Client, .heading = instruments::Heading,
     .plates = &tables::Instruments},
    {.number = masters_and_arts::Number, .client = masters_and_arts::Client, .heading = masters_and_arts::Heading,
     .links = &tables::MastersAndArts},
    {.number = composers_and_works::Number,
     .client = composers_and_works::Client,
     .heading = composers_and_works::Heading,
     .plates = &tables::ComposersAndWorks},
    {.number = painters_and_works::Number,
     .client = painters_and_works::Client,
     .heading = painters_and_works::Heading,
     .lists = &tables::PaintersAndWorks},
    {.number = musical_forms::Number, .client = musical_forms::Client, .heading = musical_forms::Heading,
     .plates = &tables::MusicalForms},
    {.number = symphony_orchestra::Number,
     .client = symphony_orchestra::Client,
     .heading = symphony_orchestra::Heading,
     .lists = &tables::SymphonyOrchestra},
    {.number = mighty_handful::Number, .client = mighty_handful::Client, .heading = mighty_handful::Heading,
     .boxes = &tables::MightyHandful},
    {.number = singing_voices::Number, .client = singing_voices::Client, .heading = singing_voices::Heading,
     .plates = &tables::SingingVoices},
    {.number = means_of_expression::Number,
     .client = means_of_expression::Client,
     .heading = means_of_expression::Heading,
     .lists = &tables::MeansOfExpression},
    {.number = kinds_of_art::Number, .client = kinds_of_art::Client, .heading = kinds_of_art::Heading,
     .plates = &tables::KindsOfArt},
    {.number = musical_terms::Number, .client = musical_terms::Client, .heading = musical_terms::Heading,
     .lists = &tables::MusicalTerms},
    {.number = russian_composers::Number, .client = russian_composers::Client, .heading = russian_composers::Heading,
     .lists = &tables::RussianComposers},
}};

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

// Row n is exercise n + 1, with exactly the tables of the way the catalogue
// gives it. (Checked by a test: under the sanitizers GCC cannot compare the
// tables' addresses in a constant expression.)
inline bool tablesFollowTheCatalogue()
{
    for (std::size_t i = 0; i < Tables.size(); ++i)
        if (Tables[i].number != Catalogue[i].number || !hasTablesOf(Tables[i], Catalogue[i].way))
            return false;
    return true;
}

// The tables by exercise number: nullptr for a number outside the catalogue
// or an exercise answered another way. The calling test checks and fails on
// it (tablesMissing() says why), so a wrong number fails that one case and
// the rest still run.
inline const ExerciseTables* exerciseTables(int number)
{
    return isValidExercise(number) ? &Tables[std::size_t(number - 1)] : nullptr;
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
    for (const CatalogueEntry& entry : Catalogue)
        numbers.push_back(entry.number);
    return numbers;
}

// The numbers of the exercises answered one way, in menu order.
inline std::vector<int> exercisesAnswered(WayOfAnswering way)
{
    std::vector<int> numbers;
    for (const CatalogueEntry& entry : Catalogue)
        if (entry.way == way)
            numbers.push_back(entry.number);
    return numbers;
}

}  // namespace sonorix::test
