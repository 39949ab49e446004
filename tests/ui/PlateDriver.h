#pragma once
// A pupil's clicks on the plates and slots of a plate exercise, by the
// exercise's number.

#include "Driver.h"

#include "support/ExerciseTables.h"
#include "widgets/Palette.h"
#include "widgets/TextLabel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

namespace sonorix::test {

inline QPoint point(Point p) { return {p.x, p.y}; }

// The tables of a plate exercise; nullptr, failing the test, for another exercise.
inline const PlateTables* platesOf(int number)
{
    const PlateTables* tables = plateTables(number);
    if (!tables)
        fail(QString::fromStdString(tablesMissing(number, WayOfAnswering::Plates)));
    return tables;
}

// Row i of one of an exercise's tables; nullptr, failing the test, where there is none.
template <class Row>
const Row* rowOf(int number, std::span<const Row> rows, int i, const char* what)
{
    if (i >= 0 && std::size_t(i) < rows.size())
        return &rows[std::size_t(i)];
    fail(QStringLiteral("exercise %1 has no %2 %3").arg(number).arg(QLatin1String(what)).arg(i + 1));
    return nullptr;
}

// A plate's and a slot's row in the tables, by number less one; nullptr,
// failing the test, where there is no such plate or slot.
inline const PlateSpec* plateSpec(int number, int p)
{
    const PlateTables* tables = platesOf(number);
    return tables ? rowOf(number, tables->exercise.plateTable, p, "plate") : nullptr;
}
inline const SlotSpec* slotOf(int number, int s)
{
    const PlateTables* tables = platesOf(number);
    return tables ? rowOf(number, tables->exercise.slotTable, s, "slot") : nullptr;
}

// The object name of a plate by its number less one; nullptr, failing the test, if there is none.
inline const char* plateControl(int number, int p)
{
    const PlateTables* tables = platesOf(number);
    const char* const* control = tables ? rowOf(number, tables->plateControls, p, "plate") : nullptr;
    return control ? *control : nullptr;
}

// A plate by its number less one; nullptr, failing the test, if there is none.
inline QWidget* plate(QWidget* window, int number, int p)
{
    const char* name = plateControl(number, p);
    return name ? control(window, name) : nullptr;
}

// The values below stand at a default where the lookup failed the test already.
inline QPoint plateAt(QWidget* window, int number, int p)
{
    const QWidget* shown = plate(window, number, p);
    return shown ? shown->pos() : QPoint();
}
inline Point home(int number, int p)
{
    const PlateSpec* spec = plateSpec(number, p);
    return spec ? spec->home : Point{};
}
inline int answerSlot(int number, int p)
{
    const PlateSpec* spec = plateSpec(number, p);
    return spec ? spec->answerSlot : NoSlot;
}
inline const SlotSpec& slotSpec(int number, int s)
{
    static const SlotSpec none{};
    const SlotSpec* spec = slotOf(number, s);
    return spec ? *spec : none;
}

// Inside a slot, left of any plate standing on it.
inline QPoint clearOfPlates(int number, int s)
{
    const Outline& o = slotSpec(number, s).outline;
    return {o.left + 2, (o.top + o.bottom) / 2};
}

inline void placeOn(QWidget* window, int number, int p, int s, Qt::MouseButton button = Qt::LeftButton)
{
    const char* name = plateControl(number, p);
    if (!name || !slotOf(number, s))
        return;
    clickControl(window, name);
    clickAt(window, clearOfPlates(number, s), button);
}

// The colour the pupil sees just inside a plate's frame, above its text.
inline QColor plateColour(QWidget* window, int number, int p)
{
    const QWidget* shown = plate(window, number, p);
    if (!shown)
        return {};
    return window->grab().toImage().pixelColor(shown->pos() + QPoint(4, 2));
}

// Whether the whole text fits inside the control, so none of it is cut off.
inline bool textFits(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    return label && QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
}

// Whether the pupil sees the navy band round a plate that marks it chosen;
// either way the plate keeps its own black frame.
inline bool looksChosen(QWidget* window, int number, int p)
{
    const QWidget* shown = plate(window, number, p);
    if (!shown)
        return false;
    const QImage image = window->grab().toImage();
    const QPoint edge = shown->pos() + QPoint(0, shown->height() / 2);
    if (image.pixelColor(edge) != QColor(Qt::black)) {
        fail(QStringLiteral("plate %1 of exercise %2 lost its frame").arg(p + 1).arg(number));
        return false;
    }
    const QColor navy = colour(NamedColour::Navy);
    return image.pixelColor(edge - QPoint(1, 0)) == navy && image.pixelColor(edge - QPoint(2, 0)) == navy &&
           image.pixelColor(shown->geometry().bottomRight() + QPoint(2, 2)) == navy;
}

// What a screen reader is told of a plate besides its name.
inline QString describedAs(QWidget* window, int number, int p)
{
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(plate(window, number, p));
    return told ? told->text(QAccessible::Description) : QString();
}

inline bool saidToBeSelected(QWidget* window, int number, int p)
{
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(plate(window, number, p));
    return told && told->state().selected;
}

}  // namespace sonorix::test
