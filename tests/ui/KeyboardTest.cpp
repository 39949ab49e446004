// The quiz without a mouse: Tab walks each window's controls in order, Space
// or Return presses buttons, arrows move the exercise selection, Escape closes
// the report, results and About windows, and every exercise is answered with keys.

#include "Driver.h"

#include "rules/Acceptance.h"
#include "shell/ReportWindow.h"
#include "support/ExerciseTables.h"
#include "widgets/QuestionBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace sonorix;
using namespace sonorix::test;

namespace {

QString focusName(QWidget* window)
{
    QWidget* focused = window->focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// The names the focus visits on `count` presses of Tab (or Shift+Tab).
QStringList tabChain(QWidget* window, int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        pressKey(window, Qt::Key_Tab, modifiers);
        visited << focusName(window);
    }
    return visited;
}

void focusOn(QWidget* window, const char* name)
{
    if (QWidget* target = control(window, name))
        target->setFocus(Qt::TabFocusReason);
}

// The slot names in the order the eye reads them: top row, then bottom row.
const QStringList SlotsReadingOrder{"Slot5", "Slot6", "Slot7", "Slot2", "Slot3", "Slot4", "Slot1"};

// Places every plate on its right slot with the keyboard only.
void placeAllRightByKeyboard(QWidget* window)
{
    for (std::size_t p = 0; p < instruments::Plates.size(); ++p) {
        focusOn(window, instruments::PlateControls[p]);
        pressKey(window, Qt::Key_Space);
        const QByteArray slot = "Slot" + QByteArray::number(instruments::Plates[p].answerSlot + 1);
        focusOn(window, slot.constData());
        pressKey(window, Qt::Key_Return);
    }
}

// Tab until the named control has the focus, as a pupil would; false, failing
// the test, when the path never gets there.
bool tabTo(QWidget* window, const QString& name)
{
    for (int presses = 0; presses < 200 && focusName(window) != name; ++presses)
        pressKey(window, Qt::Key_Tab);
    if (focusName(window) == name)
        return true;
    fail(QStringLiteral("Tab never reaches %1 in %2").arg(name, window->windowTitle()));
    return false;
}

// One thing the pupil does with keys: tab to a control and press a key on it,
// or, for a list, open it with Space and pick an entry.
struct KeyStep {
    QString control;
    Qt::Key key = Qt::Key_Space;
    int entry = -1;  // a list's entry, counted from the top
};

QList<KeyStep> placePlates(const PlateTables& plates)
{
    QList<KeyStep> steps;
    for (std::size_t p = 0; p < plates.plateControls.size(); ++p)
        steps << KeyStep{QString::fromLatin1(plates.plateControls[p])}
              << KeyStep{QStringLiteral("Slot%1").arg(plates.exercise.plateTable[p].answerSlot + 1), Qt::Key_Return};
    return steps;
}

QList<KeyStep> linkMasters(const LinkTables& links)
{
    QList<KeyStep> steps;
    for (const MasterSpec& master : links.masters)
        steps << KeyStep{QStringLiteral("Master%1").arg(master.number)}
              << KeyStep{QString::fromLatin1(links.kinds[std::size_t(master.rightKind - 1)].endPointControl)};
    return steps;
}

QList<KeyStep> pickLists(const ListTables& lists)
{
    const Standing key = ListRules(lists.exercise).key();
    QList<KeyStep> steps;
    for (std::size_t k = 0; k < lists.lists.size(); ++k)
        steps << KeyStep{QString::fromLatin1(lists.lists[k].control), Qt::Key_Space, key[k]};
    return steps;
}

QList<KeyStep> tickBoxes(const BoxTables& boxes)
{
    QList<KeyStep> steps;
    for (const mighty_handful::BoxSpec& box : boxes.boxes)
        if (box.rightTicked)
            steps << KeyStep{QString::fromLatin1(box.control)};
    return steps;
}

// The key of exercise n, answered with keys only; no steps, failing the test,
// where the exercise's tables are missing.
QList<KeyStep> keyboardAnswer(int exercise)
{
    if (!isValidExercise(exercise)) {
        fail(QStringLiteral("exercise %1 is not in the catalogue").arg(exercise));
        return {};
    }
    const WayOfAnswering way = catalogueEntry(exercise).way;
    switch (way) {
    case WayOfAnswering::Plates:
        if (const PlateTables* plates = plateTables(exercise))
            return placePlates(*plates);
        break;
    case WayOfAnswering::Links:
        if (const LinkTables* links = linkTables(exercise))
            return linkMasters(*links);
        break;
    case WayOfAnswering::Lists:
        if (const ListTables* lists = listTables(exercise))
            return pickLists(*lists);
        break;
    case WayOfAnswering::Boxes:
        if (const BoxTables* boxes = boxTables(exercise))
            return tickBoxes(*boxes);
        break;
    }
    fail(QString::fromStdString(tablesMissing(exercise, way)));
    return {};
}

// One step; false, failing the test, where it could not be taken.
bool perform(QWidget* window, const KeyStep& step)
{
    if (!tabTo(window, step.control))
        return false;
    pressKey(window, step.key);
    if (step.entry < 0)
        return true;
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) {
        fail(QStringLiteral("Space did not open %1").arg(step.control));
        return false;
    }
    QWidget* entries = popup->focusWidget() ? popup->focusWidget() : popup;
    keyInto(entries, Qt::Key_Home);
    for (int down = 0; down < step.entry; ++down)
        keyInto(entries, Qt::Key_Down);
    keyInto(entries, Qt::Key_Return);
    return true;
}

