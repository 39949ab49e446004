/*
 * Drives the program's windows for the UI tests with simulated mouse and key input, and reads back
 * what they show. Helpers report trouble through `fail` and then return null or an empty value, so
 * a caller can go on or stop. Clicks by control name pass through `control`, `centreOf` and
 * `clickAt`, and input can be copied to one shared recorder on its way. `Quiz` owns a main menu
 * and takes an exercise from selection through its window to its report. Helpers that answer modal
 * dialogs must be set up before the input that opens the dialog.
 */
#include "Driver.h"

#include "widgets/QuestionBox.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace sonorix::test {

// Inside a test function this marks the test failed but returns, so the caller has to leave by
// itself. Outside one there is no test to fail, and the process ends.
void fail(const QString& message, std::source_location where)
{
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    else
        qFatal("%s:%u: %s", where.file_name(), where.line(), qPrintable(message));
}

// Searches all descendants by object name. A missing window, name or control fails the test and
// gives null, so callers only need to check the pointer.
QWidget* control(QWidget* window, const char* name)
{
    if (!name) {
        fail(QStringLiteral("no name of a control to find"));
        return nullptr;
    }
    if (!window) {
        fail(QStringLiteral("no window to find %1 in").arg(QLatin1String(name)));
        return nullptr;
    }
    QWidget* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!found)
        fail(QStringLiteral("no control %1 in %2").arg(QLatin1String(name), window->objectName()));
    return found;
}

QString labelText(QWidget* window, const char* name)
{
    auto* label = controlAs<QLabel>(window, name);
    return label ? label->text() : QString();
}

QRect geometryOf(QWidget* window, const char* name)
{
    const QWidget* found = control(window, name);
    return found ? found->geometry() : QRect();
}

namespace {

// The one recorder shared by all input helpers, returned by reference so that `recordInput` can
// replace it. While it is empty, nothing is recorded.
std::function<void(const InputStep&)>& recorder()
{
    static std::function<void(const InputStep&)> record;
    return record;
}

}  // namespace

void recordInput(std::function<void(const InputStep&)> record) { recorder() = std::move(record); }

// Sends the key straight to the given widget, without activating its window as `pressKey` does.
// This suits an open popup, which activating another window could close.
void keyInto(QWidget* target, Qt::Key key)
{
    if (!target) {
        fail(QStringLiteral("no control to type into"));
        return;
    }
    // Recorded before the key is sent, because the key may change the window's title or close it.
    if (recorder())
        recorder()(InputStep{InputStep::Key, target->window()->windowTitle(), {}, key});
    QTest::keyClick(target, key);
}

// `at` is in the window's own coordinates. Only left clicks are recorded.
void clickAt(QWidget* window, QPoint at, Qt::MouseButton button)
{
    if (!window) {
        fail(QStringLiteral("no window to click"));
        return;
    }
    if (recorder() && button == Qt::LeftButton)
        recorder()(InputStep{InputStep::Click, window->windowTitle(), at});
    if (!window->isVisible()) {
        fail(QStringLiteral("clicking a hidden window %1").arg(window->windowTitle()));
        return;
    }
    // The click goes to the native window, so Qt finds the control under the point itself, and one
    // lying on top gets the click as it would from a real mouse.
    QWindow* handle = window->windowHandle();
    QTest::mouseClick(handle, button, Qt::NoModifier, at);
}

// The control must lie inside `window`, as `mapTo` needs an ancestor.
QPoint centreOf(QWidget* window, QWidget* control)
{
    if (!control) {
        fail(QStringLiteral("no control to find the middle of"));
        return {};
    }
    return control->mapTo(window, control->rect().center());
}

void clickControl(QWidget* window, const char* name)
{
    if (QWidget* found = control(window, name))
        clickAt(window, centreOf(window, found));
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!window) {
        fail(QStringLiteral("no window to type into"));
        return;
    }
    if (!window->isVisible()) {
        fail(QStringLiteral("typing into a hidden window %1").arg(window->windowTitle()));
        return;
    }
    // Keys held with a modifier are sent but not recorded.
    if (recorder() && modifiers == Qt::NoModifier)
        recorder()(InputStep{InputStep::Key, window->windowTitle(), {}, key});
    // A key sent to the window reaches whichever control has focus, which needs the window to be
    // active.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) {
            fail(QStringLiteral("window %1 never became active").arg(window->windowTitle()));
            return;
        }
    }
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Takes the pixels from the screen rather than asking the widget to paint again, so the image
// holds what was really shown. Only a visible top-level window will do; otherwise the image is
// null.
QImage shownOnScreen(QWidget* window)
{
    if (!window || !window->isWindow() || !window->isVisible()) {
        fail(QStringLiteral("reading the screen of a control or a hidden window"));
        return {};
    }
    return window->screen()->grabWindow(window->winId()).toImage();
}

QList<QWidget*> windowsTitled(const QString& title)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title)
            found.append(widget);
    return found;
}

