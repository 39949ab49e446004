/*
 * Puts a definition beside each drop-down list and leaves the picks, the judging and the marks to
 * ListExerciseWindow.
 */
#include "exercises/TestUnit11.h"

#include "exercises/ListWindow.h"

namespace sonorix::exercise11 {

namespace {

class TTestForm11 : public ListExerciseWindow {
public:
    explicit TTestForm11(QuizHost& host)
        : ListExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists)
    {
        // Definition k belongs to list k, whose accessible name repeats it to tell a screen reader
        // which question is being answered.
        for (std::size_t k = 0; k < Definitions.size(); ++k) {
            const StaticText* definition = fittedLabel(this, Definitions[k], TextLook{.pixelSize = 13});
            list(int(k))->setAccessibleName(definition->text());
        }
    }
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm11(host); }

}  // namespace sonorix::exercise11
