#include "exercises/plates/PlateWindow.h"

#include "widgets/TextFitting.h"
#include "widgets/Look.h"
#include "widgets/Verdict.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace sonorix {

namespace {

std::vector<std::size_t> keyboardOrder(std::span<const SlotSpec> slotTable, bool readingOrder)
{
    std::vector<std::size_t> order(slotTable.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (readingOrder)
        std::stable_sort(order.begin(), order.end(), [slotTable](std::size_t a, std::size_t b) {
            const Outline& p = slotTable[a].outline;
            const Outline& q = slotTable[b].outline;
            return p.top != q.top ? p.top < q.top : p.left < q.left;
        });
    return order;
}

}  // namespace

PlateWindow::PlateWindow(ExerciseHost& host, int number, const ExerciseLayout& layout, const PlateExercise& exercise,
                         const PlateLayout& plates)
    : ExerciseWindow(host, number, layout), rules_(exercise, host.sharedStates().of<PlateUnitState>(number))
{
    TextLook look = plates.look;
    look.keyboardClickable = true;  // Space or Return chooses a plate, as a click does
    for (std::size_t p = 0; p < exercise.plateTable.size(); ++p) {
        const PlateSpec& spec = exercise.plateTable[p];
        auto* plate = new TextLabel(this, plates.controls[p], toQString(spec.text),
                                    Place{spec.home.x, spec.home.y, plates.size.width, plates.size.height}, look);
        condenseToFit(plate);
        connect(plate, &TextLabel::clicked, this, [this, p] { rules_.choosePlate(int(p)); });
        plates_.push_back(plate);
        addTabStop(plate);
    }
    slotOrder_ = keyboardOrder(exercise.slotTable, plates.slotsInReadingOrder);
    for (std::size_t s : slotOrder_) {
        const QString name = plates.slotName ? plates.slotName(s) : QStringLiteral("Поле для таблички %1").arg(s + 1);
        SlotKey* key = addSlotKey(int(s) + 1, name, exercise.slotTable[s].outline);
        key->stackUnder(plates_.front());  // under the plates that land in it
        addTabStop(key);
    }
}

void PlateWindow::showErrors()
{
    for (std::size_t p = 0; p < plates_.size(); ++p)
        markAnswer(plates_[p], rules_.showsAsRight(int(p)));
}

void PlateWindow::showAnswers()
{
    for (TextLabel* plate : plates_)
        unmarkAnswer(plate);
    rules_.showAnswers();
    movePlates();
}

void PlateWindow::surfacePressed(Point at)
{
    if (const std::optional<Placement> placement = rules_.press(at)) {
        movePlates();
        placed(*placement);
    }
}

void PlateWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const SlotSpec& slot : rules_.exercise().slotTable) {
        const Outline& o = slot.outline;
        // A moved plate repaints only where it was and where it lands;
        // stroking the outlines outside that was a third of a placement.
        if (event->region().intersects(QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom))))
            drawOutline(painter, o);
    }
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
    // A rectangle's stroke covers its width plus the pen's: corner to corner.
    painter.drawRect(o.left, o.top, o.right - o.left, o.bottom - o.top);
}

}  // namespace sonorix
