#pragma once
// What every exercise window has: its number, its heading along the top,
// "ВЕРНУТЬСЯ В МЕНЮ" and "ПРИНЯТЬ", and the three operations its report offers.

#include "exercises/ExerciseHost.h"
#include "widgets/PushButton.h"
#include "widgets/SlotKey.h"

#include <QWidget>

#include <cstdint>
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

    virtual std::uint8_t answeredCount() const = 0;
    // Whether "ПРИНЯТЬ" may judge the attempt, by the exercise's test.
    virtual bool complete() const;
    // "ПРИНЯТЬ" found the attempt complete: the answers as they stand now
    // are judged (only the boxes exercise keeps anything of that).
    virtual void judge() {}
    // The count of right answers as judged.
    virtual int correctCount() const = 0;
    virtual void showErrors() = 0;
    virtual void showAnswers() = 0;
    // Only exercise 1 starts again in its own window; the others are replaced.
    virtual bool restartsInPlace() const { return false; }
    virtual void restartInPlace() {}
    // Whether "Показать ошибки" marks its report as showing the errors: the
    // links exercise colours its lines by that mark of the latest report.
    virtual bool coloursByReport() const { return false; }

protected:
    ExerciseHost& host() const { return host_; }
    PushButton* backButton() const { return backButton_; }
    PushButton* acceptButton() const { return acceptButton_; }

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
};

}  // namespace sonorix
