/*
 * Pairs each definition with a drop-down list, while ListExerciseWindow builds the lists and
 * handles picks and marks.
 */
#include "exercises/TestUnit9.h"

#include "exercises/ListWindow.h"

namespace sonorix::exercise9 {

namespace {

class TTestForm9 : public ListExerciseWindow {
public:
    explicit TTestForm9(QuizHost& host)
        : ListExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists)
    {
        // The index is shared by both tables, so Definitions may not outnumber the lists; the
        // label's text becomes the list's name.
        for (std::size_t k = 0; k < Definitions.size(); ++k) {
            const StaticText* definition = fittedLabel(this, Definitions[k], TextLook{.pixelSize = 13});
            list(int(k))->setAccessibleName(definition->text());
        }
    }
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm9(host); }

}  // namespace sonorix::exercise9
