// The exam-day menu (sonorix --kiosk): full screen, under the run's other
// windows, no key for its buttons while an exercise covers them, nothing
// left iconified, and the run ends only after "ВЫХОД" or the close box is confirmed.
// Without the flag the menu closes at once, as always.

#include "Driver.h"

#include "shell/Application.h"
#include "shell/Translation.h"

#include <QAbstractButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Runs `act` inside the application's own event loop, as the program runs,
// and tells whether it ended the run: 0 when the quiz quit, 2 when the loop
// was still going half a second after `act`.
int runEndsWith(const std::function<void()>& act)
{
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.setInterval(500);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    QTimer::singleShot(0, [&] {
        act();
        giveUp.start();
    });
    const int status = QCoreApplication::exec();
    giveUp.stop();
    return status;
}

struct KioskRun {
    // As the program starts (the window shown before its controls are made), or made and then shown.
    explicit KioskRun(bool asTheProgramStarts = false)
    {
        if (asTheProgramStarts) {
            menu = MainMenu::forStart(nullptr, true);
        } else {
            menu = std::make_unique<MainMenu>(MainMenu::Factory{},
                                              [this] { return SteadyTime(std::chrono::milliseconds(now)); });
            menu->enterKiosk();
            menu->show();
        }
        if (!QTest::qWaitForWindowExposed(menu.get()))
            fail(QStringLiteral("the kiosk menu was never shown"));
    }
    ~KioskRun()
    {
        menu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int now = 10 * 60 * 60 * 1000;
    std::unique_ptr<MainMenu> menu;
};

const QString EndQuestion = QStringLiteral("Завершить работу? Результаты не сохраняются.");

}  // namespace

class KioskTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installRussianTranslation(*QCoreApplication::instance()); }

    void theFlagIsReadFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("kiosk");
        QTest::newRow("none") << QStringList{"sonorix"} << false;
        QTest::newRow("kiosk") << QStringList{"sonorix", "--kiosk"} << true;
        QTest::newRow("among others") << QStringList{"sonorix", "--no-sound", "--kiosk"} << true;
        QTest::newRow("a look-alike") << QStringList{"sonorix", "--kiosks"} << false;
    }
    void theFlagIsReadFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, kiosk);
        QCOMPARE(launchOptions(arguments).kiosk, kiosk);
    }

    void theMenuFillsTheScreenUnderTheRunsWindows_data()
    {
        QTest::addColumn<bool>("asTheProgramStarts");
        QTest::newRow("made, then shown") << false;
        QTest::newRow("as the program starts") << true;
    }
    void theMenuFillsTheScreenUnderTheRunsWindows()
    {
        QFETCH(bool, asTheProgramStarts);
        KioskRun run(asTheProgramStarts);
        MainMenu& menu = *run.menu;
        QVERIFY(menu.isKiosk());
        QVERIFY(menu.isFullScreen());
        QCOMPARE(menu.geometry(), menu.screen()->geometry());
        QVERIFY(menu.windowHandle()->flags().testFlag(Qt::WindowStaysOnBottomHint));

        // The controls keep their places to each other, in the middle of the screen.
        const QPoint origin = (QPoint(menu.width(), menu.height()) - QPoint(572, 408)) / 2;
        QCOMPARE(geometryOf(&menu, "StartButton"), QRect(origin + QPoint(35, 355), QSize(120, 42)));
        QCOMPARE(geometryOf(&menu, "Title"), QRect(origin, QSize(572, 28)));

        // Everything the run opens stands above it: none of them is kept down too.
        clickControl(&menu, "StartButton");
        ExerciseWindow* exercise = menu.run().testForm(1);
        QVERIFY(exercise && QTest::qWaitForWindowExposed(exercise));
        clickControl(&menu, "ResultsButton");
        const QList<QWidget*> results = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(results.size(), 1);
        for (QWidget* window : {static_cast<QWidget*>(exercise), results[0]}) {
            QVERIFY(!window->windowHandle()->flags().testFlag(Qt::WindowStaysOnBottomHint));
            // Window managers keep a window above the one it is tied to, even a focused full-screen one.
            QCOMPARE(window->windowHandle()->transientParent(), menu.windowHandle());
            QVERIFY(!window->isFullScreen());
        }
        // A click on the menu leaves the exercise where it was, open and usable.
        clickAt(&menu, QPoint(5, 5));
        QVERIFY(exercise->isVisible());
        clickControl(exercise, "BackButton");
        QVERIFY(!exercise->isVisible());
    }

    void endingTheRunAsksAndNoCancels_data()
    {
        QTest::addColumn<bool>("byExitButton");
        QTest::newRow("ВЫХОД") << true;
        QTest::newRow("close box") << false;
    }
    void endingTheRunAsksAndNoCancels()
    {
        QFETCH(bool, byExitButton);
        KioskRun run;
        auto end = [&] {
            if (byExitButton)
                clickControl(run.menu.get(), "ExitButton");
            else
                run.menu->close();  // what the window manager's close box or Alt+F4 asks
        };

        auto question = answerNextQuestion(QMessageBox::No);
        QCOMPARE(runEndsWith(end), 2);
        QVERIFY(question->asked);
        QCOMPARE(question->text, EndQuestion);
        QCOMPARE(question->title, QStringLiteral("Sonorix"));
        QCOMPARE(question->icon, QMessageBox::Question);
        QCOMPARE(question->buttons.size(), 2);
        QVERIFY(run.menu->isVisible());

        question = answerNextQuestion(QMessageBox::Yes);
        QCOMPARE(runEndsWith(end), 0);
        QVERIFY(question->asked);
        QVERIFY(!run.menu->isVisible());
    }

    // An exercise over the menu's buttons: a key for a covered button presses
    // nothing, and the keyboard goes back to the exercise, as it does when
    // the menu is given the keyboard at all.
    void theCoveredMenuTakesNoKeys()
    {
        KioskRun run;
        selectExercise(*run.menu, 4);  // the tallest: it leaves the buttons no free place
        clickControl(run.menu.get(), "StartButton");
        ExerciseWindow* exercise = run.menu->run().testForm(4);
        QVERIFY(exercise && QTest::qWaitForWindowExposed(exercise));
        QWidget* start = control(run.menu.get(), "StartButton");
        QVERIFY(start);
        QVERIFY2(exercise->frameGeometry().intersects(QRect(start->mapToGlobal(QPoint(0, 0)), start->size())),
                 "the screen leaves room for the buttons beside the exercise");
        QVERIFY(control(run.menu.get(), "ExerciseItem4"));
        control(run.menu.get(), "ExerciseItem4")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(run.menu->windowHandle(), Qt::Key_Down);  // would choose exercise 5
        start->setFocus(Qt::OtherFocusReason);
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(run.menu->windowHandle(), key);
        QCOMPARE(run.menu->run().testForm(4), exercise);  // "СТАРТ" opened no new one
        QVERIFY(control(run.menu.get(), "ExerciseItem4"));
        QCOMPARE(control(run.menu.get(), "ExerciseItem4")->property("checked").toBool(), true);
        QTRY_VERIFY(exercise->isActiveWindow());

        run.menu->activateWindow();
        QTRY_VERIFY(run.menu->isActiveWindow() || exercise->isActiveWindow());
        QTRY_VERIFY(exercise->isActiveWindow());
    }

    // A window manager iconifies a window with its group, the menu too: each comes back.
    void anIconifiedWindowComesBack()
    {
        KioskRun run;
        clickControl(run.menu.get(), "StartButton");
        ExerciseWindow* exercise = run.menu->run().testForm(1);
        QVERIFY(exercise && QTest::qWaitForWindowExposed(exercise));
        exercise->setWindowState(Qt::WindowMinimized);
        run.menu->setWindowState(run.menu->windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(!exercise->isMinimized() && !run.menu->isMinimized());
        QVERIFY(exercise->isVisible());
        QCOMPARE(run.menu->windowState(), Qt::WindowFullScreen);
    }

    void withoutTheFlagTheMenuClosesAtOnce()
    {
        Quiz quiz;
        QVERIFY(!quiz.menu->isKiosk());
        QVERIFY(!quiz.menu->isFullScreen());
        QCOMPARE(quiz.menu->size(), QSize(572, 408));
        QVERIFY(!quiz.menu->windowHandle()->flags().testFlag(Qt::WindowStaysOnBottomHint));
        bool asked = false;  // a question would hold the click until something answers it
        QTimer::singleShot(200, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                asked = true;
                box->close();
            }
        });
        QCOMPARE(runEndsWith([&] { clickControl(quiz.menu.get(), "ExitButton"); }), 0);
        QVERIFY2(!asked, "no question without the flag");
        QVERIFY(!quiz.menu->isVisible());
        QTest::qWait(250);
    }
};

QTEST_MAIN(KioskTest)
#include "KioskTest.moc"
