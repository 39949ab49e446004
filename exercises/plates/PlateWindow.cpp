#include "exercises/plates/PlateWindow.h"

#include "widgets/Palette.h"
#include "widgets/PixelLines.h"
#include "widgets/TextFitting.h"
#include "widgets/Utf8.h"
#include "widgets/Verdict.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <numeric>

namespace sonorix {

namespace {

// The sign of the chosen plate: a navy band round it, outside its own frame,
// in a colour that is neither the background nor an answer colour, so the
// plate keeps its clLime or clRed and its text all its room. Drawn by the
// window, so that the plate, moved or no longer chosen, need not be drawn again.
constexpr int ChosenSignWidth = 2;

QRegion band(const QRect& around)
{
    const QRect outer = around.adjusted(-ChosenSignWidth, -ChosenSignWidth, ChosenSignWidth, ChosenSignWidth);
    return QRegion(outer).subtracted(QRegion(around));
}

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
        connect(plate, &TextLabel::clicked, this, [this, p] {
            rules_.choosePlate(int(p));
            pendingChanged();
        });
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
    pendingChanged();  // a new window has reset the pending plate of its exercise
}

void PlateWindow::putStanding(const Standing& standing)
{
    rules_.putStanding(standing);
    movePlates();
}

void PlateWindow::markVerdicts(const Verdicts&)
{
    // A plate's colour says whether it stands where it is right, which is
    // what the verdicts of its slot or of itself were made of.
    const Standing standing = rules_.standing();
    for (std::size_t p = 0; p < plates_.size(); ++p)
        markAnswer(plates_[p], rules_.standsRight(standing, int(p)));
}

void PlateWindow::unmarkVerdicts()
{
    for (TextLabel* plate : plates_)
        unmarkAnswer(plate);
}

void PlateWindow::surfacePressed(Point at)
{
    if (const std::optional<Placement> placement = rules_.press(at)) {
        movePlates();
        // On top of any plate already there: the one the pupil sees and a click takes.
        plates_[std::size_t(placement->plate)]->raise();
        pendingChanged();
        pupilAnswered();
    }
}

void PlateWindow::pendingChanged()
{
    // Windows of one exercise may share the pending plate: a plate chosen in
    // one is placed by a press in another, so each shows it as chosen.
    showChosen();
    if (rules_.exercise().options.pendingShared)
        host().sharedStateChanged(number());
}

void PlateWindow::showChosen()
{
    const int pending = rules_.pendingPlate();
    for (std::size_t p = 0; p < plates_.size(); ++p)
        plates_[p]->setChosen(int(p) == pending);
    moveChosenSign();
}

void PlateWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!chosenSign_.isEmpty() && event->region().intersects(band(chosenSign_)))
        for (const QRect& part : band(chosenSign_))
            painter.fillRect(part, colour(NamedColour::Navy));
    // The surface after the sign: where the two meet, a slot keeps its line.
    paintSurface(painter, event->region());
}

void PlateWindow::paintSurface(QPainter& painter, const QRegion& dirty)
{
    for (const SlotSpec& slot : rules_.exercise().slotTable) {
        const Outline& o = slot.outline;
        // A moved plate repaints only where it was and where it lands;
        // stroking the outlines outside that was a third of a placement.
        if (dirty.intersects(QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom))))
            drawOutline(painter, o);
    }
}

void PlateWindow::movePlates()
{
    for (std::size_t p = 0; p < plates_.size(); ++p) {
        const Point at = rules_.platePosition(int(p));
        plates_[p]->move(at.x, at.y);
    }
    moveChosenSign();
}

void PlateWindow::moveChosenSign()
{
    const int pending = rules_.pendingPlate();
    const QRect now = pending == NoPlate ? QRect() : plates_[std::size_t(pending)]->geometry();
    if (now == chosenSign_)
        return;
    if (!chosenSign_.isEmpty())
        update(band(chosenSign_));
    if (!now.isEmpty())
        update(band(now));
    chosenSign_ = now;
}

// The outlines and table lines are filled on whole device pixels, not
// stroked: at a scale such as 1.3 a one-pixel pen comes out one or two device
// pixels wide, or loses a side, and filling costs a small part of stroking.
void drawOutline(QPainter& painter, const Outline& o)
{
    frameOnPixels(painter, QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom)), Qt::black, Qt::black);
}

void drawPath(QPainter& painter, std::span<const Point> points)
{
    // A closed box is drawn as an outline, its sides flush with its scaled edges.
    if (points.size() == 5 && points.front() == points.back() && points[0].y == points[1].y &&
        points[1].x == points[2].x && points[2].y == points[3].y && points[3].x == points[0].x) {
        const auto [left, right] = std::minmax(points[0].x, points[1].x);
        const auto [top, bottom] = std::minmax(points[1].y, points[2].y);
        drawOutline(painter, Outline{left, top, right, bottom});
        return;
    }
    const bool straight = std::adjacent_find(points.begin(), points.end(),
                                             [](Point a, Point b) { return a.x != b.x && a.y != b.y; }) == points.end();
    if (straight) {
        for (std::size_t i = 1; i < points.size(); ++i)
            fillLineOnPixels(painter, points[i - 1], points[i], Qt::black);
        return;
    }
    std::vector<QPoint> path;
    for (Point p : points)
        path.emplace_back(p.x, p.y);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolyline(path.data(), int(path.size()));
}

}  // namespace sonorix
