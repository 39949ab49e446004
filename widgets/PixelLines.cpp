#include "widgets/PixelLines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sonorix {

namespace {

// Device pixels from logical points: the painter only scales and moves.
struct ToDevice {
    explicit ToDevice(const QPainter& painter) : transform(painter.deviceTransform()) {}

    int x(qreal logical) const { return int(std::lround(transform.m11() * logical + transform.dx())); }
    int y(qreal logical) const { return int(std::lround(transform.m22() * logical + transform.dy())); }

    QTransform transform;
};

// Fills device pixels [left, right) × [top, bottom) exactly: their edges go
// back through the painter's transform, and an aliased fill of a rectangle
// whose edges lie on pixel edges covers those pixels and no others.
void fillDevice(QPainter& painter, const ToDevice& to, int left, int top, int right, int bottom, const QColor& colour)
{
    if (right <= left || bottom <= top)
        return;
    const QRectF device(QPointF(left, top), QPointF(right, bottom));
    painter.fillRect(to.transform.inverted().mapRect(device), colour);
}

}  // namespace

int devicePixelsWide(const QPainter& painter, int width)
{
    return std::max(1, int(std::lround(painter.deviceTransform().m11() * width)));
}

void fillLineOnPixels(QPainter& painter, Point a, Point b, const QColor& colour)
{
    const ToDevice to(painter);
    const int wide = devicePixelsWide(painter);
    const int left = to.x(std::min(a.x, b.x));
    const int top = to.y(std::min(a.y, b.y));
    // A line's far end is where its last pixel starts, plus the line's width: so
    // lines that meet at a corner meet on the same device pixels.
    const int right = to.x(std::max(a.x, b.x)) + wide;
    const int bottom = to.y(std::max(a.y, b.y)) + wide;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    fillDevice(painter, to, left, top, right, bottom, colour);
    painter.restore();
}

void frameOnPixels(QPainter& painter, const QRect& outer, const QColor& topLeft, const QColor& bottomRight, int width,
                   int inset)
{
    const ToDevice to(painter);
    const int wide = devicePixelsWide(painter, width);
    const int in = inset > 0 ? devicePixelsWide(painter, inset) : 0;
    const int left = to.x(outer.left()) + in;
    const int top = to.y(outer.top()) + in;
    const int right = to.x(outer.left() + outer.width()) - in;  // past the last pixel
    const int bottom = to.y(outer.top() + outer.height()) - in;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    fillDevice(painter, to, left, top, right, top + wide, topLeft);
    fillDevice(painter, to, left, top + wide, left + wide, bottom, topLeft);
    fillDevice(painter, to, left + wide, bottom - wide, right, bottom, bottomRight);
    fillDevice(painter, to, right - wide, top + wide, right, bottom - wide, bottomRight);
    painter.restore();
}

}  // namespace sonorix
