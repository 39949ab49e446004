#pragma once
// Driving the real windows as a pupil would: clicks go through the window
// system path, so Qt delivers each to whatever control lies under the point.

#include "exercises/ExerciseWindow.h"
#include "shell/MainMenu.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <vector>

namespace sonorix::test {

// A helper's failure, told to the running Qt test, which fails and goes on to
// its next case. A helper that cannot go on then returns at once: nullptr
// where it gives a pointer, which the caller checks, nothing done where it
// acts. Outside a test (keyscript, windowshots, the benchmarks) there is no
// test to tell, and it ends the program with the message. The failure names
// the line of the helper that found the fault.
void fail(const QString& message, std::source_location where = std::source_location::current());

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

// The control of that object name in the window; nullptr, failing the test, if there is none.
QWidget* control(QWidget* window, const char* name);
// The same as a T: nullptr, failing the test, also where it is another kind of control.
template <typename T>
T* controlAs(QWidget* window, const char* name)
{
    QWidget* found = control(window, name);
    auto* typed = qobject_cast<T*>(found);
    if (found && !typed)
        fail(QStringLiteral("%1 is a %2").arg(QLatin1String(name), QLatin1String(found->metaObject()->className())));
    return typed;
}
// The text a label shows; none, failing the test, where there is no such label.
QString labelText(QWidget* window, const char* name);
// Where a control stands in its parent; a null rectangle, failing the test, where there is no such control.
QRect geometryOf(QWidget* window, const char* name);
// A key pressed and released in a top-level window, as the keyboard sends it:
// the window is made active first, and the key goes to its focused control.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What the window system shows of a top-level window at this moment, in
// device pixels: the pixels last painted and flushed. QWidget::grab() paints
// the widget afresh, so it would show a line whose repaint never came. A null
// image, failing the test, for a control or a hidden window.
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

// Exercise n selected in the main menu with a click on its item; false,
// failing the test, if it could not be.
bool selectExercise(MainMenu& menu, int exercise);

// One data row per exercise in `numbers`, named "exercise <n>", with its
// number in the int column `column`.
void addExerciseRows(const char* column, const std::vector<int>& numbers);

// A run of the quiz with its main menu shown (a menu never shown fails the
// test). Its monotonic clock is the test's to move, milliseconds in `now`,
// unless the run is the program's own, made as main() makes it. start() and
// accept() give nullptr, which the caller checks, where no window or no new
// report came; one that came but was never shown fails the test as well.
struct Quiz {
    struct ProgramClock {};

    explicit Quiz(MainMenu::Factory factory = {});
    explicit Quiz(ProgramClock);
    ~Quiz();

    bool selectExercise(int exercise);
    ExerciseWindow* start(int exercise);
    ReportWindow* accept(ExerciseWindow* window);  // a complete attempt: returns the new report
    void setTime(std::int64_t ms) { now = ms; }

    std::int64_t now = 10 * 60 * 60 * 1000;
    std::unique_ptr<MainMenu> menu;
};

}  // namespace sonorix::test
