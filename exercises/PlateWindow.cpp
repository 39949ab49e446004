/*
 * Builds the plates and slot keys from the exercise's tables and keeps the screen in step with the
 * plate rules. A click tells the rules which plate is chosen, and a press on the surface asks them
 * to place it. Positions and verdicts come from the rules; the widgets just follow.
 */
#include "exercises/PlateWindow.h"

#include "exercises/Verdict.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace sonorix {

PlateWindow::PlateWindow(QuizHost& host, int number, const ExerciseLayout& layout, const PlateExercise& exercise,
                         const PlateLayout& plates)
    : ExerciseWindow(host, number, layout), rules_(exercise, host.unitStates().of<PlateUnitState>(number))
{
    TextLook look = plates.look;
    look.keyboardClickable = true;  // Space or Return chooses a plate, as a click does
    // The control names run parallel to the plate table. There must be at least one plate, since
    // the first and last are used below.
    for (std::size_t p = 0; p < exercise.plateTable.size(); ++p) {
        const PlateSpec& spec = exercise.plateTable[p];
        auto* plate = new StaticText(this, plates.controls[p], toQString(spec.text),
                                     Place{spec.home.x, spec.home.y, plates.size.width, plates.size.height}, look);
        condenseToFit(plate);
        // The plate number is captured by value, as p is gone by the time of the click.
        connect(plate, &StaticText::clicked, this, [this, p] { rules_.choosePlate(int(p)); });
        plates_.push_back(plate);
    }
    // The keyboard's path: the plates, then the slots in table order.
    QWidget* previous = plates_.back();
    for (std::size_t s = 0; s < exercise.slotTable.size(); ++s) {
        SlotKey* key = addSlotKey(int(s) + 1, QStringLiteral("Поле для таблички %1").arg(s + 1),
                                  exercise.slotTable[s].outline);
        // A child made later lies above its siblings, so without this the key would cover the
        // plates.
        key->stackUnder(plates_.front());  // under the plates that land in it
        setTabOrder(previous, key);
        previous = key;
    }
}

void PlateWindow::showErrors()
{
    for (std::size_t p = 0; p < plates_.size(); ++p) {
        const bool right = rules_.showsAsRight(int(p));
        plates_[p]->setBackgroundColour(right ? NamedColour::Lime : NamedColour::Red);
        setVerdict(plates_[p], right);
    }
}

void PlateWindow::showAnswers()
{
    for (StaticText* plate : plates_) {
        plate->setBackgroundColour(NamedColour::InactiveCaption);
        clearVerdict(plate);
    }
    // The rules must set the right positions before movePlates reads them.
    rules_.showAnswers();
    movePlates();
}

void PlateWindow::surfacePressed(Point at)
{
    if (rules_.press(at))
        movePlates();
}

void PlateWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const SlotSpec& slot : rules_.exercise().slotTable)
        drawOutline(painter, slot.outline);
}

void PlateWindow::movePlates()
{
    for (std::size_t p = 0; p < plates_.size(); ++p) {
        const Point at = rules_.platePosition(int(p));
        plates_[p]->move(at.x, at.y);
    }
}

void drawOutline(QPainter& painter, const Outline& o)
{
    // drawPolygon joins the last corner to the first, so four points close the outline.
    const QPoint corners[] = {{o.left, o.top}, {o.right, o.top}, {o.right, o.bottom}, {o.left, o.bottom}};
    painter.drawPolygon(corners, 4);
}


}  // namespace sonorix
