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

// A plate by its number less one.
inline QWidget* plate(QWidget* window, int number, int p)
{
    return control(window, plateTables(number).plateControls[std::size_t(p)]);
}
inline QPoint plateAt(QWidget* window, int number, int p) { return plate(window, number, p)->pos(); }
inline Point home(int number, int p) { return plateTables(number).exercise.plateTable[std::size_t(p)].home; }
inline int answerSlot(int number, int p) { return plateTables(number).exercise.plateTable[std::size_t(p)].answerSlot; }
inline const SlotSpec& slotSpec(int number, int s) { return plateTables(number).exercise.slotTable[std::size_t(s)]; }

// Inside a slot, left of any plate standing on it.
inline QPoint clearOfPlates(int number, int s)
{
    const Outline& o = slotSpec(number, s).outline;
    return {o.left + 2, (o.top + o.bottom) / 2};
}

inline void placeOn(QWidget* window, int number, int p, int s, Qt::MouseButton button = Qt::LeftButton)
{
    clickControl(window, plateTables(number).plateControls[std::size_t(p)]);
    clickAt(window, clearOfPlates(number, s), button);
}

// The colour the pupil sees just inside a plate's frame, above its text.
inline QColor plateColour(QWidget* window, int number, int p)
{
    const QWidget* shown = plate(window, number, p);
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
    const QImage image = window->grab().toImage();
    const QPoint edge = shown->pos() + QPoint(0, shown->height() / 2);
    if (image.pixelColor(edge) != QColor(Qt::black))
        qFatal("plate %d of exercise %d lost its frame", p + 1, number);
    const QColor navy = colour(NamedColour::Navy);
    return image.pixelColor(edge - QPoint(1, 0)) == navy && image.pixelColor(edge - QPoint(2, 0)) == navy &&
           image.pixelColor(shown->geometry().bottomRight() + QPoint(2, 2)) == navy;
}

// What a screen reader is told of a plate besides its name.
inline QString describedAs(QWidget* window, int number, int p)
{
    return QAccessible::queryAccessibleInterface(plate(window, number, p))->text(QAccessible::Description);
}

inline bool saidToBeSelected(QWidget* window, int number, int p)
{
    return QAccessible::queryAccessibleInterface(plate(window, number, p))->state().selected;
}

inline QString labelText(QWidget* window, const char* name)
{
    return qobject_cast<QLabel*>(control(window, name))->text();
}

}  // namespace sonorix::test
