// The main menu, acceptance, the report and its dispatch, results and About,
// driven through real clicks on the real windows.

#include "Driver.h"

#include "exercises/plates/Exercise01Instruments.h"
#include "shell/AboutWindow.h"
#include "shell/Translation.h"
#include "widgets/Palette.h"
#include "widgets/Utf8.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Milliseconds, the unit of Quiz's clock as well as of the waits: `setTime(now + 60 * Second)`
// puts a window's title one minute further on.
constexpr int Second = 1000;
// How long a test waits for the timer's next tick: a loaded machine may be late.
constexpr int TickWait = 10 * Second;

// A bare exercise window standing in for the exercises whose windows are
// built elsewhere: it lets the common protocol be driven with any answers.
// Its first `answered` items hold an answer, the first `correct` of them right.
class ProbeWindow : public ExerciseWindow {
public:
    // Only the number varies between probes, and it sets how many items the window has. The layout
    // is the same for each, since no test here measures a probe.
    ProbeWindow(ExerciseHost& host, int number)
        : ExerciseWindow(host, number, ExerciseLayout{{400, 300}, "ПРОБА", {10, 200, 180, 25}, {10, 240, 180, 25}})
    {}
    // Built anew from the two counters at each call, so a test plays the pupil by changing them.
    // With 13 items, `answered` 13 and `correct` 10 it gives ten 1s and then three 0s; with
    // `answered` 2 and `correct` 0 it gives two 0s and leaves the rest at NoAnswer.
    Standing standing() const override
    {
        Standing items(std::size_t(itemTotal(number())), NoAnswer);
        // The second bound keeps the writes inside the list if `answered` is set higher than the
        // exercise has items.
        for (int i = 0; i < answered && i < int(items.size()); ++i)
            items[std::size_t(i)] = i < correct ? 1 : 0;
        return items;
    }
    // True only with each item answered, so a probe left at its initial `answered` of 0 counts as
    // incomplete; `startComplete` raises it to the item total.
    bool complete(const Standing& items) const override { return everyItemAnswered(items); }
    // One verdict for each item, in the items' order. 1 stands for a right answer here, in
    // `standing` and in `key` alike; the three have to agree, or the counts in the report shift.
    Verdicts judge(const Standing& items) const override
    {
        Verdicts verdicts;
        for (int item : items)
            verdicts.right.push_back(item == 1);
        return verdicts;
    }

    // The tests write `answered` and `correct` directly. The two counters below them only go up,
    // so a test reads them as the number of times something was shown since the window was made.
    int answered = 0;
    int correct = 0;
    int errorsShown = 0;
    // Mutable because `key`, which counts the calls, is const.
    mutable int answersShown = 0;
    // The last answers handed to the window. They do not flow back into `answered` and `correct`,
    // so `standing` still gives what the counters say after they are put.
    Standing put;

protected:
    void putStanding(const Standing& items) override { put = items; }
    // A call for the key is taken as the sign that the answers are being shown, so asking for it
    // anywhere else would upset the tests that expect `answersShown` to be 1.
    Standing key() const override
    {
        ++answersShown;
        return Standing(std::size_t(itemTotal(number())), 1);
    }
    // Only the fact of marking is recorded, not which items were marked.
    void markVerdicts(const Verdicts&) override { ++errorsShown; }
    void unmarkVerdicts() override {}
};

// The window factory most tests pass to Quiz. Exercise 1 gets its real window and all others a
// probe, so `probe` and `startComplete` are of use only from exercise 2 up.
ExerciseWindow* withProbes(int exercise, ExerciseHost& host)
{
    if (exercise == 1)
        return instruments::createWindow(host);
    return new ProbeWindow(host, exercise);
}

// Null for a null window and for one that is not a probe, such as exercise 1's, so callers check
// the result before they set its counters.
ProbeWindow* probe(ExerciseWindow* window) { return dynamic_cast<ProbeWindow*>(window); }

