// What a screen reader gets: every control of every window is named by the
// text it shows, and after "Показать ошибки" each mark of exercise 1 says in
// words whether its slot is right.

#include "Driver.h"

#include "exercises/TestUnit.h"
#include "exercises/Verdict.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The text a pupil sees on a widget, if it shows one.
std::optional<QString> visibleText(QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && !button->text().isEmpty())
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(object); group && !group->title().isEmpty())
        return group->title();
    return std::nullopt;
}

// Roles a screen reader stops at and reads out: each needs a name.
bool isReadOut(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::Grouping:
    case QAccessible::Table:
    case QAccessible::Cell:
        return true;
    default:
        return false;
    }
}

struct Walk {
    QStringList faults;
    int named = 0;
};

void walk(QAccessibleInterface* node, const QString& path, Walk& result)
{
    const QString name = node->text(QAccessible::Name);
    const QString where = path + QLatin1Char('/') + (node->object() ? node->object()->objectName() : name);
    if (isReadOut(node->role())) {
        if (name.isEmpty())
            result.faults << where + QStringLiteral(": no accessible name");
        else
            ++result.named;
    }
    if (const std::optional<QString> shown = visibleText(node->object()); shown && name != *shown)
        result.faults << where + QStringLiteral(": named \"%1\" but shows \"%2\"").arg(name, *shown);
    if (auto* table = qobject_cast<QTableWidget*>(node->object())) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                QAccessibleInterface* cell = node->tableInterface()->cellAt(row, column);
                if (!cell || cell->text(QAccessible::Name) != table->item(row, column)->text())
                    result.faults << where + QStringLiteral(": cell %1,%2 is not read as shown").arg(row).arg(column);
                else
                    ++result.named;
            }
        return;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), where, result);
}

// Walks a window's tree as a screen reader does and fails on every control
// that is unnamed or named otherwise than it reads on screen.
void checkNames(QWidget* window, int atLeast)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    Walk result;
    walk(root, window->objectName(), result);
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
    QVERIFY2(result.named >= atLeast, qPrintable(QStringLiteral("only %1 named controls").arg(result.named)));
}

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QCheckBox* mark(QWidget* window, std::size_t slot)
{
    return qobject_cast<QCheckBox*>(control(window, exercise1::Marks[slot].control));
}

void placeOn(QWidget* window, std::size_t plate, std::size_t slot)
{
    clickControl(window, exercise1::PlateControls[plate]);
    QWidget* key = control(window, QByteArray("Slot" + QByteArray::number(int(slot) + 1)).constData());
    clickAt(window, key->geometry().topLeft() + QPoint(3, 3));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void everyWindowNamesItsControlsByTheirText()
    {
        Quiz quiz;
        checkNames(quiz.menu.get(), 18);  // two headings, twelve exercises, four buttons

        ExerciseWindow* window = quiz.start(1);
        for (std::size_t p = 0; p < 7; ++p)
            placeOn(window, p, std::size_t(exercise1::Plates[p].answerSlot));
        TReport* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "JvXPButton2");  // the marks are shown
        checkNames(window, 1 + 7 + 7 + 7 + 7 + 2);  // heading, pictures, marks, slots, plates, buttons
        checkNames(report, 7);

        clickControl(quiz.menu.get(), "JvXPButton3");
        const QList<QWidget*> results = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(results.size(), 1);
        checkNames(results[0], 1 + 26);

        bool aboutChecked = false;
        onNextDialog([&](QDialog* about) {
            checkNames(about, 1 + 1 + 7 + 1);  // the group, its picture, seven labels, "OK"
            aboutChecked = true;
            about->accept();
        });
        clickControl(quiz.menu.get(), "JvXPButton4");
        QVERIFY(aboutChecked);
    }

    void everyExerciseWindowNamesItsControls()
    {
        // Each exercise as it gets its window: at least its heading and its two buttons.
        Quiz quiz;
        for (int n = 1; n <= ExerciseCount; ++n)
            if (ExerciseWindow* window = quiz.start(n))
                checkNames(window, 3);
    }

    void reportCountsAreReadAsTheyNowStand()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        placeOn(window, 0, 0);  // right
        for (std::size_t p = 1; p < 7; ++p)
            placeOn(window, p, 0);  // all on the organ's slot: wrong
        TReport* report = quiz.accept(window);
        QVERIFY(report);
        const auto read = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(control(report, name))->text(QAccessible::Name);
        };
        QCOMPARE(read("StaticText2"), QStringLiteral("1"));
        QCOMPARE(read("StaticText4"), QStringLiteral("6"));
    }

    void marksSayRightOrWrongOnceErrorsAreShown()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        // Organ and flute on their slots; the other five plates swapped round.
        const std::size_t onto[] = {0, 3, 4, 2, 6, 1, 5};
        for (std::size_t p = 0; p < 7; ++p)
            placeOn(window, p, onto[p]);
        TReport* report = quiz.accept(window);
        QVERIFY(report);
        for (std::size_t s = 0; s < 7; ++s)
            QCOMPARE(description(mark(window, s)), QString());

        clickControl(report, "JvXPButton2");
        const bool right[] = {true, false, false, false, true, false, false};
        for (std::size_t s = 0; s < 7; ++s) {
            QCOMPARE(mark(window, s)->isChecked(), right[s]);
            QCOMPARE(description(mark(window, s)), QString::fromUtf8(right[s] ? RightVerdict : WrongVerdict));
        }

        // The pupil toggles a shown mark: it says what it shows now.
        clickControl(window, "JvgCheckBox7");
        QCOMPARE(description(mark(window, 0)), QString::fromUtf8(WrongVerdict));

        // The answers shown, the marks are hidden and say nothing.
        clickControl(report, "JvXPButton3");
        for (std::size_t s = 0; s < 7; ++s)
            QCOMPARE(description(mark(window, s)), QString());

        clickControl(report, "JvXPButton2");
        QCOMPARE(description(mark(window, 4)), QString::fromUtf8(RightVerdict));
        clickControl(report, "JvXPButton1");  // a fresh attempt in the same window
        for (std::size_t s = 0; s < 7; ++s)
            QCOMPARE(description(mark(window, s)), QString());
    }

    void platesAndSlotsArePressedThroughTheirAccessibleActions()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        const auto press = [&](const char* name) {
            QAccessibleActionInterface* actions =
                QAccessible::queryAccessibleInterface(control(window, name))->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()), name);
            actions->doAction(QAccessibleActionInterface::pressAction());
        };
        QAccessibleInterface* slot = QAccessible::queryAccessibleInterface(control(window, "Slot5"));
        QCOMPARE(slot->role(), QAccessible::Button);
        QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Поле для таблички: Первый инструмент"));
        press("StaticText3");  // "Флейта"
        press("Slot5");
        QTRY_COMPARE(control(window, "StaticText3")->pos(), QPoint(48, 151));
        QCOMPARE(window->correctCount(), 1);
        QAccessibleActionInterface* heading =
            QAccessible::queryAccessibleInterface(control(window, "Title"))->actionInterface();
        QVERIFY2(!heading || !heading->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 "a heading is not something to press");
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
