#pragma once
// Driving the plate exercises 3, 5, 8 and 10 through their windows: their
// tables by number, and a pupil's clicks on plates and slots.

#include "Driver.h"

#include "app/Look.h"
#include "exercises/TestUnit10.h"
#include "exercises/TestUnit3.h"
#include "exercises/TestUnit5.h"
#include "exercises/TestUnit8.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <span>

namespace sonorix::test {

struct PlateExerciseTables {
    int number;
    Size client;
    const char* heading;
    Size plateSize;
    std::span<const char* const> plateControls;
    const PlateExercise& exercise;
};

inline const PlateExerciseTables& plateTables(int number)
{
    static const PlateExerciseTables tables[] = {
        {3, exercise3::Client, exercise3::Heading, exercise3::PlateSize, exercise3::PlateControls,
         exercise3::Exercise},
        {5, exercise5::Client, exercise5::Heading, exercise5::PlateSize, exercise5::PlateControls,
         exercise5::Exercise},
        {8, exercise8::Client, exercise8::Heading, exercise8::PlateSize, exercise8::PlateControls,
         exercise8::Exercise},
        {10, exercise10::Client, exercise10::Heading, exercise10::PlateSize, exercise10::PlateControls,
         exercise10::Exercise},
    };
    for (const PlateExerciseTables& t : tables)
        if (t.number == number)
            return t;
    qFatal("exercise %d places no plates", number);
}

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

inline QString labelText(QWidget* window, const char* name)
{
    return qobject_cast<QLabel*>(control(window, name))->text();
}

}  // namespace sonorix::test