// The colour that covers most of a control, as the window system shows it.
QColor mainColourOnScreen(QWidget* window, const char* name)
{
    const QWidget* part = control(window, name);
    // An invalid colour equals none of the named ones, so a missing control ends in a failed
    // comparison and not in a null pointer being followed.
    if (!part)
        return {};
    const QImage shot = shownOnScreen(window);
    const QRect area(part->mapTo(window, QPoint(0, 0)), part->size());
    QHash<QRgb, int> count;
    // QRect's bottom and right are the last row and column inside it, hence `<=` in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[shot.pixel(x, y)];
    // Starting from 0 needs no special case: `value` gives 0 for a colour that was not counted, so
    // the first colour met, with a count of at least 1, replaces it. Of two equal counts the one
    // met first stays, and a hash has no set order, so this suits controls where one colour
    // clearly prevails.
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most))
            most = it.key();
    // `fromRgb` drops the alpha and gives an opaque colour, which can be compared directly with
    // the named ones.
    return QColor::fromRgb(most);
}

// A probe attempt that is complete with `correct` right answers; nullptr,
// failing the test, where no probe window came.
ProbeWindow* startComplete(Quiz& quiz, int exercise, int correct)
{
    ProbeWindow* window = probe(quiz.start(exercise));
    // The null return does not end the calling test by itself; the caller's own QVERIFY does that
    // before it uses the window.
    if (!window) {
        fail(QStringLiteral("exercise %1 gave no probe window").arg(exercise));
        return nullptr;
    }
    // With all items answered, accepting goes straight to the report and no question is asked. For
    // exercise 2, with 13 items, `correct` 10 leaves 3 wrong.
    window->answered = itemTotal(exercise);
    window->correct = correct;
    return window;
}

}  // namespace