// A key held down on whatever has the keyboard: one press, then the
// window system's repeats (release and press again, both marked so), then
// the release. Each goes to the window that has the keyboard at that moment,
// from the event loop, so it reaches a question box's own loop too; `then`
// runs after the last one, from the loop that is running then.
void holdKey(Qt::Key key, int repeats, std::function<void()> then, int step = 0)
{
    const int last = 2 * repeats + 1;
    // The next step is asked for first: this one may open a question whose
    // own loop must run it.
    QTimer::singleShot(10, [=] {
        if (step < last)
            holdKey(key, repeats, then, step + 1);
        else
            then();
    });
    const bool press = step % 2 == 0;
    const bool repeat = step != 0 && step != last;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    if (QWindow* target = QGuiApplication::focusWindow())
        QTest::simulateEvent(target, press, key, Qt::NoModifier, text, repeat);
}

// Counts the windows of a kind shown while it lives.
template <typename Window>
struct ShownCount : QObject {
    ShownCount() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<Window*>(watched))
            ++count;
        return false;
    }
    int count = 0;
};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void menuFocusGoesFromTheListToTheFourButtons()
    {
        Quiz quiz;
        MainMenu* menu = quiz.menu.get();
        pressKey(menu, Qt::Key_Down);  // makes the menu active; the list has the focus first
        QCOMPARE(focusName(menu), QStringLiteral("ExerciseItem2"));
        QCOMPARE(tabChain(menu, 5),
                 (QStringList{"StartButton", "ExitButton", "ResultsButton", "AboutButton", "ExerciseItem2"}));
        QCOMPARE(tabChain(menu, 2, Qt::ShiftModifier), (QStringList{"AboutButton", "ResultsButton"}));
    }

    void arrowsMoveTheSelectionAndStartOpensIt()
    {
        Quiz quiz;
        MainMenu* menu = quiz.menu.get();
        auto item = [&](int n) { return menu->findChild<QRadioButton*>(QStringLiteral("ExerciseItem%1").arg(n)); };
        pressKey(menu, Qt::Key_Down);
        pressKey(menu, Qt::Key_Down);
        QVERIFY(item(3)->isChecked());
        QVERIFY(!item(1)->isChecked());
        pressKey(menu, Qt::Key_Up);
        pressKey(menu, Qt::Key_Up);
        QVERIFY(item(1)->isChecked());
        QCOMPARE(focusName(menu), QStringLiteral("ExerciseItem1"));

        pressKey(menu, Qt::Key_Tab);
        pressKey(menu, Qt::Key_Return);
        ExerciseWindow* window = menu->run().testForm(1);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Упражнение 1"));
    }

    void buttonsArePressedWithSpaceReturnAndEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void buttonsArePressedWithSpaceReturnAndEnter()
    {
        QFETCH(int, key);
        Quiz quiz;
        MainMenu* menu = quiz.menu.get();
        focusOn(menu, "StartButton");
        pressKey(menu, Qt::Key(key));
        QVERIFY(menu->run().testForm(1));

        focusOn(menu, "ResultsButton");
        pressKey(menu, Qt::Key(key));
        const QList<QWidget*> results = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(results.size(), 1);
        QPointer<QWidget> table = results[0];  // a hidden table is released
        pressKey(table, Qt::Key_Escape);
        QVERIFY(!table || !table->isVisible());

        // The About window is modal: it is looked at, and closed, from inside its own loop.
        bool aboutSeen = false;
        onNextDialog([&](QDialog* about) {
            aboutSeen = about->windowTitle() == QStringLiteral("О программе Sonorix");
            pressKey(about, Qt::Key_Escape);
        });
        focusOn(menu, "AboutButton");
        pressKey(menu, Qt::Key(key));
        QVERIFY(aboutSeen);
        QVERIFY(!QApplication::activeModalWidget());

        focusOn(menu, "ExitButton");
        pressKey(menu, Qt::Key(key));
        QVERIFY2(!menu->isVisible(), "ВЫХОД closes the menu");
    }

    void aKeyHeldDownPressesOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // Held on "ПРИНЯТЬ": one report, whose buttons the repeats do not press
    // once it has the keyboard; on an unfinished exercise, one question,
    // which the repeats do not answer.
    void aKeyHeldDownPressesOnce()
    {
        QFETCH(int, key);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);  // always complete
        focusOn(window, "AcceptButton");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        ShownCount<ReportWindow> reports;
        bool held = false;
        holdKey(Qt::Key(key), 8, [&] { held = true; });
        QTRY_VERIFY(held);
        QCOMPARE(reports.count, 1);
        QVERIFY(quiz.menu->run().latestReport() && quiz.menu->run().latestReport()->isVisible());
        QVERIFY2(!window->verdictsShown(), "the report's buttons were pressed");
        QCOMPARE(quiz.menu->run().testForm(7), window);  // not started again from the report

        ExerciseWindow* unfinished = quiz.start(1);
        QVERIFY(unfinished);
        focusOn(unfinished, "AcceptButton");
        unfinished->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(unfinished));
        ShownCount<QuestionBox> questions;
        bool stillAsked = false;
        held = false;
        holdKey(Qt::Key(key), 8, [&] {
            held = true;
            auto* box = qobject_cast<QuestionBox*>(QApplication::activeModalWidget());
            stillAsked = box != nullptr;
            if (box)
                QTest::mouseClick(box->button(QuestionBox::Answer::GoBack), Qt::LeftButton);  // back to the exercise
        });
        QTRY_VERIFY(held);
        QVERIFY2(stillAsked, "the repeats answered the question");
        QCOMPARE(questions.count, 1);
        QVERIFY(unfinished->isVisible());
    }

    // Alt+Space is the window manager's window menu, Ctrl+Return no press:
    // with a modifier held, Space and Return press no button.
    void aChordOnAPressKeyPressesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Super+Enter") << int(Qt::Key_Enter) << int(Qt::MetaModifier);
    }
    void aChordOnAPressKeyPressesNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(7);  // always complete: a press would report at once
        focusOn(window, "AcceptButton");
        pressKey(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!quiz.menu->run().latestReport());
        pressKey(window, Qt::Key(key));
        QVERIFY2(quiz.menu->run().latestReport(), "the key alone still presses the button");
    }

    void aboutClosesWithReturnOnOk()
    {
        Quiz quiz;
        bool closedByOk = false;
        QString focused;
        onNextDialog([&](QDialog* about) {
            // The focus is given when the window becomes active.
            if (QTest::qWaitForWindowActive(about))
                focused = focusName(about);
            pressKey(about, Qt::Key_Return);
            closedByOk = !about->isVisible();
            if (about->isVisible())
                about->reject();  // never left open, whatever happened
        });
        focusOn(quiz.menu.get(), "AboutButton");
        pressKey(quiz.menu.get(), Qt::Key_Space);
        QCOMPARE(focused, QStringLiteral("OkButton"));
        QVERIFY(closedByOk);
    }

    void exerciseOneFocusVisitsPlatesSlotsThenButtons()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The window opens with the focus on its first control that also takes clicks.
        QCOMPARE(focusName(window), QStringLiteral("BackButton"));
        QStringList expected{"AcceptButton", "Plate1", "Plate2", "Plate3", "Plate4", "Plate5", "Plate6", "Plate7"};
        expected << SlotsReadingOrder << "BackButton";
        QCOMPARE(tabChain(window, int(expected.size())), expected);
        QCOMPARE(tabChain(window, 3, Qt::ShiftModifier), (QStringList{"Slot1", "Slot4", "Slot3"}));
    }

    void everyExerciseWindowMeetsItsButtonsLast()
    {
        Quiz quiz;
        for (const CatalogueEntry& entry : catalogue()) {
            const int n = entry.number;
            ExerciseWindow* window = quiz.start(n);
            if (!window)
                continue;  // not built yet
            // Exercise 12 offers "ПРИНЯТЬ" before "ВЕРНУТЬСЯ В МЕНЮ"; the others the other way round.
            const char* first = n == 12 ? "AcceptButton" : "BackButton";
            const char* second = n == 12 ? "BackButton" : "AcceptButton";
            focusOn(window, first);
            pressKey(window, Qt::Key_Tab);
            QCOMPARE(focusName(window), QString::fromLatin1(second));
            pressKey(window, Qt::Key_Tab);
            const QString firstAnswer = focusName(window);
            focusOn(window, first);
            pressKey(window, Qt::Key_Backtab);
            const QString lastAnswer = focusName(window);
            QVERIFY2(firstAnswer != QLatin1String(first) && lastAnswer != QLatin1String(second),
                     qPrintable(QStringLiteral("exercise %1: the answers come before the buttons").arg(n)));
        }
    }

    void exerciseOneIsAnsweredAndAcceptedWithKeys()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        placeAllRightByKeyboard(window);
        for (std::size_t p = 0; p < instruments::Plates.size(); ++p) {
            const Point landing = instruments::Slots[std::size_t(instruments::Plates[p].answerSlot)].landing;
            QCOMPARE(geometryOf(window, instruments::PlateControls[p]).topLeft(), QPoint(landing.x, landing.y));
        }
        focusOn(window, "AcceptButton");
        pressKey(window, Qt::Key_Return);
        ReportWindow* report = quiz.menu->run().latestReport();
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("7"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("0"));

        // The report: its buttons in order, "Показать ошибки" by Return, Escape closes it.
        focusOn(report, "RestartButton");
        QCOMPARE(tabChain(report, 3), (QStringList{"ShowErrorsButton", "ShowAnswersButton", "RestartButton"}));
        focusOn(report, "ShowErrorsButton");
        pressKey(report, Qt::Key_Return);
        auto* organMark = controlAs<QCheckBox>(window, "Mark7");
        QVERIFY(organMark);
        QVERIFY(organMark->isVisible());
        QVERIFY(organMark->isChecked());
        pressKey(report, Qt::Key_Escape);
        QVERIFY(!report->isVisible());

        // Shown marks join the path after the slots, to be read; Space changes no verdict.
        focusOn(window, "Slot1");
        pressKey(window, Qt::Key_Tab);
        QCOMPARE(focusName(window), QStringLiteral("Mark1"));
        pressKey(window, Qt::Key_Space);
        QVERIFY(controlAs<QCheckBox>(window, "Mark1"));
        QVERIFY(controlAs<QCheckBox>(window, "Mark1")->isChecked());
    }

    void everyExerciseIsAnsweredAndAcceptedWithKeysOnly_data() { addExerciseRows("exercise", everyExercise()); }

    void everyExerciseIsAnsweredAndAcceptedWithKeysOnly()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        for (const KeyStep& step : keyboardAnswer(exercise))
            QVERIFY(perform(window, step));
        // An incomplete attempt would stop at the question box instead of a report.
        QVERIFY2(window->complete(window->standing()), "the keys did not answer every item");
        QVERIFY(tabTo(window, QStringLiteral("AcceptButton")));
        pressKey(window, Qt::Key_Return);
        ReportWindow* report = quiz.menu->run().latestReport();
        QVERIFY2(report, "no report: the answers were not all taken");
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчёт по упражнению %1").arg(exercise));
        QCOMPARE(labelText(report, "CorrectCount"), QString::number(itemTotal(exercise)));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("0"));
    }

    void keyPressOnASlotWithoutAPendingPlateDoesNothing()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        focusOn(window, "Slot1");
        pressKey(window, Qt::Key_Return);
        focusOn(window, "Plate1");
        pressKey(window, Qt::Key_Space);
        focusOn(window, "Slot1");
        pressKey(window, Qt::Key_Space);
        pressKey(window, Qt::Key_Space);  // the plate was placed: nothing pending any more
        QCOMPARE(geometryOf(window, "Plate1").topLeft(), QPoint(620, 380));
        QCOMPARE(window->standing()[0], 0);
    }

    // A click shows which plate is chosen, but not the keyboard's focus: the
    // focus frame stays with the keyboard.
    void aMouseClickShowsTheChosenPlateButNotTheFocus()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QImage before = window->grab().toImage();
        clickControl(window, "Plate2");
        QVERIFY(control(window, "Plate2"));
        QVERIFY(window->focusWidget() != control(window, "Plate2"));
        const QImage chosen = window->grab().toImage();
        QVERIFY(chosen != before);
        // The sign is round the plate; the plate itself shows no focus frame.
        const QRect plate = geometryOf(window, "Plate2");
        QCOMPARE(chosen.copy(plate), before.copy(plate));

        // A plate that has the keyboard focus shows that too.
        focusOn(window, "Plate2");
        QVERIFY(window->grab().toImage().copy(plate) != before.copy(plate));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
