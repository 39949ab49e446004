// The main menu, acceptance, the report and its dispatch, results and About,
// driven through real clicks on the real windows.

#include "Driver.h"

#include "shell/Translation.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "widgets/Look.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QHash>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

constexpr int Second = 1000;
// How long a test waits for the timer's next tick: a loaded machine may be late.
constexpr int TickWait = 10 * Second;

// A bare exercise window standing in for the exercises whose windows are
// built elsewhere: it lets the common protocol be driven with any counts.
class ProbeWindow : public ExerciseWindow {
public:
    ProbeWindow(ExerciseHost& host, int number)
        : ExerciseWindow(host, number, ExerciseLayout{{400, 300}, "ПРОБА", {10, 200, 180, 25}, {10, 240, 180, 25}})
    {
    }
    std::uint8_t answeredCount() const override { return answered; }
    int correctCount() const override { return correct; }
    void showErrors() override { ++errorsShown; }
    void showAnswers() override { ++answersShown; }
    // Stands in for the links exercise where it is exercise 2, whose lines follow the report's mark.
    bool coloursByReport() const override { return number() == 2; }

    std::uint8_t answered = 0;
    int correct = 0;
    int errorsShown = 0;
    int answersShown = 0;
};

ExerciseWindow* withProbes(int exercise, ExerciseHost& host)
{
    if (exercise == 1)
        return instruments::createWindow(host);
    return new ProbeWindow(host, exercise);
}

ProbeWindow* probe(ExerciseWindow* window) { return dynamic_cast<ProbeWindow*>(window); }

QString labelText(QWidget* window, const char* name) { return qobject_cast<QLabel*>(control(window, name))->text(); }

