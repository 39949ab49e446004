#pragma once
// What every exercise window has: its number, its heading along the top,
// "ВЕРНУТЬСЯ В МЕНЮ" and "ПРИНЯТЬ", and the three operations its report offers.

#include "exercises/Controls.h"
#include "exercises/QuizHost.h"

#include <QWidget>

#include <cstdint>

namespace sonorix {

struct ExerciseLayout {
    Size client;
    const char* heading;
    Place backButton;    // "ВЕРНУТЬСЯ В МЕНЮ"
    Place acceptButton;  // "ПРИНЯТЬ"
};

class ExerciseWindow : public QWidget {
    Q_OBJECT
public:
    ExerciseWindow(QuizHost& host, int number, const ExerciseLayout& layout);

    int number() const { return number_; }

    virtual std::uint8_t answeredCount() const = 0;
    // Counted when "ПРИНЯТЬ" is pressed.
    virtual int correctCount() = 0;
    virtual void showErrors() = 0;
    virtual void showAnswers() = 0;
    // Only exercise 1 starts again in its own window; the others are replaced.
    virtual bool restartsInPlace() const { return false; }
    virtual void restartInPlace() {}

protected:
    QuizHost& host() { return host_; }
    // A press on the window's bare surface, not on any control.
    virtual void surfacePressed(Point) {}
    // A slot the keyboard can press too: Space or Return on it is a press at
    // its middle. Named "Slot<number>" for tests and assistive technologies.
    SlotKey* addSlotKey(int number, const QString& accessibleName, Outline outline);
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QuizHost& host_;
    int number_;
    XPButton* backButton_;
    XPButton* acceptButton_;
    bool buttonsPutLast_ = false;
};

}  // namespace sonorix
