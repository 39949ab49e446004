/*
 * Sorts key events with one shared key test, split by auto-repeat or by modifiers, and draws the
 * focus ring as a black frame on device pixels.
 */
#include "widgets/Focus.h"

#include "widgets/PixelLines.h"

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
    // Shift and the keypad flag don't count, so the keypad's Enter alone is no chord.
    return pressesControls(event) && (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

void paintFocusRing(QPainter& painter, const QRect& outer, int inset)
{
    frameOnPixels(painter, outer, Qt::black, Qt::black, FocusRingWidth, inset);
}

void paintFocusFrame(QWidget* widget, int inset)
{
    // The caller's own painter on this widget must have ended by now.
    QPainter painter(widget);
    paintFocusRing(painter, widget->rect(), inset);
}

}  // namespace sonorix
