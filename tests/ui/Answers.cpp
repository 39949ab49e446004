#include "Answers.h"

#include "Driver.h"

#include "rules/ListRules.h"
#include "support/ExerciseTables.h"

#include <QApplication>
#include <QTest>

namespace sonorix::test {

namespace {

enum class Attempt { Key, OneWrong };

// Every plate to the slot "Показать ответы" would put it on: the plate
// clicked, then the slot pressed where no landed plate covers it.
void placeEveryPlate(QWidget* window, const PlateTables& plates, Attempt attempt)
{
    const PlateExercise& exercise = plates.exercise;
    for (std::size_t p = 0; p < plates.plateControls.size(); ++p) {
        clickControl(window, plates.plateControls[p]);
        const std::size_t onto = attempt == Attempt::OneWrong && p < 2 ? 1 - p : p;
        const Outline& slot = exercise.slotTable[std::size_t(exercise.plateTable[onto].answerSlot)].outline;
        clickAt(window, {slot.left + 1, slot.top + 1});
    }
}

void linkEveryMaster(QWidget* window, const LinkTables& links, Attempt attempt)
{
    for (const MasterSpec& master : links.masters) {
        const bool wrong = attempt == Attempt::OneWrong && &master == &links.masters.front();
        const int kind = wrong ? master.rightKind % KindCount + 1 : master.rightKind;
        clickControl(window, qPrintable(QStringLiteral("Master%1").arg(master.number)));
        clickControl(window, links.kinds[std::size_t(kind - 1)].endPointControl);
    }
}

// An entry that leaves the first list uncredited; NoEntry, failing the test, if every entry credits it.
int wrongFirstEntry(const ListExercise& exercise)
{
    const ListRules rules(exercise);
    Standing shown = rules.key();
    for (int entry = 0; entry < exercise.entryCount; ++entry) {
        shown[0] = entry;
        if (!rules.judge(shown).right[0])
            return entry;
    }
    fail(QStringLiteral("every entry is right for the first list"));
    return NoEntry;
}

// One pick per list: the list opened with a click, the highlight moved to the
// entry in the open list (which picks nothing), Return picks it.
void pickEveryList(QWidget* window, const ListTables& tables, Attempt attempt)
{
    const std::span<const ListSpec> lists = tables.lists;
    const ListExercise& exercise = tables.exercise;
    const Standing key = ListRules(exercise).key();
    for (std::size_t k = 0; k < lists.size(); ++k) {
        clickControl(window, lists[k].control);
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) {
            fail(QStringLiteral("list %1 did not open").arg(QLatin1String(lists[k].control)));
            return;
        }
        QWidget* view = popup->focusWidget() ? popup->focusWidget() : popup;
        keyInto(view, Qt::Key_Home);
        const int entry = attempt == Attempt::OneWrong && k == 0 ? wrongFirstEntry(exercise) : key[k];
        if (entry == NoEntry) {
            keyInto(view, Qt::Key_Escape);
            return;
        }
        for (int step = 0; step < entry; ++step)
            keyInto(view, Qt::Key_Down);
        keyInto(view, Qt::Key_Return);
    }
}

// The circle's members ticked: a click on each box that should be ticked.
void tickTheCircle(QWidget* window, const BoxTables& boxes, Attempt attempt)
{
    bool wrongTicked = attempt == Attempt::Key;
    for (const mighty_handful::BoxSpec& box : boxes.boxes) {
        const bool outsider = !box.rightTicked && !wrongTicked;
        if (box.rightTicked || outsider)
            clickAt(window, {box.at.x + 8, box.at.y + boxes.boxHeight / 2});
        wrongTicked = wrongTicked || outsider;
    }
}

// Nothing answered, failing the test, where the exercise's tables are missing.
void answer(QWidget* window, int exercise, Attempt attempt)
{
    if (!isValidExercise(exercise))
        return fail(QStringLiteral("exercise %1 is not in the catalogue").arg(exercise));
    const WayOfAnswering way = catalogueEntry(exercise).way;
    switch (way) {
    case WayOfAnswering::Plates:
        if (const PlateTables* plates = plateTables(exercise))
            return placeEveryPlate(window, *plates, attempt);
        break;
    case WayOfAnswering::Links:
        if (const LinkTables* links = linkTables(exercise))
            return linkEveryMaster(window, *links, attempt);
        break;
    case WayOfAnswering::Lists:
        if (const ListTables* lists = listTables(exercise))
            return pickEveryList(window, *lists, attempt);
        break;
    case WayOfAnswering::Boxes:
        if (const BoxTables* boxes = boxTables(exercise))
            return tickTheCircle(window, *boxes, attempt);
        break;
    }
    fail(QString::fromStdString(tablesMissing(exercise, way)));
}

}  // namespace

void answerWithKey(QWidget* window, int exercise) { answer(window, exercise, Attempt::Key); }

void answerWithOneWrong(QWidget* window, int exercise) { answer(window, exercise, Attempt::OneWrong); }

}  // namespace sonorix::test
