#include "Driver.h"

#include "widgets/QuestionBox.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace sonorix::test {

QWidget* control(QWidget* window, const char* name)
{
    QWidget* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

namespace {

std::function<void(const InputStep&)>& recorder()
{
    static std::function<void(const InputStep&)> record;
    return record;
}

}  // namespace

void recordInput(std::function<void(const InputStep&)> record) { recorder() = std::move(record); }

void keyInto(QWidget* target, Qt::Key key)
{
    if (recorder())
        recorder()(InputStep{InputStep::Key, target->window()->windowTitle(), {}, key});
    QTest::keyClick(target, key);
}

void clickAt(QWidget* window, QPoint at, Qt::MouseButton button)
{
    if (recorder() && button == Qt::LeftButton)
        recorder()(InputStep{InputStep::Click, window->windowTitle(), at});
    if (!window->isVisible())
        qFatal("clicking a hidden window %s", qPrintable(window->windowTitle()));
    QWindow* handle = window->windowHandle();
    QTest::mouseClick(handle, button, Qt::NoModifier, at);
}

QPoint centreOf(QWidget* window, QWidget* control) { return control->mapTo(window, control->rect().center()); }

void clickControl(QWidget* window, const char* name) { clickAt(window, centreOf(window, control(window, name))); }

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!window->isVisible())
        qFatal("typing into a hidden window %s", qPrintable(window->windowTitle()));
    if (recorder() && modifiers == Qt::NoModifier)
        recorder()(InputStep{InputStep::Key, window->windowTitle(), {}, key});
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qFatal("window %s never became active", qPrintable(window->windowTitle()));
    }
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

QImage shownOnScreen(QWidget* window)
{
    if (!window->isWindow() || !window->isVisible())
        qFatal("reading the screen of a control or a hidden window");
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

std::shared_ptr<Question> answerNextQuestion(QMessageBox::StandardButton answer)
{
    auto seen = std::make_shared<Question>();
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [seen, answer, poll] {
        if (auto* question = qobject_cast<QuestionBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            seen->asked = true;
            seen->text = question->question();
            seen->title = question->windowTitle();
            seen->icon = QMessageBox::Question;
            for (QuestionBox::Answer each : {QuestionBox::Answer::GoBack, QuestionBox::Answer::CloseUnjudged})
                seen->buttons << question->button(each)->text();
            if (answer != QMessageBox::Yes && answer != QMessageBox::No)
                qFatal("the question has no such button");
            QTest::mouseClick(question->button(answer == QMessageBox::Yes ? QuestionBox::Answer::GoBack
                                                                          : QuestionBox::Answer::CloseUnjudged),
                              Qt::LeftButton);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
        if (!chosen)
            qFatal("the question has no such button");
        QTest::mouseClick(chosen, Qt::LeftButton);
    });
    poll->start();
    return seen;
}

void onNextDialog(std::function<void(QDialog*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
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
        qFatal("the main menu was never shown");
}

}  // namespace

Quiz::Quiz(MainMenu::Factory factory)
{
    menu = std::make_unique<MainMenu>(std::move(factory), [this] { return SteadyTime(std::chrono::milliseconds(now)); });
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
    menu.reset();
    // Let windows released during the test go before the next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void selectExercise(MainMenu& menu, int exercise)
{
    const QString name = QStringLiteral("ExerciseItem%1").arg(exercise);
    auto* item = menu.findChild<QRadioButton*>(name);
    clickAt(&menu, item->mapTo(&menu, QPoint(8, item->height() / 2)));
    if (!item->isChecked())
        qFatal("could not select exercise %d", exercise);
}

void Quiz::selectExercise(int exercise) { test::selectExercise(*menu, exercise); }

ExerciseWindow* Quiz::start(int exercise)
{
    selectExercise(exercise);
    clickControl(menu.get(), "StartButton");
    ExerciseWindow* window = menu->run().testForm(exercise);
    if (window && !QTest::qWaitForWindowExposed(window))
        qFatal("exercise %d was never shown", exercise);
    return window;
}

ReportWindow* Quiz::accept(ExerciseWindow* window)
{
    ReportWindow* before = menu->run().latestReport();
    clickControl(window, "AcceptButton");
    ReportWindow* report = menu->run().latestReport();
    if (report == before)
        return nullptr;
    if (!QTest::qWaitForWindowExposed(report))
        qFatal("the report was never shown");
    return report;
}

}  // namespace sonorix::test
