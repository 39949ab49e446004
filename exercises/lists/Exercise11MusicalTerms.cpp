#include "exercises/lists/Exercise11MusicalTerms.h"

#include "exercises/lists/ListWindow.h"

namespace sonorix::musical_terms {

ExerciseWindow* createWindow(ExerciseHost& host)
{
    auto* window = new ListWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists);
    window->labelLists(Definitions);
    return window;
}

}  // namespace sonorix::musical_terms