// The colour that covers most of a control, as the window system shows it.
QColor mainColourOnScreen(QWidget* window, const char* name)
{
    const QWidget* part = control(window, name);
    const QImage shot = shownOnScreen(window);
    const QRect area(part->mapTo(window, QPoint(0, 0)), part->size());
    QHash<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[shot.pixel(x, y)];
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

// A probe attempt that is complete with `correct` right answers.
ProbeWindow* startComplete(Quiz& quiz, int exercise, int correct)
{
    ProbeWindow* window = probe(quiz.start(exercise));
    window->answered = std::uint8_t(itemTotal(exercise));
    window->correct = correct;
    return window;
}

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A Russian pupil's machine: Qt's Russian time format pads the hour.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        installRussianTranslation(*QCoreApplication::instance());
    }

    void menuShowsTheTwelveExercises()
    {
        Quiz quiz;
        MainMenu& menu = *quiz.menu;
        QCOMPARE(menu.windowTitle(), QString());
        QCOMPARE(menu.size(), QSize(572, 408));
        QCOMPARE(labelText(&menu, "Title"), QStringLiteral("ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ"));
        QCOMPARE(labelText(&menu, "Grade"), QStringLiteral("8 КЛАСС"));
        const auto items = menu.findChild<QGroupBox*>(QStringLiteral("ExerciseChoice"))->findChildren<QRadioButton*>();
        QCOMPARE(items.size(), 12);
        QCOMPARE(items[0]->text(), QStringLiteral("Упражнение 1.   Музыкальные инструменты."));
        QCOMPARE(items[6]->text(), QStringLiteral("Упражнение 7.   Кружок \"Могучая кучка\"."));
        QCOMPARE(items[9]->text(), QStringLiteral("Упражнение 10. Виды искусств."));
        QCOMPARE(items[11]->text(), QStringLiteral("Упражнение 12. Русские композиторы."));
        QVERIFY(items[0]->isChecked());
        for (QRadioButton* item : items)
            QCOMPARE(item->accessibleName(), item->text());
        const char* buttons[][2] = {{"StartButton", "СТАРТ"}, {"ExitButton", "ВЫХОД"},
                                    {"ResultsButton", "РЕЗУЛЬТАТЫ"}, {"AboutButton", "О ПРОГРАММЕ"}};
        for (auto& [name, text] : buttons) {
            auto* button = qobject_cast<QAbstractButton*>(control(&menu, name));
            QCOMPARE(button->text(), QString::fromUtf8(text));
            QCOMPARE(button->accessibleName(), QString::fromUtf8(text));
        }
        QVERIFY(!menu.timer().isActive());
    }

    void theProgramsStartShowsTheWholeMenuInItsFirstFrame()
    {
        // The program shows its window before it makes the controls; the
        // first frame must still hold every one of them, as a menu made
        // and then shown has them.
        struct FirstPaint : QObject {
            int controlsShown = -1;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && controlsShown < 0 && qobject_cast<MainMenu*>(watched)) {
                    controlsShown = 0;
                    for (QWidget* control : static_cast<QWidget*>(watched)->findChildren<QWidget*>())
                        controlsShown += control->isVisible();
                }
                return false;
            }
        } firstPaint;
        qApp->installEventFilter(&firstPaint);
        const std::unique_ptr<MainMenu> started = MainMenu::forStart(nullptr, false);
        QVERIFY(started->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(started.get()));
        QTRY_VERIFY(firstPaint.controlsShown >= 0);
        qApp->removeEventFilter(&firstPaint);

        Quiz quiz;
        MainMenu& made = *quiz.menu;
        QVERIFY(QTest::qWaitForWindowExposed(&made));
        const QList<QWidget*> controls = made.findChildren<QWidget*>();
        QCOMPARE(firstPaint.controlsShown, int(controls.size()));
        for (QWidget* control : controls) {
            const auto* twin = started->findChild<QWidget*>(control->objectName());
            QVERIFY2(twin, qPrintable(control->objectName()));
            QCOMPARE(twin->geometry(), control->geometry());
        }
        QCOMPARE(started->accessibleName(), made.accessibleName());
        QCOMPARE(started->grab().toImage(), made.grab().toImage());
    }

    void startOpensAFreshWindowEveryTime()
    {
        Quiz quiz(withProbes);
        ExerciseWindow* first = quiz.start(3);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Упражнение 3"));
        QVERIFY(quiz.menu->timer().isActive());
        ExerciseWindow* second = quiz.start(3);
        QVERIFY(second != first);
        QCOMPARE(quiz.menu->testForm(3), second);
        QVERIFY(first->isVisible());
        QVERIFY(second->isVisible());
    }

    void startWithoutAWindowDoesNothing()
    {
        Quiz quiz([](int exercise, ExerciseHost& host) { return exercise == 12 ? nullptr : withProbes(exercise, host); });
        const int before = QApplication::topLevelWidgets().size();
        quiz.selectExercise(12);
        clickControl(quiz.menu.get(), "StartButton");
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(!quiz.menu->timer().isActive());
    }

    void timerKeepsItsPeriodWhenStartedAgain()
    {
        Quiz quiz(withProbes);
        quiz.start(2);
        const QTimer& timer = quiz.menu->timer();
        QSignalSpy ticks(&timer, &QTimer::timeout);
        // Half a period gone, "СТАРТ" again: the next tick stays due when it
        // was, rather than a whole period later. A tick in between, on a slow
        // machine, would begin a new period anyway, so that try is made again.
        for (int attempt = 1;; ++attempt) {
            QTRY_VERIFY_WITH_TIMEOUT(timer.remainingTime() <= 500, TickWait);
            const qsizetype ticked = ticks.count();
            const int before = timer.remainingTime();
            quiz.start(2);
            const int after = timer.remainingTime();
            if (ticks.count() == ticked) {
                QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 ms left before, %2 after").arg(before).arg(after)));
                break;
            }
            QVERIFY2(attempt < 5, "a tick came between every try");
        }
    }

    void startWhileTheTimerRunsTakesANewStartTime()
    {
        Quiz quiz(withProbes);
        quiz.start(3);
        quiz.setTime(quiz.now + 60 * Second);
        QVERIFY(quiz.menu->timer().isActive());
        ProbeWindow* window = startComplete(quiz, 7, 12);
        quiz.setTime(quiz.now + 10 * Second);
        QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Упражнение 7. Время выполнения 00:00:10"),
                                  TickWait);
        quiz.accept(window);
        QCOMPARE(quiz.menu->resultText(7), std::string("12 из 12 за 00:00:10"));
    }

    void timerWritesIntoTheSelectedExercisesTitle()
    {
        Quiz quiz(withProbes);
        ExerciseWindow* first = quiz.start(1);
        quiz.setTime(quiz.now + 2 * 60 * Second + 17 * Second);
        QTRY_COMPARE_WITH_TIMEOUT(first->windowTitle(), QStringLiteral("Упражнение 1. Время выполнения 00:02:17"),
                                  TickWait);

        // An exercise never opened: the ticks change nothing.
        quiz.selectExercise(4);
        quiz.setTime(quiz.now + 10 * Second);
        QSignalSpy ticks(&quiz.menu->timer(), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, TickWait);
        QCOMPARE(first->windowTitle(), QStringLiteral("Упражнение 1. Время выполнения 00:02:17"));

        // Back to exercise 1, even hidden, and the time since the last start runs on.
        quiz.selectExercise(1);
        clickControl(first, "BackButton");
        QVERIFY(!first->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(first->windowTitle(), QStringLiteral("Упражнение 1. Время выполнения 00:02:27"),
                                  TickWait);
        QVERIFY2(quiz.menu->timer().isActive(), "going back to the menu does not stop the clock");
    }

    void incompleteAttemptAsksAndYesGoesBack()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QStringLiteral("Вы расставили не все таблички! Хотите вернуться и расставить их?"));
        QCOMPARE(question->title, QString());
        QCOMPARE(question->icon, QMessageBox::Question);
        QCOMPARE(question->buttons.size(), 2);
        QVERIFY(question->buttons.contains(QStringLiteral("&Да")) || question->buttons.contains(QStringLiteral("Да")));
        QVERIFY(window->isVisible());
        QVERIFY(quiz.menu->timer().isActive());
        QVERIFY(!quiz.menu->latestReport());
    }

    void incompleteAttemptAnsweredNoHidesTheWindow()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        answerNextQuestion(QMessageBox::No);
        clickControl(window, "AcceptButton");
        QVERIFY(!window->isVisible());
        QVERIFY(!quiz.menu->timer().isActive());
        QVERIFY(!quiz.menu->latestReport());
        QCOMPARE(quiz.menu->resultText(1), std::string("-"));
    }

    void aWindowReleasedWhileItsQuestionWaitsTakesNothingWithIt()
    {
        Quiz quiz(withProbes);
        QPointer<ExerciseWindow> older = quiz.start(3);
        quiz.start(3);  // the older window is now referred to by nothing
        QTimer::singleShot(0, [&] {
            older->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            answerNextQuestion(QMessageBox::No);
        });
        clickControl(older, "AcceptButton");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!older);
        QVERIFY(quiz.menu->timer().isActive());
    }

    void completeAttemptReportsAndRecordsTheFirstResult()
    {
        Quiz quiz(withProbes);
        ProbeWindow* window = startComplete(quiz, 2, 10);
        quiz.setTime(quiz.now + 65 * Second + 400);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчет по упражнению 2"));
        QCOMPARE(report->size(), QSize(292, 243));
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("10"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("3"));
        QVERIFY(!quiz.menu->timer().isActive());
        QCOMPARE(quiz.menu->resultText(2), std::string("10 из 13 за 00:01:05"));

        // Accepted again later with other answers: a second report, the first result kept.
        window->correct = 13;
        quiz.setTime(quiz.now + 10 * Second);
        ReportWindow* second = quiz.accept(window);
        QVERIFY(second && second != report);
        QVERIFY(report->isVisible());
        QCOMPARE(labelText(second, "CorrectCount"), QStringLiteral("13"));
        QCOMPARE(labelText(second, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->resultText(2), std::string("10 из 13 за 00:01:05"));
        QCOMPARE(quiz.menu->latestReport(), second);
    }

    void reportShowsTheCountsOnLimeAndRed()
    {
        Quiz quiz(withProbes);
        ReportWindow* report = quiz.accept(startComplete(quiz, 4, 5));
        const QColor lime = colour(NamedColour::Lime);
        const QColor red = colour(NamedColour::Red);
        QTRY_COMPARE(mainColourOnScreen(report, "CorrectHeading"), lime);
        QCOMPARE(mainColourOnScreen(report, "CorrectCount"), lime);
        QCOMPARE(mainColourOnScreen(report, "WrongHeading"), red);
        QCOMPARE(mainColourOnScreen(report, "WrongCount"), red);
    }

    void reportButtonsActOnTheNewestWindowOfTheirExercise()
    {
        Quiz quiz(withProbes);
        ProbeWindow* accepted = startComplete(quiz, 5, 2);
        ReportWindow* report = quiz.accept(accepted);
        ProbeWindow* newer = probe(quiz.start(5));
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
        QPointer<ProbeWindow> window = startComplete(quiz, 6, 0);
        QPointer<ReportWindow> firstReport = quiz.accept(window);
        ReportWindow* secondReport = quiz.accept(window);
        const int startedAt = quiz.now;
        quiz.setTime(quiz.now + 30 * Second);

        clickControl(firstReport, "RestartButton");
        QVERIFY(!firstReport || !firstReport->isVisible());
        QPointer<ExerciseWindow> replacement = quiz.menu->testForm(6);
        QVERIFY(replacement != window);
        QVERIFY(!window || !window->isVisible());
        QVERIFY(replacement->isVisible());
        QCOMPARE(replacement->windowTitle(), QStringLiteral("Упражнение 6"));
        QVERIFY2(!quiz.menu->timer().isActive(), "a restart does not start the clock");

        clickControl(secondReport, "RestartButton");
        QVERIFY(quiz.menu->testForm(6) != replacement);
        QVERIFY(!replacement || !replacement->isVisible());
        QCOMPARE(quiz.menu->resultText(6), std::string("0 из 19 за 00:00:00"));

        // The start time is still that of the last "СТАРТ".
        QCOMPARE(quiz.now, startedAt + 30 * Second);
        QCOMPARE(quiz.menu->elapsedText(), std::string("00:00:30"));
    }

    void errorsShownFollowsTheLatestReport()
    {
        Quiz quiz(withProbes);
        ProbeWindow* links = startComplete(quiz, 2, 5);
        ReportWindow* report = quiz.accept(links);
        QVERIFY(!quiz.menu->latestReportShowsErrors());
        clickControl(report, "ShowErrorsButton");
        QVERIFY(report->errorsShown());
        QVERIFY(quiz.menu->latestReportShowsErrors());
        clickControl(report, "ShowAnswersButton");
        QVERIFY(!report->errorsShown());
        clickControl(report, "ShowErrorsButton");

        // Another exercise's report becomes the latest, with its flag false.
        ReportWindow* other = quiz.accept(startComplete(quiz, 9, 1));
        QVERIFY(!quiz.menu->latestReportShowsErrors());
        clickControl(other, "ShowErrorsButton");
        QVERIFY2(!other->errorsShown(), "only the links exercise raises the flag");
        QVERIFY(report->errorsShown());
    }

    void resultsWindowIsFilledWhenOpened()
    {
        Quiz quiz(withProbes);
        clickControl(quiz.menu.get(), "ResultsButton");
        QList<QWidget*> opened = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(opened.size(), 1);
        auto* early = opened[0]->findChild<QTableWidget*>(QStringLiteral("ResultsGrid"));
        QCOMPARE(early->rowCount(), 13);
        QCOMPARE(early->item(0, 0)->text(), QStringLiteral("№"));
        QCOMPARE(early->item(0, 1)->text(), QStringLiteral("Правильных ответов"));
        for (int row = 1; row <= 12; ++row) {
            QCOMPARE(early->item(row, 0)->text(), QString::number(row));
            QCOMPARE(early->item(row, 1)->text(), QStringLiteral("-"));
        }
        // 30 pixels and a grid line, then the results to the grid's frame;
        // 13 rows of 24 pixels and a grid line fill it to the bottom.
        QCOMPARE(early->columnWidth(0), 31);
        QCOMPARE(early->columnWidth(0) + early->columnWidth(1), early->viewport()->width());
        QCOMPARE(early->rowHeight(0) * 13, early->viewport()->height());

        ProbeWindow* window = startComplete(quiz, 3, 11);
        quiz.setTime(quiz.now + 42 * Second);
        quiz.accept(window);
        window->correct = 12;
        quiz.accept(window);
        clickControl(quiz.menu.get(), "ResultsButton");
        opened = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(opened.size(), 2);
        opened.removeOne(early->window());
        auto* later = opened[0]->findChild<QTableWidget*>(QStringLiteral("ResultsGrid"));
        QCOMPARE(later->item(3, 1)->text(), QStringLiteral("11 из 12 за 00:00:42"));
        QCOMPARE(early->item(3, 1)->text(), QStringLiteral("-"));  // an open table is not refreshed
    }

    void aboutIsModalAndTheClockRunsOn()
    {
        Quiz quiz(withProbes);
        ExerciseWindow* window = quiz.start(1);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("О программе Sonorix"));
            QCOMPARE(about->size(), QSize(309, 158));
            QCOMPARE(labelText(about, "Author"), QStringLiteral("Команда Sonorix"));
            QCOMPARE(labelText(about, "Organisation"), QStringLiteral("Общеобразовательная школа"));
            QCOMPARE(labelText(about, "Country"), QStringLiteral("Россия, 2026"));
            // Clicks on the menu are blocked while it is open.
            quiz.selectExercise(1);
            clickAt(quiz.menu.get(), control(quiz.menu.get(), "StartButton")->geometry().center());
            QCOMPARE(quiz.menu->testForm(1), window);
            quiz.setTime(quiz.now + 5 * Second);
            QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(),
                                      QStringLiteral("Упражнение 1. Время выполнения 00:00:05"), TickWait);
            clickControl(about, "OkButton");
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
        QPointer<ExerciseWindow> open = quiz.start(4);
        quiz.start(4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        QVERIFY2(open, "an open window stays usable");
        clickControl(open, "BackButton");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!open);

        // The newest report is kept even when hidden; an older hidden one goes.
        ProbeWindow* window = startComplete(quiz, 4, 3);
        QPointer<ReportWindow> older = quiz.accept(window);
        older->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(older);
        quiz.accept(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!older);
    }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
