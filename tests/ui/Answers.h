#pragma once
// Answering an exercise completely with its key, through real clicks, as a
// pupil who knows every answer would.

#include <QWidget>

namespace sonorix::test {

void answerWithKey(QWidget* window, int exercise);
// A complete attempt with the key everywhere but the first item, which is
// answered wrong from the start (a right flag, once set, would stay): plates
// one and two swapped, the first master linked to a wrong kind, the first
// list picked wrong, one box outside the circle ticked too.
void answerWithOneWrong(QWidget* window, int exercise);

}  // namespace sonorix::test
