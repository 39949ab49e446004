#pragma once
// Answering an exercise completely with its key, through real clicks, as a
// pupil who knows every answer would.

#include <QWidget>

namespace sonorix::test {

// Whether exercise n can be answered here (its window and its answer path exist).
bool canAnswerWithKey(int exercise);
void answerWithKey(QWidget* window, int exercise);

}  // namespace sonorix::test
