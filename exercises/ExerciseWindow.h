#pragma once
// What every exercise window has: its number, its heading along the top,
// "ВЕРНУТЬСЯ В МЕНЮ" and "ПРИНЯТЬ", the attempt it holds with its own start,
// and the three operations its report offers.

#include "exercises/ExerciseHost.h"
#include "rules/ElapsedTime.h"
#include "rules/Standing.h"
#include "widgets/PushButton.h"
#include "widgets/SlotKey.h"

#include <QWidget>

#include <vector>

namespace sonorix {

// Which of the two buttons the keyboard meets first, after the answers.
enum class ButtonOrder { BackFirst, AcceptFirst };

struct ExerciseLayout {
    Size client;
    const char* heading;
    Place backButton;    // "ВЕРНУТЬСЯ В МЕНЮ"
    Place acceptButton;  // "ПРИНЯТЬ"
    ButtonOrder buttonOrder = ButtonOrder::BackFirst;
};

class ExerciseWindow : public QWidget {
    Q_OBJECT
public:
    ExerciseWindow(ExerciseHost& host, int number, const ExerciseLayout& layout);

    int number() const { return number_; }

    // What stands in the window now, item by item.
    virtual Standing standing() const = 0;
    // Whether every item holds an answer, by the exercise's test.
    virtual bool complete(const Standing& standing) const = 0;
    virtual Verdicts judge(const Standing& standing) const = 0;
    // Whether the pupil has given any answer in this window.
    virtual bool hasAnswers() const { return anyItemAnswered(standing()); }

    // "Показать ошибки": the answers an acceptance judged, back in the window,
    // each marked as it was judged, so the marks say what the report counted.
    void showErrors(const JudgedAnswers& judged);
    // "Показать ответы": the key in the window, unmarked.
    void showAnswers();
    bool verdictsShown() const { return verdictsShown_; }

    // Another window of the exercise changed the state they share.
    virtual void showSharedState() {}

    // Only exercise 1 starts again in its own window; the others are replaced.
    virtual bool restartsInPlace() const { return false; }
    void restartInPlace();

    // The attempt this window holds: its own start, running until it is
    // accepted or closed without being judged.
    void beginAttempt(SteadyTime start);
    void endAttempt() { attemptRunning_ = false; }
    SteadyTime attemptStart() const { return attemptStart_; }
    bool attemptRunning() const { return attemptRunning_; }

    // The compact layout of a window too large for a small screen: the
    // controls whose top is at `fromTop` or below move up by `by`, one named
    // control is moved or resized, and the client area takes its new size,
    // the heading along its top. Only for windows whose controls never move.
    void raiseControls(int fromTop, int by);
    void placeControl(const char* name, Place place);
    void resizeClient(Size client);

    // Where the answers stand, in client pixels: what a report must not cover.
    std::vector<Place> answerPlaces() const;

protected:
    ExerciseHost& host() const { return host_; }
    PushButton* backButton() const { return backButton_; }
    PushButton* acceptButton() const { return acceptButton_; }

    // The answers of a standing put into the window's controls.
    virtual void putStanding(const Standing& standing) = 0;
    virtual Standing key() const = 0;
    // Each answer marked right or wrong (colour, sign and word together); and unmarked.
    virtual void markVerdicts(const Verdicts& verdicts) = 0;
    virtual void unmarkVerdicts() = 0;
    // A fresh attempt in this window's controls (exercise 1).
    virtual void resetAnswers() {}
    // The pupil changed an answer: marks of an acceptance no longer describe
    // what the window shows, so they go.
    void pupilAnswered();

    // A press on the window's bare surface, not on any control.
    virtual void surfacePressed(Point) {}
    // A slot the keyboard can press too: Space or Return on it is a press at
    // its middle. Named "Slot<number>" for tests and assistive technologies.
    SlotKey* addSlotKey(int number, const QString& accessibleName, Outline outline);
    // The keyboard's path through the answers, in the order they are added;
    // the two buttons come after them.
    void addTabStop(QWidget* control) { tabStops_.push_back(control); }

    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ExerciseHost& host_;
    int number_;
    ButtonOrder buttonOrder_;
    PushButton* backButton_;
    PushButton* acceptButton_;
    std::vector<QWidget*> tabStops_;
    bool tabChainSet_ = false;
    bool verdictsShown_ = false;
    SteadyTime attemptStart_{};
    bool attemptRunning_ = false;
};

}  // namespace sonorix
