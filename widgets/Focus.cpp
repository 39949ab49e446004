#include "widgets/Focus.h"

#include "widgets/PixelLines.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace sonorix {

bool isPressKey(const QKeyEvent* event)
{
    return !event->isAutoRepeat() &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

void paintFocusRing(QPainter& painter, const QRect& outer, int inset)
{
    frameOnPixels(painter, outer, Qt::black, Qt::black, FocusRingWidth, inset);
}

void paintFocusFrame(QWidget* widget, int inset)
{
    QPainter painter(widget);
    paintFocusRing(painter, widget->rect(), inset);
}

}  // namespace sonorix
