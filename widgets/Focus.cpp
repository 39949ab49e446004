#include "widgets/Focus.h"

#include "widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace sonorix {

namespace {

bool pressesControls(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

bool isPressKey(const QKeyEvent* event) { return !event->isAutoRepeat() && pressesControls(event); }

bool isHeldPressKey(const QKeyEvent* event) { return event->isAutoRepeat() && pressesControls(event); }

bool isChordOnPressKey(const QKeyEvent* event)
{
    return pressesControls(event) && (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

void paintFocusFrame(QWidget* widget)
{
    QPainter painter(widget);
    QPen pen(colour(NamedColour::WindowText), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(widget->rect().adjusted(2, 2, -3, -3));
}

}  // namespace sonorix