// Call this before the input that opens the question: a modal box may hold up that input until it
// is answered, while the timer still fires in the box's own event loop. The returned record is
// filled in then, so read it afterwards; `asked` tells whether a question came.
std::shared_ptr<Question> answerNextQuestion(QMessageBox::StandardButton answer)
{
    auto seen = std::make_shared<Question>();
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [seen, answer, poll] {
        if (auto* question = qobject_cast<QuestionBox*>(QApplication::activeModalWidget())) {
            // Stopped before the click, which may run further events and let the timer fire again.
            // Deletion is put off because this code runs from the timer's own signal.
            poll->stop();
            poll->deleteLater();
            seen->asked = true;
            seen->text = question->question();
            seen->title = question->windowTitle();
            seen->icon = QMessageBox::Question;
            for (QuestionBox::Answer each : {QuestionBox::Answer::GoBack, QuestionBox::Answer::CloseUnjudged})
                seen->buttons << question->button(each)->text();
            if (answer != QMessageBox::Yes && answer != QMessageBox::No) {
                // Closed, so the test goes on rather than waiting on the box.
                fail(QStringLiteral("the question has no such button"));
                question->reject();
                return;
            }
            // The program's own box has no standard buttons, so Yes stands for GoBack and No for
            // CloseUnjudged.
            QTest::mouseClick(question->button(answer == QMessageBox::Yes ? QuestionBox::Answer::GoBack
                                                                          : QuestionBox::Answer::CloseUnjudged),
                              Qt::LeftButton);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No question yet, so the timer looks again 5 ms later.
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        seen->asked = true;
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen->buttons << button->text();
        QAbstractButton* chosen = box->button(answer);
        // A message box gives null for a standard button it does not have. Rejecting it keeps the
        // test from waiting on the open box.
        if (!chosen) {
            fail(QStringLiteral("the question has no such button"));
            box->reject();
            return;
        }
        QTest::mouseClick(chosen, Qt::LeftButton);
    });
    poll->start();
    return seen;
}

// Takes the first modal dialog of any kind, once. Closing it is left to `act`.
void onNextDialog(std::function<void(QDialog*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // `act` may run an event loop of its own, in which a timer still running would call it a
        // second time.
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

void addExerciseRows(const char* column, const std::vector<int>& numbers)
{
    QTest::addColumn<int>(column);
    for (int n : numbers)
        QTest::addRow("exercise %d", n) << n;
}

namespace {

void showMenu(MainMenu& menu)
{
    menu.show();
    if (!QTest::qWaitForWindowExposed(&menu))
        fail(QStringLiteral("the main menu was never shown"));
}

}  // namespace

// The menu's clock reads `now`, in milliseconds, at every call, so a test moves time by changing
// it: adding 7000 is seven seconds. The clock holds `this`, so the quiz must stay where it was
// made and outlive the menu.
Quiz::Quiz(MainMenu::Factory factory)
{
    menu =
        std::make_unique<MainMenu>(std::move(factory), [this] { return SteadyTime(std::chrono::milliseconds(now)); });
    showMenu(*menu);
}

Quiz::Quiz(ProgramClock)
{
    // Made as main() makes it, clock and all.
    menu = MainMenu::forStart(nullptr, false);
    showMenu(*menu);
}

Quiz::~Quiz()
{
    // The menu goes first, so that windows it releases for later deletion are among those deleted
    // below.
    menu.reset();
    // Let windows released during the test go before the next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool selectExercise(MainMenu& menu, int exercise)
{
    const QString name = QStringLiteral("ExerciseItem%1").arg(exercise);
    auto* item = menu.findChild<QRadioButton*>(name);
    if (!item) {
        fail(QStringLiteral("the menu has no item %1").arg(name));
        return false;
    }
    // Aims at the left end, by the round mark: a Qt radio button ignores clicks beyond its mark
    // and text, so the middle of a wide item could miss.
    clickAt(&menu, item->mapTo(&menu, QPoint(8, item->height() / 2)));
    if (!item->isChecked()) {
        fail(QStringLiteral("could not select exercise %1").arg(exercise));
        return false;
    }
    return true;
}

bool Quiz::selectExercise(int exercise) { return test::selectExercise(*menu, exercise); }

// Null if the exercise could not be selected or has no window after the click. A window that never
// appears on screen fails the test but is still returned.
ExerciseWindow* Quiz::start(int exercise)
{
    if (!selectExercise(exercise))
        return nullptr;
    clickControl(menu.get(), "StartButton");
    ExerciseWindow* window = menu->run().testForm(exercise);
    if (window && !QTest::qWaitForWindowExposed(window))
        fail(QStringLiteral("exercise %1 was never shown").arg(exercise));
    return window;
}

// Returns the report this click brought up. No new report gives null without failing the test, so
// a test can also check that an attempt was refused.
ReportWindow* Quiz::accept(ExerciseWindow* window)
{
    if (!window) {
        fail(QStringLiteral("no exercise window to accept"));
        return nullptr;
    }
    // Remembered so that a report left from an earlier exercise is not taken for a new one.
    ReportWindow* before = menu->run().latestReport();
    clickControl(window, "AcceptButton");
    ReportWindow* report = menu->run().latestReport();
    if (report == before)
        return nullptr;
    if (!QTest::qWaitForWindowExposed(report))
        fail(QStringLiteral("the report was never shown"));
    return report;
}

}  // namespace sonorix::test