// Each test makes its own Quiz, and with it a new menu, clock and set of results, so the tests
// share only the locale and translation set up first. A typical test starts a window, moves the
// clock with `setTime`, waits with QTRY for the real timer to bring the title up to date, then
// accepts and reads the report or the recorded result. A failed QVERIFY or QCOMPARE returns from
// its function at once, which is why pointers are checked before use.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once, before the first test.
    void initTestCase()
    {
        // A Russian pupil's machine: Qt's Russian time format pads the hour.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // Installed in the one application object that all tests share, and before any of them
        // makes a window, so texts are translated from the first one on.
        installRussianTranslation(*QCoreApplication::instance());
    }

    void menuShowsTheTwelveExercises()
    {
        Quiz quiz;
        MainMenu& menu = *quiz.menu;
        QCOMPARE(menu.windowTitle(), QStringLiteral("Sonorix"));
        QCOMPARE(menu.size(), QSize(572, 408));
        QCOMPARE(labelText(&menu, "Title"), QStringLiteral("ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ"));
        QCOMPARE(labelText(&menu, "Grade"), QStringLiteral("8 КЛАСС"));
        // The list follows the order in which the buttons were added to the group, so index 6 is
        // exercise 7. The checks below rest on that order.
        const auto items = menu.findChild<QGroupBox*>(QStringLiteral("ExerciseChoice"))->findChildren<QRadioButton*>();
        QCOMPARE(items.size(), 12);
        QCOMPARE(items[0]->text(), QStringLiteral("Упражнение 1.   Музыкальные инструменты."));
        QCOMPARE(items[6]->text(), QStringLiteral("Упражнение 7.   Кружок «Могучая кучка»."));
        QCOMPARE(items[9]->text(), QStringLiteral("Упражнение 10.   Виды искусств."));
        QCOMPARE(items[11]->text(), QStringLiteral("Упражнение 12.   Русские композиторы."));
        QVERIFY(items[0]->isChecked());
        // A screen reader must be given the same words that are seen; the command buttons below
        // are held to this too.
        for (QRadioButton* item : items)
            QCOMPARE(item->accessibleName(), item->text());
        const char* buttons[][2] = {{"StartButton", "СТАРТ"},
                                    {"ExitButton", "ВЫХОД"},
                                    {"ResultsButton", "РЕЗУЛЬТАТЫ"},
                                    {"AboutButton", "О ПРОГРАММЕ"}};
        for (auto& [name, text] : buttons) {
            auto* button = controlAs<QAbstractButton>(&menu, name);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromUtf8(text));
            QCOMPARE(button->accessibleName(), QString::fromUtf8(text));
        }
        // The clock's timer waits for the first exercise: opening the menu alone must not start
        // it.
        QVERIFY(!menu.run().timer().isActive());
    }

    void theProgramsStartShowsTheWholeMenuInItsFirstFrame()
    {
        // The program shows its window before it makes the controls; the
        // first frame must still hold every one of them, as a menu made
        // and then shown has them.
        struct FirstPaint : QObject {
            // -1 stands for "no paint seen yet", so that a first frame with no visible control,
            // which gives 0, is told apart from no frame at all.
            int controlsShown = -1;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // Installed on the application, the filter sees the events of each object in it,
                // so the menu has to be picked out by type. The check for a negative count lets
                // only the menu's first paint through; later ones would hide a control that came
                // late.
                if (event->type() == QEvent::Paint && controlsShown < 0 && qobject_cast<MainMenu*>(watched)) {
                    controlsShown = 0;
                    for (QWidget* control : static_cast<QWidget*>(watched)->findChildren<QWidget*>())
                        controlsShown += control->isVisible();
                }
                // False passes the event on, so the menu still paints as usual.
                return false;
            }
        } firstPaint;
        // Has to come before `forStart`, which itself shows the window: a filter put in afterwards
        // could miss the first frame.
        qApp->installEventFilter(&firstPaint);
        const std::unique_ptr<MainMenu> started = MainMenu::forStart(nullptr, false);
        QVERIFY(started->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(started.get()));
        QTRY_VERIFY(firstPaint.controlsShown >= 0);
        // Taken off before the second menu is made, so that only the started one has been watched.
        qApp->removeEventFilter(&firstPaint);

        Quiz quiz;
        MainMenu& made = *quiz.menu;
        QVERIFY(QTest::qWaitForWindowExposed(&made));
        const QList<QWidget*> controls = made.findChildren<QWidget*>();
        // The started menu's count takes visible controls only, while this one takes all, so the
        // two are equal only if none was still hidden or unmade in the first frame.
        QCOMPARE(firstPaint.controlsShown, int(controls.size()));
        // Controls are paired by object name, not by position in the list, so the two menus may
        // make them in a different order.
        for (QWidget* control : controls) {
            const auto* twin = started->findChild<QWidget*>(control->objectName());
            QVERIFY2(twin, qPrintable(control->objectName()));
            QCOMPARE(twin->geometry(), control->geometry());
        }
        QCOMPARE(started->accessibleName(), made.accessibleName());
        // Each while it is the active window, so each shows the keyboard's ring on its chosen exercise.
        started->activateWindow();
        // Only one window can be active at a time. The started menu is therefore drawn to an image
        // while it is active, before the other takes the focus; drawn together, one of them would
        // lack the focus ring and the images would differ.
        QVERIFY(QTest::qWaitForWindowActive(started.get()));
        const QImage startedLook = started->grab().toImage();
        made.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&made));
        QCOMPARE(startedLook, made.grab().toImage());
    }

    void startOpensAFreshWindowEveryTime()
    {
        Quiz quiz(withProbes);
        ExerciseWindow* first = quiz.start(3);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Упражнение 3"));
        QVERIFY(quiz.menu->run().timer().isActive());
        ExerciseWindow* second = quiz.start(3);
        // The first window is still open, so it is not brought back: the menu turns to the new
        // one, while the old one stays on the screen.
        QVERIFY(second != first);
        QCOMPARE(quiz.menu->run().testForm(3), second);
        QVERIFY(first->isVisible());
        QVERIFY(second->isVisible());
    }

    void startWithoutAWindowDoesNothing()
    {
        // The factory gives null for exercise 12 alone, which is how an exercise without a window
        // appears to the menu.
        Quiz quiz(
            [](int exercise, ExerciseHost& host) { return exercise == 12 ? nullptr : withProbes(exercise, host); });
        // `topLevelWidgets` lists hidden windows too, so an equal count also rules out a window
        // that was made and not shown.
        const int before = QApplication::topLevelWidgets().size();
        quiz.selectExercise(12);
        clickControl(quiz.menu.get(), "StartButton");
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(!quiz.menu->run().timer().isActive());
    }

    void timerKeepsItsPeriodWhenStartedAgain()
    {
        Quiz quiz(withProbes);
        quiz.start(2);
        const QTimer& timer = quiz.menu->run().timer();
        // Needed only to tell whether a tick fell inside a try, which would make its two readings
        // impossible to compare.
        QSignalSpy ticks(&timer, &QTimer::timeout);
        // Half a period gone, "СТАРТ" again: the next tick stays due when it
        // was, rather than a whole period later. A tick in between, on a slow
        // machine, would begin a new period anyway, so that try is made again.
        for (int attempt = 1;; ++attempt) {
            // Waiting until at most 500 ms are left makes the outcomes easy to tell apart: with
            // 480 ms before and an undisturbed timer, the later reading is 480 or less, while a
            // timer begun again would show close to a full second.
            QTRY_VERIFY_WITH_TIMEOUT(timer.remainingTime() <= 500, TickWait);
            // Taken before the remaining time is read, so that a tick counted from here until the
            // check below discards the try.
            const qsizetype ticked = ticks.count();
            const int before = timer.remainingTime();
            quiz.start(2);
            const int after = timer.remainingTime();
            if (ticks.count() == ticked) {
                QVERIFY2(after <= before,
                         qPrintable(QStringLiteral("%1 ms left before, %2 after").arg(before).arg(after)));
                break;
            }
            // Four tries may be spoiled by a tick; a fifth fails the test instead of looping on.
            QVERIFY2(attempt < 5, "a tick came between every try");
        }
    }

    // Two exercises started in turn: each window shows and records the time
    // of its own attempt, whatever the menu selects.
    void eachAttemptKeepsItsOwnTime()
    {
        Quiz quiz(withProbes);
        ProbeWindow* third = startComplete(quiz, 3, 12);
        QVERIFY(third);
        // The two starts lie 60 seconds apart. Ten seconds after the second, exercise 7 stands at
        // 10 seconds and exercise 3 at 70, shown as 00:01:10.
        quiz.setTime(quiz.now + 60 * Second);
        ProbeWindow* seventh = startComplete(quiz, 7, 12);
        QVERIFY(seventh);
        quiz.setTime(quiz.now + 10 * Second);
        // A third exercise is chosen in the menu, so a title that followed the selection would
        // show up as wrong.
        quiz.selectExercise(5);
        QTRY_COMPARE_WITH_TIMEOUT(seventh->windowTitle(), QStringLiteral("Упражнение 7. Время выполнения 00:00:10"),
                                  TickWait);
        QTRY_COMPARE_WITH_TIMEOUT(third->windowTitle(), QStringLiteral("Упражнение 3. Время выполнения 00:01:10"),
                                  TickWait);

        // Accepted after the other's start: still counted from its own start,
        // and the title keeps the time recorded, to the second.
        quiz.setTime(quiz.now + 1500);
        // Exercise 3 has now run 71.5 seconds and is recorded as 00:01:11: the part of a second is
        // cut off, not rounded.
        quiz.accept(third);
        QCOMPARE(quiz.menu->run().resultText(3), std::string("12 из 12 за 00:01:11"));
        QCOMPARE(third->windowTitle(), QStringLiteral("Упражнение 3. Время выполнения 00:01:11"));
        QVERIFY2(quiz.menu->run().timer().isActive(), "exercise 7 is still under way");
        // Exercise 7 reaches 10 + 1.5 + 20 = 31.5 seconds. Waiting for its title first proves that
        // a tick has passed, so the unchanged title of exercise 3 below is not merely one that has
        // yet to be updated.
        quiz.setTime(quiz.now + 20 * Second);
        QTRY_COMPARE_WITH_TIMEOUT(seventh->windowTitle(), QStringLiteral("Упражнение 7. Время выполнения 00:00:31"),
                                  TickWait);
        QCOMPARE(third->windowTitle(), QStringLiteral("Упражнение 3. Время выполнения 00:01:11"));
        quiz.accept(seventh);
        QCOMPARE(quiz.menu->run().resultText(7), std::string("12 из 12 за 00:00:31"));
        QVERIFY2(!quiz.menu->run().timer().isActive(), "no attempt is under way");
    }

    void aWindowSentBackToTheMenuRunsOnAndComesBackWithItsAnswers()
    {
        Quiz quiz(withProbes);
        ProbeWindow* first = probe(quiz.start(4));
        QVERIFY(first);
        // Two answers with `correct` at 0 are both wrong, yet they are work: any answer is enough
        // for the window to be kept.
        first->answered = 2;
        quiz.setTime(quiz.now + 2 * 60 * Second + 17 * Second);
        QTRY_COMPARE_WITH_TIMEOUT(first->windowTitle(), QStringLiteral("Упражнение 4. Время выполнения 00:02:17"),
                                  TickWait);
        clickControl(first, "BackButton");
        QVERIFY(!first->isVisible());
        // The title is followed while the window is hidden: 2:17 and 10 seconds more make 2:27.
        quiz.setTime(quiz.now + 10 * Second);
        QTRY_COMPARE_WITH_TIMEOUT(first->windowTitle(), QStringLiteral("Упражнение 4. Время выполнения 00:02:27"),
                                  TickWait);
        QVERIFY2(quiz.menu->run().timer().isActive(), "going back to the menu does not stop the clock");

        // "СТАРТ" brings the same window back, its answers in it.
        quiz.selectExercise(4);
        clickControl(quiz.menu.get(), "StartButton");
        QCOMPARE(quiz.menu->run().testForm(4), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->answered, 2);

        // A window sent back with nothing in it gives way to a fresh one.
        ExerciseWindow* empty = quiz.start(6);
        QVERIFY(empty);
        clickControl(empty, "BackButton");
        // Exercise 6 was sent back with `answered` still 0, and that is the only difference from
        // exercise 4 above.
        QVERIFY(quiz.start(6) != empty);
    }

    void incompleteAttemptAsksAndYesGoesBack()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        // Set up before the click, because the question is modal: the click does not return until
        // the question has been answered.
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QStringLiteral("Вы расставили не все таблички! Хотите вернуться и расставить их?"));
        QCOMPARE(question->title, QStringLiteral("Sonorix"));
        QCOMPARE(question->icon, QMessageBox::Question);
        QCOMPARE(question->buttons.size(), 2);
        QVERIFY(question->buttons.contains(QStringLiteral("Вернуться")));
        QVERIFY(question->buttons.contains(QStringLiteral("Закрыть без оценки")));
        // Yes means going back, so nothing may have changed: the window is open, the clock runs
        // and there is no report.
        QVERIFY(window->isVisible());
        QVERIFY(quiz.menu->run().timer().isActive());
        QVERIFY(!quiz.menu->run().latestReport());
    }

    // Whatever key lands on the question, the work stays: only the button
    // that says so closes it unjudged.
    void aStrayKeyOnTheQuestionGoesBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Space") << int(Qt::Key_Space);
        QTest::addRow("Return") << int(Qt::Key_Return);
        QTest::addRow("Escape") << int(Qt::Key_Escape);
    }
    void aStrayKeyOnTheQuestionGoesBack()
    {
        QFETCH(int, key);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        bool asked = false;
        // The question opens inside the click below, so the key has to come from a timer that runs
        // meanwhile. It looks every 5 ms until a visible modal window is there, as the box may not
        // be up at the first look.
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [&asked, poll, key] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            // Stopped before the key is sent, so that the key goes out once even if events are
            // handled while the box closes. The timer is inside its own signal here, so it is
            // deleted later and not on the spot.
            poll->stop();
            poll->deleteLater();
            asked = true;
            // A real key goes to the widget with the focus, so whichever button holds it decides
            // the outcome; the box itself gets the key if nothing in it has the focus.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
        });
        poll->start();
        clickControl(window, "AcceptButton");
        QVERIFY(asked);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window->isVisible());
        // With the window still open, this tells "gone back" from "closed unjudged".
        QVERIFY(window->attemptRunning());
    }

    void incompleteAttemptAnsweredNoHidesTheWindow()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        answerNextQuestion(QMessageBox::No);
        clickControl(window, "AcceptButton");
        QVERIFY(!window->isVisible());
        QVERIFY(!quiz.menu->run().timer().isActive());
        // No result may be recorded either: "-" is what the table shows for an exercise not yet
        // judged, and a later attempt can still supply the first result.
        QVERIFY(!quiz.menu->run().latestReport());
        QCOMPARE(quiz.menu->run().resultText(1), std::string("-"));
        // Closed without being judged: "СТАРТ" begins afresh.
        QVERIFY(quiz.start(1) != window);
    }

    void aWindowReleasedWhileItsQuestionWaitsTakesNothingWithIt()
    {
        Quiz quiz(withProbes);
        // A QPointer turns null when its window is deleted, so the test can ask about the window
        // after its release.
        QPointer<ExerciseWindow> older = quiz.start(3);
        quiz.start(3);  // the older window is now referred to by nothing
        // Fires from the question's own event loop, while the handling of the "AcceptButton" click
        // is still under way further up the stack. Closing the window at that moment is the case
        // under test.
        QTimer::singleShot(0, [&] {
            older->close();
            // Deletion by `deleteLater` waits for the event loop; asking for those events by name
            // carries out at once what is due here. The question gets its answer only after this.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            answerNextQuestion(QMessageBox::No);
        });
        clickControl(older, "AcceptButton");
        // Once the click has returned nothing holds the window any more, so a deletion put off
        // until then is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!older);
        // The newer window's attempt is still under way, so answering for the older one must not
        // stop the clock.
        QVERIFY(quiz.menu->run().timer().isActive());
    }

    void completeAttemptReportsAndRecordsTheFirstResult()
    {
        Quiz quiz(withProbes);
        ProbeWindow* window = startComplete(quiz, 2, 10);
        QVERIFY(window);
        // 65.4 seconds, so that the recorded 00:01:05 shows the fraction being dropped here too.
        quiz.setTime(quiz.now + 65 * Second + 400);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчёт по упражнению 2"));
        QCOMPARE(report->size(), QSize(292, 243));
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("10"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("3"));
        QVERIFY(!quiz.menu->run().timer().isActive());
        QCOMPARE(quiz.menu->run().resultText(2), std::string("10 из 13 за 00:01:05"));

        // Accepted again later with other answers: a second report, the first result kept.
        window->correct = 13;
        quiz.setTime(quiz.now + 10 * Second);
        // The second report counts the new answers, 13 right and 0 wrong, while the recorded
        // result keeps both the score and the time of the first acceptance.
        ReportWindow* second = quiz.accept(window);
        QVERIFY(second && second != report);
        QVERIFY(report->isVisible());
        QCOMPARE(labelText(second, "CorrectCount"), QStringLiteral("13"));
        QCOMPARE(labelText(second, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->run().resultText(2), std::string("10 из 13 за 00:01:05"));
        QCOMPARE(quiz.menu->run().latestReport(), second);
    }

    void reportShowsTheCountsOnLimeAndRed()
    {
        Quiz quiz(withProbes);
        ReportWindow* report = quiz.accept(startComplete(quiz, 4, 5));
        QVERIFY(report);
        const QColor lime = colour(NamedColour::Lime);
        const QColor red = colour(NamedColour::Red);
        // The report may take a moment to reach the screen, so the first colour is waited for;
        // once it is there the other three can be read at once.
        QTRY_COMPARE(mainColourOnScreen(report, "CorrectHeading"), lime);
        QCOMPARE(mainColourOnScreen(report, "CorrectCount"), lime);
        QCOMPARE(mainColourOnScreen(report, "WrongHeading"), red);
        QCOMPARE(mainColourOnScreen(report, "WrongCount"), red);
    }

    void reportButtonsActOnTheNewestWindowOfTheirExercise()
    {
        Quiz quiz(withProbes);
        ProbeWindow* accepted = startComplete(quiz, 5, 2);
        QVERIFY(accepted);
        ReportWindow* report = quiz.accept(accepted);
        QVERIFY(report);
        // Started after the acceptance and left unanswered, this window is now the one the menu
        // holds for exercise 5. The report's buttons look the window up when they are clicked, so
        // they reach it and not the one that was accepted.
        ProbeWindow* newer = probe(quiz.start(5));
        QVERIFY(newer);
        clickControl(report, "ShowErrorsButton");
        clickControl(report, "ShowAnswersButton");
        QCOMPARE(newer->errorsShown, 1);
        QCOMPARE(newer->answersShown, 1);
        QCOMPARE(accepted->errorsShown, 0);
        QVERIFY(report->isVisible());
    }

    void restartReplacesTheWindowEachTime()
    {
        Quiz quiz(withProbes);
        // Restarting may release the window and the report as well as hide them, so they are held
        // by QPointer and the checks below accept either outcome.
        QPointer<ProbeWindow> window = startComplete(quiz, 6, 0);
        QVERIFY(window);
        QPointer<ReportWindow> firstReport = quiz.accept(window);
        ReportWindow* secondReport = quiz.accept(window);
        QVERIFY(secondReport);
        // Kept to show at the end that only the test moved the clock.
        const int startedAt = quiz.now;
        quiz.setTime(quiz.now + 30 * Second);

        // The older of the two reports is used on purpose: its button must work just as the newest
        // one's does.
        clickControl(firstReport, "RestartButton");
        QVERIFY(!firstReport || !firstReport->isVisible());
        QPointer<ExerciseWindow> replacement = quiz.menu->run().testForm(6);
        QVERIFY(replacement != window);
        QVERIFY(!window || !window->isVisible());
        QVERIFY(replacement->isVisible());
        // Without a time, as no tick has reached the new window yet.
        QCOMPARE(replacement->windowTitle(), QStringLiteral("Упражнение 6"));
        // A new attempt of its own, timed from the restart, that says it will not replace the first result.
        QVERIFY(quiz.menu->run().timer().isActive());
        quiz.setTime(quiz.now + 5 * Second);
        QTRY_COMPARE_WITH_TIMEOUT(
            replacement->windowTitle(),
            QStringLiteral("Упражнение 6. Время выполнения 00:00:05 (повтор: результат не заменит первый)"), TickWait);

        // The other report replaces whatever window is current by now, the replacement, and not
        // the window it was made for.
        clickControl(secondReport, "RestartButton");
        QVERIFY(quiz.menu->run().testForm(6) != replacement);
        QVERIFY(!replacement || !replacement->isVisible());
        // The first acceptance came with no time passed and 0 of 19 right; neither restart touches
        // that result.
        QCOMPARE(quiz.menu->run().resultText(6), std::string("0 из 19 за 00:00:00"));
        QCOMPARE(quiz.now, startedAt + 35 * Second);
        // The clock stands 30 + 5 seconds past `startedAt`, yet the newest attempt reads zero: its
        // time is counted from its own start and the clock is not set back.
        QCOMPARE(quiz.menu->run().elapsedText(*quiz.menu->run().testForm(6)), std::string("00:00:00"));
    }

    // "Показать ошибки" hands the window the answers the acceptance judged.
    void showErrorsPutsBackTheAcceptedAnswers()
    {
        Quiz quiz(withProbes);
        ProbeWindow* window = startComplete(quiz, 9, 4);
        QVERIFY(window);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        // Taken before `correct` changes, when it holds four 1s. From the next line on `standing`
        // would give seven, so a match with `put` shows that the answers kept at acceptance were
        // used, not the current ones.
        const Standing accepted = window->standing();
        window->correct = 7;  // the pupil goes on answering
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(window->put, accepted);
        QCOMPARE(window->errorsShown, 1);
        QVERIFY(window->verdictsShown());
        clickControl(report, "ShowAnswersButton");
        // Showing the answers takes the verdict marks away, so errors and answers are not shown
        // together.
        QVERIFY(!window->verdictsShown());
        QCOMPARE(window->answersShown, 1);
    }

    // Ending the run with work in it asks first; with nothing to lose it does not.
    void endingTheRunAsksOnceThereIsWork()
    {
        {
            Quiz quiz(withProbes);
            bool asked = false;
            // Closes a question that should not come, so that the test then fails at the check and
            // does not hang in a modal box.
            QTimer::singleShot(0, [&asked] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    asked = true;
                    box->close();
                }
            });
            quiz.start(3);
            clickControl(quiz.menu.get(), "ExitButton");
            // Lets the timer above fire even though no box ran an event loop. It refers to
            // `asked`, so it has to be done before this block ends.
            QTest::qWait(0);
            QVERIFY2(!asked, "no answer and no result");
            QVERIFY(!quiz.menu->isVisible());
        }
        Quiz quiz(withProbes);
        ProbeWindow* window = probe(quiz.start(3));
        QVERIFY(window);
        // A single answer, neither complete nor accepted, is enough to be asked about.
        window->answered = 1;
        auto question = answerNextQuestion(QMessageBox::No);
        clickControl(quiz.menu.get(), "ExitButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QStringLiteral("Завершить работу? Результаты не сохраняются."));
        QVERIFY(quiz.menu->isVisible());
        QVERIFY(window->isVisible());

        // Takes the only answer back, so that the question that follows can come only from the
        // recorded result of exercise 5.
        window->answered = 0;
        quiz.accept(startComplete(quiz, 5, 1));  // a result is work too
        question = answerNextQuestion(QMessageBox::No);
        // Closing the window leads to the same question as "ВЫХОД", and No refuses the close.
        quiz.menu->close();
        QVERIFY(question->asked);
        QVERIFY(quiz.menu->isVisible());
        question = answerNextQuestion(QMessageBox::Yes);
        quiz.menu->close();
        QVERIFY(question->asked);
        QVERIFY(!quiz.menu->isVisible());
    }

    void resultsWindowIsFilledWhenOpened()
    {
        Quiz quiz(withProbes);
        clickControl(quiz.menu.get(), "ResultsButton");
        QList<QWidget*> opened = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(opened.size(), 1);
        auto* early = opened[0]->findChild<QTableWidget*>(QStringLiteral("ResultsGrid"));
        // A heading row and twelve exercises. With the heading in row 0, the row number is the
        // exercise number.
        QCOMPARE(early->rowCount(), 13);
        QCOMPARE(early->item(0, 0)->text(), QStringLiteral("№"));
        QCOMPARE(early->item(0, 1)->text(), QStringLiteral("Верных ответов"));
        for (int row = 1; row <= 12; ++row) {
            QCOMPARE(early->item(row, 0)->text(), QString::number(row));
            QCOMPARE(early->item(row, 1)->text(), QStringLiteral("-"));
        }
        // 30 pixels and a grid line, then the results to the grid's frame;
        // 13 rows of 24 pixels and a grid line fill it to the bottom.
        QCOMPARE(early->columnWidth(0), 31);
        // The two columns together are exactly as wide as the visible area, so there is neither a
        // gap nor a need to scroll sideways.
        QCOMPARE(early->columnWidth(0) + early->columnWidth(1), early->viewport()->width());
        QCOMPARE(early->rowHeight(0) * 13, early->viewport()->height());

        // An open table shows each result as it is recorded, the first only.
        ProbeWindow* window = startComplete(quiz, 3, 11);
        QVERIFY(window);
        quiz.setTime(quiz.now + 42 * Second);
        quiz.accept(window);
        QCOMPARE(early->item(3, 1)->text(), QStringLiteral("11 из 12 за 00:00:42"));
        // The second acceptance would read 12 of 12, so a table that took the latest result would
        // be caught.
        window->correct = 12;
        quiz.accept(window);
        QCOMPARE(early->item(3, 1)->text(), QStringLiteral("11 из 12 за 00:00:42"));

        // "РЕЗУЛЬТАТЫ" again shows the same window, not one more copy.
        early->window()->close();
        clickControl(quiz.menu.get(), "ResultsButton");
        opened = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0], early->window());
    }

    void aboutIsModalAndTheClockRunsOn()
    {
        Quiz quiz(withProbes);
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        bool checked = false;
        // The "AboutButton" click below does not return while the dialog is open, so everything to
        // be checked meanwhile runs from this timer, inside the dialog's event loop.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("О программе Sonorix"));
            QCOMPARE(about->size(), QSize(309, 158));
            QCOMPARE(labelText(about, "AuthorLabel"), QStringLiteral("Автор:"));
            QCOMPARE(labelText(about, "Author"), toQString(builtCredits().author));
            QCOMPARE(labelText(about, "Organisation"), toQString(builtCredits().school));
            QCOMPARE(labelText(about, "Country"), QStringLiteral("Россия, 2026"));
            // Clicks on the menu are blocked while it is open.
            quiz.selectExercise(1);
            // The window of exercise 1 is open, so a click that got through would have put a new
            // one in its place; finding the same one shows that the click was blocked.
            clickAt(quiz.menu.get(), geometryOf(quiz.menu.get(), "StartButton").center());
            QCOMPARE(quiz.menu->run().testForm(1), window);
            quiz.setTime(quiz.now + 5 * Second);
            QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Упражнение 1. Время выполнения 00:00:05"),
                                      TickWait);
            clickControl(about, "OkButton");
            // Set last, since a failed check returns from the lambda only; the test outside learns
            // of it by finding this still false.
            checked = true;
        });
        clickControl(quiz.menu.get(), "AboutButton");
        QVERIFY(checked);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void hiddenWindowsNothingRefersToAreReleased()
    {
        Quiz quiz(withProbes);
        QPointer<ExerciseWindow> closed = quiz.start(4);
        clickControl(closed, "BackButton");
        // The window sent back was empty, so this start makes another and the menu lets go of the
        // first. It is then hidden as well as unreferenced, and can be released.
        QPointer<ExerciseWindow> open = quiz.start(4);
        // Now `open` is no longer the menu's window but is still visible. It must outlive the next
        // round of deletions, and go only once it is hidden too.
        quiz.start(4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        QVERIFY2(open, "an open window stays usable");
        clickControl(open, "BackButton");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!open);

        // The newest report is kept even when hidden; an older hidden one goes.
        ProbeWindow* window = startComplete(quiz, 4, 3);
        QVERIFY(window);
        QPointer<ReportWindow> older = quiz.accept(window);
        older->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Hidden, yet still the latest report, which the menu holds on to.
        QVERIFY(older);
        // A second acceptance makes a new latest report, and that alone frees the older one,
        // closed some time before.
        quiz.accept(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!older);
    }
};

// Makes the application object first and then runs the slots above, so `initTestCase` already
// finds an application to install the translation in.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
