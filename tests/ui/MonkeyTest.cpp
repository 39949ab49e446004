// A seeded monkey: random real input on the real windows, checking after
// every step what must always hold, whatever a pupil does.
//
//   SONORIX_MONKEY_SEED=1234 SONORIX_MONKEY_STEPS=5000 tests/MonkeyTest
// replays one seed; without them the fixed seeds below run.

#include "Driver.h"

#include "shell/ResultsWindow.h"
#include "widgets/QuestionBox.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <random>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Filled by recordWarnings() and read by check(), which fails the step as soon as one entry is
// here.
QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform has no window manager to pass size hints to, to
    // raise windows or to grab the keyboard; that is the test platform talking.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // A fatal message ends the process once the handler returns, so it is printed at once; no
    // later check() could report it.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
    else if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

template <class T>
QList<T*> visibleWindows()
{
    QList<T*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
            found << window;
    return found;
}

class Monkey {
public:
    // The first run must exist before the timer starts. The timer draws from random_ only when a
    // modal box is up, so idle ticks do not disturb the sequence of choices.
    Monkey(unsigned seed) : random_(seed)
    {
        newRun();
        // Modal boxes (the question, About) are answered at random from
        // inside their own event loops.
        modalAnswerer_.setInterval(1);
        QObject::connect(&modalAnswerer_, &QTimer::timeout, [this] { answerModal(); });
        modalAnswerer_.start();
    }

    // Runs the steps; returns a description of the first broken rule, or empty.
    QString run(int steps)
    {
        for (step_ = 0; step_ < steps; ++step_) {
            act();
            // Closed windows must really be gone before check() looks, or one merely waiting for
            // its deletion would be reported as kept.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (QString broken = check(); !broken.isEmpty())
                return QStringLiteral("step %1 (%2): %3").arg(step_).arg(lastAction_, broken);
            // "ВЫХОД" or the menu's close box ends the run; the next pupil starts a new one.
            if (!quiz_->menu->isVisible()) {
                ++runs_;
                newRun();
            }
        }
        return {};
    }

    int mostWindowsAlive() const { return mostAlive_; }
    int runs() const { return runs_; }

private:
    void newRun()
    {
        // The old run is destroyed, with its pending deletions, before the next is built, so its
        // windows do not turn up in the new run's checks. The remembered results and forms go back
        // to the state of a fresh menu.
        quiz_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiz_ = std::make_unique<Quiz>();
        windows_.clear();
        results_.fill(QStringLiteral("-"));
        testForms_ = {};
    }

