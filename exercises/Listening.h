#pragma once
// The "▶" controls of a window: each plays its phrase through the run's
// player, a press replacing whatever sounded, and the window's hiding stops
// its sound. Where the run offers no sound, none is made and the window is
// exactly as without them.

#include "rules/Geometry.h"

#include <QObject>

#include <cstdint>

namespace sonorix {

namespace sound {
struct Phrase;
}

class ExerciseHost;
class ListenButton;

class Listening : public QObject {
    Q_OBJECT
public:
    Listening(QWidget* window, ExerciseHost& host);

    // A control at `place` that plays `phrase`, named "Listen<n>" in the
    // order they are added; null when there is no sound.
    ListenButton* add(const sound::Phrase& phrase, const QString& description, Place place);

    // The run's sound has gone: the controls go too. With `tell`, a window
    // whose control was pressed last says so to the pupil, in a box over it;
    // whether it did.
    bool soundLost(bool tell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    ExerciseHost& host_;
    std::uint64_t lastPress_ = 0;  // of this window's controls
    int count_ = 0;
};

}  // namespace sonorix
