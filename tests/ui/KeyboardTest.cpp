// The quiz without a mouse: Tab walks each window's controls in order, Space
// or Return presses buttons, arrows move the exercise selection, Escape closes
// the report, results and About windows, and exercise 1 is answered with keys.

#include "Driver.h"

#include "exercises/TestUnit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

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

void focusOn(QWidget* window, const char* name) { control(window, name)->setFocus(Qt::TabFocusReason); }

QString labelText(QWidget* window, const char* name) { return qobject_cast<QLabel*>(control(window, name))->text(); }

// The slot names in the order the eye reads them: top row, then bottom row.
const QStringList SlotsReadingOrder{"Slot5", "Slot6", "Slot7", "Slot2", "Slot3", "Slot4", "Slot1"};

// Places every plate on its right slot with the keyboard only.
void placeAllRightByKeyboard(QWidget* window)
{
    for (std::size_t p = 0; p < exercise1::Plates.size(); ++p) {
        focusOn(window, exercise1::PlateControls[p]);
        pressKey(window, Qt::Key_Space);
        const QByteArray slot = "Slot" + QByteArray::number(exercise1::Plates[p].answerSlot + 1);
        focusOn(window, slot.constData());
        pressKey(window, Qt::Key_Return);
    }
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void menuFocusGoesFromTheListToTheFourButtons()
    {
        Quiz quiz;
        TMain* menu = quiz.menu.get();
        pressKey(menu, Qt::Key_Down);  // makes the menu active; the list has the focus first
        QCOMPARE(focusName(menu), QStringLiteral("RadioItem2"));
        QCOMPARE(tabChain(menu, 5), (QStringList{"JvXPButton1", "JvXPButton2", "JvXPButton3", "JvXPButton4",
                                                 "RadioItem2"}));
        QCOMPARE(tabChain(menu, 2, Qt::ShiftModifier), (QStringList{"JvXPButton4", "JvXPButton3"}));
    }

    void arrowsMoveTheSelectionAndStartOpensIt()
    {
        Quiz quiz;
        TMain* menu = quiz.menu.get();
        auto item = [&](int n) {
            return menu->findChild<QRadioButton*>(QStringLiteral("RadioItem%1").arg(n));
        };
        pressKey(menu, Qt::Key_Down);
        pressKey(menu, Qt::Key_Down);
        QVERIFY(item(3)->isChecked());
        QVERIFY(!item(1)->isChecked());
        pressKey(menu, Qt::Key_Up);
        pressKey(menu, Qt::Key_Up);
        QVERIFY(item(1)->isChecked());
        QCOMPARE(focusName(menu), QStringLiteral("RadioItem1"));

        pressKey(menu, Qt::Key_Tab);
        pressKey(menu, Qt::Key_Return);
        ExerciseWindow* window = menu->testForm(1);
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
        TMain* menu = quiz.menu.get();
        focusOn(menu, "JvXPButton1");
        pressKey(menu, Qt::Key(key));
        QVERIFY(menu->testForm(1));

        focusOn(menu, "JvXPButton3");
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
        focusOn(menu, "JvXPButton4");
        pressKey(menu, Qt::Key(key));
        QVERIFY(aboutSeen);
        QVERIFY(!QApplication::activeModalWidget());

        focusOn(menu, "JvXPButton2");
        pressKey(menu, Qt::Key(key));
        QVERIFY2(!menu->isVisible(), "ВЫХОД closes the menu");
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
        focusOn(quiz.menu.get(), "JvXPButton4");
        pressKey(quiz.menu.get(), Qt::Key_Space);
        QCOMPARE(focused, QStringLiteral("JvXPButton1"));
        QVERIFY(closedByOk);
    }

    void exerciseOneFocusVisitsPlatesSlotsThenButtons()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The window opens with the focus on its first control that also takes clicks.
        QCOMPARE(focusName(window), QStringLiteral("JvXPButton2"));
        QStringList expected{"JvXPButton1", "StaticText1", "StaticText2", "StaticText3", "StaticText4",
                             "StaticText5", "StaticText6", "StaticText7"};
        expected << SlotsReadingOrder << "JvXPButton2";
        QCOMPARE(tabChain(window, int(expected.size())), expected);
        QCOMPARE(tabChain(window, 3, Qt::ShiftModifier), (QStringList{"Slot1", "Slot4", "Slot3"}));
    }

    void everyExerciseWindowMeetsItsButtonsLast()
    {
        Quiz quiz;
        for (int n = 1; n <= ExerciseCount; ++n) {
            ExerciseWindow* window = quiz.start(n);
            if (!window)
                continue;  // not built yet
            // Exercise 12 offers "ПРИНЯТЬ" before "ВЕРНУТЬСЯ В МЕНЮ"; the others the other way round.
            const char* first = n == 12 ? "JvXPButton1" : "JvXPButton2";
            const char* second = n == 12 ? "JvXPButton2" : "JvXPButton1";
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
        placeAllRightByKeyboard(window);
        for (std::size_t p = 0; p < exercise1::Plates.size(); ++p) {
            const Point landing = exercise1::Slots[std::size_t(exercise1::Plates[p].answerSlot)].landing;
            QCOMPARE(control(window, exercise1::PlateControls[p])->pos(), QPoint(landing.x, landing.y));
        }
        focusOn(window, "JvXPButton1");
        pressKey(window, Qt::Key_Return);
        TReport* report = quiz.menu->latestReport();
        QVERIFY(report);
        QCOMPARE(labelText(report, "StaticText2"), QStringLiteral("7"));
        QCOMPARE(labelText(report, "StaticText4"), QStringLiteral("0"));

        // The report: its buttons in order, "Показать ошибки" by Return, Escape closes it.
        focusOn(report, "JvXPButton1");
        QCOMPARE(tabChain(report, 3), (QStringList{"JvXPButton2", "JvXPButton3", "JvXPButton1"}));
        focusOn(report, "JvXPButton2");
        pressKey(report, Qt::Key_Return);
        auto* organMark = qobject_cast<QCheckBox*>(control(window, "JvgCheckBox7"));
        QVERIFY(organMark->isVisible());
        QVERIFY(organMark->isChecked());
        pressKey(report, Qt::Key_Escape);
        QVERIFY(!report->isVisible());

        // Shown marks join the path after the slots, and Space toggles them.
        focusOn(window, "Slot1");
        pressKey(window, Qt::Key_Tab);
        QCOMPARE(focusName(window), QStringLiteral("JvgCheckBox1"));
        pressKey(window, Qt::Key_Space);
        QVERIFY(!qobject_cast<QCheckBox*>(control(window, "JvgCheckBox1"))->isChecked());
    }

    void keyPressOnASlotWithoutAPendingPlateDoesNothing()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        focusOn(window, "Slot1");
        pressKey(window, Qt::Key_Return);
        focusOn(window, "StaticText1");
        pressKey(window, Qt::Key_Space);
        focusOn(window, "Slot1");
        pressKey(window, Qt::Key_Space);
        pressKey(window, Qt::Key_Space);  // the plate was placed: nothing pending any more
        QCOMPARE(control(window, "StaticText1")->pos(), QPoint(620, 380));
        QCOMPARE(window->answeredCount(), 1);
    }

    void aMouseClickLeavesNoSignOfThePlateItChose()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QImage before = window->grab().toImage();
        clickControl(window, "StaticText2");
        QVERIFY(window->focusWidget() != control(window, "StaticText2"));
        QCOMPARE(window->grab().toImage(), before);

        // A plate that has the keyboard focus shows it.
        focusOn(window, "StaticText2");
        QVERIFY(window->grab().toImage() != before);
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
