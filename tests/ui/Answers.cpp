#include "Answers.h"

#include "Driver.h"
#include "exercises/TestUnit.h"

namespace sonorix::test {

namespace {

// Press a slot where no placed plate covers it: just inside its left edge.
QPoint slotMargin(const Outline& outline) { return {outline.left + 5, outline.top + 15}; }

void answerExercise1(QWidget* window)
{
    for (std::size_t p = 0; p < exercise1::Plates.size(); ++p) {
        clickControl(window, exercise1::PlateControls[p]);
        const std::size_t slot = std::size_t(exercise1::Plates[p].answerSlot);
        clickAt(window, slotMargin(exercise1::Slots[slot].outline));
    }
}

using Answerer = void (*)(QWidget*);

Answerer answererOf(int exercise)
{
    switch (exercise) {
    case 1: return answerExercise1;
    default: return nullptr;
    }
}

}  // namespace

bool canAnswerWithKey(int exercise) { return answererOf(exercise) != nullptr; }

void answerWithKey(QWidget* window, int exercise)
{
    if (Answerer answer = answererOf(exercise))
        answer(window);
    else
        qFatal("no way to answer exercise %d yet", exercise);
}

}  // namespace sonorix::test
