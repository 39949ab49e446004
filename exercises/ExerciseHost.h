#pragma once
// What an exercise window needs of the run that opened it.

#include "rules/SharedStates.h"

namespace sonorix {

namespace sound {
class Player;
}

class ExerciseWindow;

class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;
    // "ПРИНЯТЬ": judge the window's attempt and report on it.
    virtual void acceptAnswers(ExerciseWindow& window) = 0;
    virtual SharedStates& sharedStates() = 0;
    // Whether the windows take their compact layouts: on a screen too small
    // for the largest of them even at scale 1.
    virtual bool compactLayouts() const { return false; }
    // A window changed the state it shares with the other windows of its
    // exercise: each of them is told to show it.
    virtual void sharedStateChanged(int exercise) = 0;
    // What the "▶" controls play through; null when the run offers no sound
    // (--no-sound, no sound font, or no audio output found).
    virtual sound::Player* soundPlayer() { return nullptr; }
};

}  // namespace sonorix