    // Gives 0 to bound - 1, so bound must be at least 1; callers drawing from a list check first
    // that it is not empty.
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    // Windows in the order they appeared, so a seed replays the same choices
    // (the toolkit lists its windows in no stable order).
    QWidget* anyVisibleWindow()
    {
        // A QPointer turns null when its window is destroyed. Dropping those here is what lets the
        // loop below dereference every entry.
        windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& w) { return !w; }),
                       windows_.end());
        // Hidden windows are recorded as well. Dialogs are left out, being answerModal()'s
        // business, and so are popups.
        QList<QWidget*> fresh;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isWindow() && !qobject_cast<QDialog*>(widget) && widget->windowType() != Qt::Popup &&
                std::find(windows_.begin(), windows_.end(), widget) == windows_.end())
                fresh << widget;
        // Windows first seen in the same step have no order of their own, so their object names
        // decide.
        std::sort(fresh.begin(), fresh.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
        for (QWidget* widget : fresh)
            windows_.emplace_back(widget);
        QList<QWidget*> visible;
        for (const QPointer<QWidget>& window : windows_)
            if (window->isVisible())
                visible << window;
        return visible.isEmpty() ? nullptr : visible[pick(int(visible.size()))];
    }

    // A pupil rarely quits; ending the run every few steps would keep the runs shallow.
    bool spareTheExit(QWidget* target)
    {
        // The target may be null, as when a click lands on bare window; the cast then gives null
        // and the click goes ahead. For the exit button the answer is true 95 times in 100.
        auto* button = qobject_cast<QAbstractButton*>(target);
        return button && button->text() == QStringLiteral("ВЫХОД") && !chance(5);
    }

    void act()
    {
        // Moves the quiz's clock on by 0 to 4999 ms without waiting, so attempts take varying
        // times.
        quiz_->now += pick(5000);
        // Called first in every step, also for its side effect: windows_ then holds the windows
        // known before the action, which check() needs to tell a new form from an older one.
        QWidget* window = anyVisibleWindow();
        // One roll picks the action: 0-9 start an exercise, 10-44 click anywhere, 45-74 press a
        // button, 75-84 change a list, 85-94 press a key, 95-99 close the window. A roll of 30,
        // say, is a click at a random point.
        const int roll = pick(100);
        if (!window || roll < 10) {
            lastAction_ = QStringLiteral("start");
            // An open list takes the next click for itself, to close; a pupil clicks again.
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
            // The menu item clicked, then "СТАРТ" (a click that does not take, say
            // the second of a double click, leaves the selection as it was).
            QWidget* item =
                control(quiz_->menu.get(), qPrintable(QStringLiteral("ExerciseItem%1").arg(1 + pick(ExerciseCount))));
            QVERIFY(item);
            // The point lies 8 pixels inside the item's left edge at half its height, translated
            // to the menu's coordinates because the click is sent to the menu window.
            clickAt(quiz_->menu.get(), item->mapTo(quiz_->menu.get(), QPoint(8, item->height() / 2)));
            clickControl(quiz_->menu.get(), "StartButton");
        } else if (roll < 45) {
            const QPoint at(pick(window->width()), pick(window->height()));
            if (spareTheExit(window->childAt(at)))
                return;
            const Qt::MouseButton button = chance(85) ? Qt::LeftButton : Qt::RightButton;
            lastAction_ = QStringLiteral("click %1,%2 in %3").arg(at.x()).arg(at.y()).arg(window->windowTitle());
            if (chance(10))
                QTest::mouseDClick(window->windowHandle(), button, Qt::NoModifier, at);
            else
                clickAt(window, at, button);
        } else if (roll < 75) {
            QList<QAbstractButton*> buttons;
            // Finds buttons at any depth. Hidden ones are dropped, but disabled ones stay, so
            // clicks on them are tried too.
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->isVisible())
                    buttons << b;
            if (buttons.isEmpty())
                return;
            QAbstractButton* button = buttons[pick(int(buttons.size()))];
            if (spareTheExit(button))
                return;
            lastAction_ = QStringLiteral("button %1 in %2").arg(button->text(), window->windowTitle());
            clickAt(window, button->mapTo(window, button->rect().center()));
        } else if (roll < 85) {
            const QList<QComboBox*> lists = window->findChildren<QComboBox*>();
            if (lists.isEmpty())
                return;
            QComboBox* list = lists[pick(int(lists.size()))];
            lastAction_ = QStringLiteral("pick in %1").arg(list->objectName());
            list->setFocus();
            // An arrow key on a focused, closed list changes its choice directly, with no popup to
            // deal with.
            QTest::keyClick(list, chance(50) ? Qt::Key_Down : Qt::Key_Up);
        } else if (roll < 95) {
            static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                           Qt::Key_Up,  Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right};
            // The bound must match the number of keys above.
            const Qt::Key key = keys[pick(8)];
            lastAction_ = QStringLiteral("key %1 in %2").arg(int(key)).arg(window->windowTitle());
            // Keys go where the pupil's would, to the focused widget, or to the window itself when
            // nothing in it has the focus.
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            // Tab only moves the focus and cannot press the exit, so it is let through.
            if (key != Qt::Key_Tab && spareTheExit(target))
                return;
            QTest::keyClick(target, key);
        } else if (window != quiz_->menu.get()) {
            // On the menu a roll of 95 to 99 does nothing.
            lastAction_ = QStringLiteral("close %1").arg(window->windowTitle());
            // What the close box does: a close event to the platform window.
            QCloseEvent close;
            QCoreApplication::sendEvent(window->windowHandle(), &close);
        }
    }

    // While a modal box runs its own event loop, act() is stuck inside the input that opened it;
    // only this timer callback can get the box answered and let the step finish.
    void answerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // The order of the casts matters: a QMessageBox is also a QDialog, so the general case has
        // to come last.
        if (auto* question = qobject_cast<QuestionBox*>(modal)) {
            QTest::mouseClick(
                question->button(chance(50) ? QuestionBox::Answer::GoBack : QuestionBox::Answer::CloseUnjudged),
                Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QTest::mouseClick(box->button(chance(50) ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // About's "ОК", or Escape; the print dialog only ever gets Escape, so nothing is printed.
            auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("OkButton"));
            // A dialog without an "OkButton" gets Escape without a random number being drawn.
            if (ok && chance(50))
                ok->click();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        }
    }

    // Returns the first broken rule, or empty when all hold. It also stores the results and forms
    // it has seen as the baseline for the next step, so it compares each step with the one before.
    QString check()
    {
        if (!warnings.isEmpty())
            return QStringLiteral("Qt warned: ") + warnings.join(QLatin1String(" | "));
        MainMenu& menu = *quiz_->menu;

        for (ReportWindow* report : visibleWindows<ReportWindow>()) {
            const std::optional<int> exercise = exerciseOfCaption(report->windowTitle().toStdString());
            if (!exercise)
                return QStringLiteral("a report titled %1").arg(report->windowTitle());
            bool rightOk = false, wrongOk = false;
            const int right = labelText(report, "CorrectCount").toInt(&rightOk);
            const int wrong = labelText(report, "WrongCount").toInt(&wrongOk);
            const int total = itemTotal(*exercise);
            // Every item must be counted exactly once: with a total of 8, 6 right and 2 wrong
            // pass, 6 and 1 do not.
            if (!rightOk || !wrongOk || right < 0 || wrong < 0 || right > total || right + wrong != total)
                return QStringLiteral("report of %1 shows %2 right, %3 wrong").arg(*exercise).arg(right).arg(wrong);
        }

        for (int n = 1; n <= ExerciseCount; ++n) {
            const QString now = QString::fromStdString(menu.run().resultText(n));
            QString& before = results_[std::size_t(n - 1)];
            if (now == before)
                continue;
            // A result may change once, from "-" to its first value; any later change breaks the
            // rule.
            if (before != QStringLiteral("-"))
                return QStringLiteral("Results[%1] changed from %2 to %3").arg(n).arg(before, now);
            // Where the total is 8, "6 из 8 за 00:03:25" passes, while "9 из 8" or another total
            // fails below.
            static const QRegularExpression shape(QStringLiteral("^(\\d+) из (\\d+) за \\d{1,2}:\\d\\d:\\d\\d$"));
            const QRegularExpressionMatch match = shape.match(now);
            if (!match.hasMatch() || match.captured(2).toInt() != itemTotal(n) ||
                match.captured(1).toInt() > itemTotal(n))
                return QStringLiteral("Results[%1] is %2").arg(n).arg(now);
            before = now;
        }

        // TestForms[n] only ever moves to a window that appeared in this step.
        for (int n = 1; n <= ExerciseCount; ++n) {
            ExerciseWindow* form = menu.run().testForm(n);
            QPointer<ExerciseWindow>& last = testForms_[std::size_t(n - 1)];
            if (form == last.data())
                continue;
            // A form created in this step is not in windows_ yet, as act() filled it before
            // acting. A form that became null while the last one still lives fails too.
            const bool older = std::find(windows_.begin(), windows_.end(), form) != windows_.end();
            if (!form || older)
                return QStringLiteral("TestForms[%1] went back to an older window").arg(n);
            last = form;
        }

        // A hidden window nothing refers to must have been released; the
        // results window is one, kept for "РЕЗУЛЬТАТЫ" to show again.
        int alive = 0;
        int resultsWindows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const bool ours = qobject_cast<ExerciseWindow*>(widget) || qobject_cast<ReportWindow*>(widget) ||
                              qobject_cast<ResultsWindow*>(widget);
            if (!ours)
                continue;
            ++alive;
            resultsWindows += qobject_cast<ResultsWindow*>(widget) != nullptr;
            if (resultsWindows > 1)
                return QStringLiteral("more than one results window");
            // A window may live on if it is visible, or is the latest report or the results
            // window; otherwise one of the test forms must be it.
            if (widget->isVisible() || widget == menu.run().latestReport() || widget == menu.run().resultsWindow())
                continue;
            bool referenced = false;
            for (int n = 1; n <= ExerciseCount; ++n)
                referenced = referenced || widget == menu.run().testForm(n);
            if (!referenced)
                return QStringLiteral("hidden window %1 was kept").arg(widget->windowTitle());
        }
        // Reached only when every rule held; the peak is printed at the end of the run.
        mostAlive_ = std::max(mostAlive_, alive);
        return {};
    }

    // The single source of chance, for the steps and the modal answers alike, so the seed
    // determines the choices.
    std::mt19937 random_;
    std::unique_ptr<Quiz> quiz_;
    // Starts at 1 because the constructor's newRun() is not counted by run().
    int runs_ = 1;
    // Declared after quiz_ and therefore destroyed before it, so the timer cannot outlive the run.
    QTimer modalAnswerer_;
    int step_ = 0;
    QString lastAction_;
    // The last result text seen for each exercise; exercise n is at n - 1, as in testForms_.
    std::array<QString, ExerciseCount> results_;
    std::array<QPointer<ExerciseWindow>, ExerciseCount> testForms_;
    std::vector<QPointer<QWidget>> windows_;
    int mostAlive_ = 0;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    // From here on Qt's messages go to recordWarnings() for all seeds.
    void initTestCase() { qInstallMessageHandler(recordWarnings); }

    void randomInputKeepsTheRunSound_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        bool replaying = false;
        // The flag is set only if the variable holds a valid int, so seed 0 can be replayed, and
        // an unset or unreadable value falls through to the fixed seeds.
        const unsigned seed = qEnvironmentVariableIntValue("SONORIX_MONKEY_SEED", &replaying);
        if (replaying) {
            const int steps = qEnvironmentVariableIntValue("SONORIX_MONKEY_STEPS");
            // An unset, unreadable, zero or negative step count comes out as 20000, the same
            // length as the fixed runs.
            QTest::newRow("replay") << seed << (steps > 0 ? steps : 20000);
            return;
        }
        for (unsigned fixed : {1u, 2026u, 31337u, 424242u, 8675309u})
            QTest::newRow(qPrintable(QString::number(fixed))) << fixed << 20000;
    }

    void randomInputKeepsTheRunSound()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        std::printf("monkey: seed %u, %d steps (replay: SONORIX_MONKEY_SEED=%u SONORIX_MONKEY_STEPS=%d)\n", seed, steps,
                    seed, steps);
        // Flushed before the run starts, so the seed is on record even if the run crashes.
        std::fflush(stdout);
        // A warning left over from the previous seed would fail this one at step 0.
        warnings.clear();
        Monkey monkey(seed);
        const QString broken = monkey.run(steps);
        std::printf("monkey: seed %u, %d runs, at most %d windows alive\n", seed, monkey.runs(),
                    monkey.mostWindowsAlive());
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
