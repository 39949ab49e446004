/*
 * Uses ListWindow as it is, without a subclass, and attaches the definitions to its lists once it
 * is built.
 */
#include "exercises/lists/Exercise09MeansOfExpression.h"

#include "exercises/lists/ListWindow.h"

namespace sonorix::means_of_expression {

ExerciseWindow* createWindow(ExerciseHost& host)
{
    auto* window =
        new ListWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists);
    window->labelLists(Definitions);
    return window;
}

}  // namespace sonorix::means_of_expression
