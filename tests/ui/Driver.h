#pragma once
// Driving the real windows as a pupil would: clicks go through the window
// system path, so Qt delivers each to whatever control lies under the point.

#include "shell/MainMenu.h"
#include "exercises/ExerciseWindow.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sonorix::test {

// Press and release at a client point of a top-level window.
void clickAt(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// The middle of a control, in its window's client coordinates.
QPoint centreOf(QWidget* window, QWidget* control);
// Click the middle of a named control, through its window.
void clickControl(QWidget* window, const char* name);
// A key pressed and released right on a control that has the keyboard (an open list, say).
void keyInto(QWidget* target, Qt::Key key);

// Every click and key the helpers above send, as a pupil's hand would make
// them: so a scripted answer can be replayed on the real program from outside.
struct InputStep {
    enum Kind { Click, Key } kind;
    QString window;  // the title of the window clicked
    QPoint at;       // client point, for a click
    Qt::Key key = Qt::Key_unknown;
};
void recordInput(std::function<void(const InputStep&)> recorder);

QWidget* control(QWidget* window, const char* name);
// A key pressed and released in a top-level window, as the keyboard sends it:
// the window is made active first, and the key goes to its focused control.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What the window system shows of a top-level window at this moment, in
// device pixels: the pixels last painted and flushed. QWidget::grab() paints
// the widget afresh, so it would show a line whose repaint never came.
QImage shownOnScreen(QWidget* window);

// Shown top-level windows whose title is exactly `title`, in no particular order.
QList<QWidget*> windowsTitled(const QString& title);

// What a question box showed, and which button the test pressed in it.
struct Question {
    bool asked = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next modal question box with `answer` once it is up. The
// question of an incomplete exercise takes Yes for "Вернуться" and No for
// "Закрыть без оценки".
std::shared_ptr<Question> answerNextQuestion(QMessageBox::StandardButton answer);

// Runs `act` on the next modal dialog (the About window) once it is up,
// from inside the dialog's own event loop.
void onNextDialog(std::function<void(QDialog*)> act);

// Exercise n selected in the main menu with a click on its item.
void selectExercise(MainMenu& menu, int exercise);

// One data row per exercise in `numbers`, named "exercise <n>", with its
// number in the int column `column`.
void addExerciseRows(const char* column, const std::vector<int>& numbers);

// A run of the quiz with its main menu shown. Its monotonic clock is the
// test's to move, milliseconds in `now`, unless the run is the program's
// own, made as main() makes it.
struct Quiz {
    struct ProgramClock {};

    explicit Quiz(MainMenu::Factory factory = {});
    explicit Quiz(ProgramClock);
    ~Quiz();

    void selectExercise(int exercise);
    ExerciseWindow* start(int exercise);
    ReportWindow* accept(ExerciseWindow* window);  // a complete attempt: returns the new report
    void setTime(std::int64_t ms) { now = ms; }

    std::int64_t now = 10 * 60 * 60 * 1000;
    std::unique_ptr<MainMenu> menu;
};

}  // namespace sonorix::test
