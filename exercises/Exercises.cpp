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

}  // namespace

ExerciseWindow* createExerciseWindow(int exercise, ExerciseHost& host)
{
    if (!isValidExercise(exercise))
        return nullptr;
    const ExerciseFactory factory = Factories[static_cast<std::size_t>(exercise - 1)];
    return factory ? factory(host) : nullptr;
}

}  // namespace sonorix
