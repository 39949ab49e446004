/*
 * Maps an exercise number to its window, its pictures and the room the windows need. Window
 * creation goes through a table of factories, while pictures and sizes are read from each
 * exercise's constants, so neither needs a window to exist. The three lists are kept by hand and
 * separately: a new exercise has to be entered in the factory table and the size list, and in the
 * picture switch if it shows pictures.
 */
#include "exercises/Exercises.h"

#include "rules/Acceptance.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "exercises/plates/Exercise10KindsOfArt.h"
#include "exercises/lists/Exercise11MusicalTerms.h"
#include "exercises/lists/Exercise12RussianComposers.h"
#include "exercises/links/Exercise02MastersAndArts.h"
#include "exercises/plates/Exercise03ComposersAndWorks.h"
#include "exercises/lists/Exercise04PaintersAndWorks.h"
#include "exercises/plates/Exercise05MusicalForms.h"
#include "exercises/lists/Exercise06SymphonyOrchestra.h"
#include "exercises/boxes/Exercise07MightyHandful.h"
#include "exercises/plates/Exercise08SingingVoices.h"
#include "exercises/lists/Exercise09MeansOfExpression.h"

#include <algorithm>
#include <array>

namespace sonorix {

namespace {

// Indexed by ExerciseNumber − 1.
constexpr std::array<ExerciseFactory, ExerciseCount> Factories{
    instruments::createWindow,   // 1
    masters_and_arts::createWindow,   // 2
    composers_and_works::createWindow,   // 3
    painters_and_works::createWindow,   // 4
    musical_forms::createWindow,   // 5
    symphony_orchestra::createWindow,   // 6
    mighty_handful::createWindow,   // 7
    singing_voices::createWindow,   // 8
    means_of_expression::createWindow,   // 9
    kinds_of_art::createWindow,  // 10
    musical_terms::createWindow,  // 11
    russian_composers::createWindow,  // 12
};

// The member pointers let tables with different row types share this loop: one row keeps its
// picture's place in `place`, another in `portraitPlace`. Only the pointer to the resource name is
// copied, so the table must outlive the list.
template <class Table, class Resource, class Where>
void addPictures(std::vector<PictureOfWindow>& pictures, const Table& table, Resource resource, Where place)
{
    for (const auto& row : table)
        pictures.push_back({row.*resource, row.*place});
}

}  // namespace

std::vector<PictureOfWindow> picturesOf(int exercise)
{
    std::vector<PictureOfWindow> pictures;
    // An exercise without a case here yields an empty list, the same as an unknown number.
    switch (exercise) {
    case instruments::Number: addPictures(pictures, instruments::Pictures, &PictureSpec::resource, &PictureSpec::place); break;
    case composers_and_works::Number:
        addPictures(pictures, composers_and_works::Portraits, &PictureSpec::resource, &PictureSpec::place);
        break;
    case painters_and_works::Number:
        addPictures(pictures, painters_and_works::Paintings, &painters_and_works::PaintingSpec::resource,
                    &painters_and_works::PaintingSpec::picture);
        break;
    case mighty_handful::Number:
        addPictures(pictures, mighty_handful::Boxes, &mighty_handful::BoxSpec::portrait,
                    &mighty_handful::BoxSpec::portraitPlace);
        break;
    case kinds_of_art::Number: addPictures(pictures, kinds_of_art::Pictures, &PictureSpec::resource, &PictureSpec::place); break;
    default: break;
    }
    return pictures;
}

// The caller takes charge of the window's lifetime, as the base constructor gives it no parent
// widget that would delete it.
ExerciseWindow* createExerciseWindow(int exercise, ExerciseHost& host)
{
    if (!isValidExercise(exercise))
        return nullptr;
    // Exercise 1 is at index 0 and exercise 12 at index 11. The range check has to come first,
    // since 0 would turn into a huge index after the cast.
    const ExerciseFactory factory = Factories[static_cast<std::size_t>(exercise - 1)];
    // Entries left out at the end of the table are null, so a number without a factory gives null
    // rather than a call through a null pointer.
    return factory ? factory(host) : nullptr;
}

Size largestExerciseWindow()
{
    Size largest;
    // Width and height are maximised independently: clients of 800×500 and 700×600 would give
    // 800×600, a size neither has. A client left out of this list goes unnoticed by the compiler.
    for (const Size client : {instruments::Client, masters_and_arts::Client, composers_and_works::Client,
                              painters_and_works::Client, musical_forms::Client, symphony_orchestra::Client,
                              mighty_handful::Client, singing_voices::Client, means_of_expression::Client,
                              kinds_of_art::Client, musical_terms::Client, russian_composers::Client}) {
        largest.width = std::max(largest.width, client.width);
        largest.height = std::max(largest.height, client.height);
    }
    return largest;
}

}  // namespace sonorix
