/*
 * Gathers the descriptors of the separate exercises into one compile-time table and answers
 * lookups by exercise number from it. Compile-time checks tie each position to the number its
 * descriptor carries, so a lookup is plain indexing with no search. Window creation, item totals
 * and the overall size limit read the same table, so they cannot disagree about order.
 */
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

#include <algorithm>
#include <array>

namespace sonorix {

namespace {

constexpr std::array MenuOrder{
    &instruments::Descriptor,        &masters_and_arts::Descriptor, &composers_and_works::Descriptor,
    &painters_and_works::Descriptor, &musical_forms::Descriptor,    &symphony_orchestra::Descriptor,
    &mighty_handful::Descriptor,     &singing_voices::Descriptor,   &means_of_expression::Descriptor,
    &kinds_of_art::Descriptor,       &musical_terms::Descriptor,    &russian_composers::Descriptor,
};

// Position i must hold number i + 1: the entry at index 6 has to carry number 7. Swapping two rows
// of the table therefore stops the build.
constexpr bool numberedInMenuOrder()
{
    for (std::size_t i = 0; i < MenuOrder.size(); ++i)
        if (MenuOrder[i]->entry.number != int(i) + 1)
            return false;
    return true;
}
static_assert(MenuOrder.size() == ExerciseCount, "the results keep a place for every exercise");
static_assert(numberedInMenuOrder(), "exercise n stands at place n of the menu");

}  // namespace

std::span<const ExerciseDescriptor* const> exercises() { return MenuOrder; }

// Number 1 reads index 0. Number 0 wraps to a huge index, so at() throws std::out_of_range for it,
// as for numbers past the end.
const ExerciseDescriptor& descriptorOf(int exercise) { return *MenuOrder.at(std::size_t(exercise - 1)); }

const CatalogueEntry& catalogueEntry(int exercise) { return descriptorOf(exercise).entry; }

int itemTotal(int exercise) { return catalogueEntry(exercise).itemTotal; }

ItemTotals itemTotals()
{
    ItemTotals totals{};
    for (std::size_t i = 0; i < MenuOrder.size(); ++i)
        totals[i] = MenuOrder[i]->entry.itemTotal;
    return totals;
}

ExerciseWindow* createExerciseWindow(int exercise, ExerciseHost& host)
{
    // Tested before the lookup, which throws on a number outside the table instead of giving null.
    if (!isValidExercise(exercise))
        return nullptr;
    return descriptorOf(exercise).createWindow(host);
}

Size largestExerciseWindow()
{
    Size largest;
    for (const ExerciseDescriptor* exercise : MenuOrder) {
        // Width and height grow independently: 800×500 and 600×700 give 800×700.
        largest.width = std::max(largest.width, exercise->client.width);
        largest.height = std::max(largest.height, exercise->client.height);
    }
    return largest;
}

}  // namespace sonorix
