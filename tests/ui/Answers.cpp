#include "Answers.h"

#include "Driver.h"
#include "rules/ListRules.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "exercises/plates/Exercise10KindsOfArt.h"
#include "exercises/lists/Exercise11MusicalTerms.h"
#include "exercises/lists/Exercise12RussianComposers.h"
#include "exercises/links/Exercise02MastersAndArts.h"
#include "exercises/plates/Exercise03ComposersAndWorks.h"
#include "exercises/lists/Exercise04PaintersAndWorks.h"
#include "exercises/plates/Exercise05MusicalForms.h"
#include "exercises/lists/Exercise06SymphonyOrchestra.h"
#include "exercises/boxes/Exercise07MightyHandful.h"
#include "exercises/plates/Exercise08SingingVoices.h"
#include "exercises/lists/Exercise09MeansOfExpression.h"

#include <QApplication>
#include <QTest>

namespace sonorix::test {

namespace {

enum class Attempt { Key, OneWrong };

// Every plate to the slot "Показать ответы" would put it on: the plate
// clicked, then the slot pressed where no landed plate covers it.
template <std::size_t N>
void placeEveryPlate(QWidget* window, const std::array<const char*, N>& controls, const PlateExercise& exercise,
                     Attempt attempt)
{
    for (std::size_t p = 0; p < N; ++p) {
        clickControl(window, controls[p]);
        const std::size_t onto = attempt == Attempt::OneWrong && p < 2 ? 1 - p : p;
        const Outline& slot = exercise.slotTable[std::size_t(exercise.plateTable[onto].answerSlot)].outline;
        clickAt(window, {slot.left + 1, slot.top + 1});
    }
}

void linkEveryMaster(QWidget* window, Attempt attempt)
{
    for (const MasterSpec& master : masters_and_arts::Masters) {
        const bool wrong = attempt == Attempt::OneWrong && &master == &masters_and_arts::Masters.front();
        const int kind = wrong ? master.rightKind % KindCount + 1 : master.rightKind;
        clickControl(window, qPrintable(QStringLiteral("Master%1").arg(master.number)));
        clickControl(window, masters_and_arts::Kinds[std::size_t(kind - 1)].endPointControl);
    }
}

// An entry that leaves the first list uncredited.
int wrongFirstEntry(const ListExercise& exercise)
{
    for (int entry = 0; entry < exercise.entryCount; ++entry) {
        ListUnitState scratch;
        ListRules rules(exercise, scratch);
        rules.pick(0, entry);
        if (!rules.itemRight(0))
            return entry;
    }
    qFatal("every entry is right for the first list");
}

// One pick per list: the list opened with a click, the highlight moved to the
// entry in the open list (which picks nothing), Return picks it.
template <std::size_t N>
void pickEveryList(QWidget* window, const std::array<ListSpec, N>& lists, const ListExercise& exercise,
                   Attempt attempt)
{
    ListUnitState scratch;
    const ListRules key(exercise, scratch);
    for (std::size_t k = 0; k < N; ++k) {
        clickControl(window, lists[k].control);
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            qFatal("list %s did not open", lists[k].control);
        QWidget* view = popup->focusWidget() ? popup->focusWidget() : popup;
        keyInto(view, Qt::Key_Home);
        const int entry = attempt == Attempt::OneWrong && k == 0 ? wrongFirstEntry(exercise) : key.answerEntry(int(k));
        for (int step = 0; step < entry; ++step)
            keyInto(view, Qt::Key_Down);
        keyInto(view, Qt::Key_Return);
    }
}

// The circle's members ticked: a click on each box that should be ticked.
void tickTheCircle(QWidget* window, Attempt attempt)
{
    bool wrongTicked = attempt == Attempt::Key;
    for (const mighty_handful::BoxSpec& box : mighty_handful::Boxes) {
        const bool outsider = !box.rightTicked && !wrongTicked;
        if (box.rightTicked || outsider)
            clickAt(window, {box.at.x + 8, box.at.y + mighty_handful::BoxHeight / 2});
        wrongTicked = wrongTicked || outsider;
    }
}

void answer(QWidget* window, int exercise, Attempt attempt)
{
    switch (exercise) {
    case 1: placeEveryPlate(window, instruments::PlateControls, instruments::Exercise, attempt); break;
    case 2: linkEveryMaster(window, attempt); break;
    case 3: placeEveryPlate(window, composers_and_works::PlateControls, composers_and_works::Exercise, attempt); break;
    case 4: pickEveryList(window, painters_and_works::Lists, painters_and_works::Exercise, attempt); break;
    case 5: placeEveryPlate(window, musical_forms::PlateControls, musical_forms::Exercise, attempt); break;
    case 6: pickEveryList(window, symphony_orchestra::Lists, symphony_orchestra::Exercise, attempt); break;
    case 7: tickTheCircle(window, attempt); break;
    case 8: placeEveryPlate(window, singing_voices::PlateControls, singing_voices::Exercise, attempt); break;
    case 9: pickEveryList(window, means_of_expression::Lists, means_of_expression::Exercise, attempt); break;
    case 10: placeEveryPlate(window, kinds_of_art::PlateControls, kinds_of_art::Exercise, attempt); break;
    case 11: pickEveryList(window, musical_terms::Lists, musical_terms::Exercise, attempt); break;
    case 12: pickEveryList(window, russian_composers::Lists, russian_composers::Exercise, attempt); break;
    default: qFatal("no way to answer exercise %d yet", exercise);
    }
}

}  // namespace

bool canAnswerWithKey(int exercise) { return exercise >= 1 && exercise <= 12; }

void answerWithKey(QWidget* window, int exercise) { answer(window, exercise, Attempt::Key); }

void answerWithOneWrong(QWidget* window, int exercise) { answer(window, exercise, Attempt::OneWrong); }

}  // namespace sonorix::test
