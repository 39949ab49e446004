#pragma once
// Lines one pixel wide that land on whole device pixels at every scale. A
// one-pixel pen at a scale such as 1.3 covers 1.3 device pixels and comes
// out one or two wide, or not at all where a control's edge cuts it; these
// fill whole device pixels instead, the same number for every line.

#include "rules/Geometry.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace sonorix {

// How many device pixels wide a line of `width` pixels is drawn: the scaled
// width rounded, never less than one.
int devicePixelsWide(const QPainter& painter, int width = 1);

// The line between two points on one row or one column, covering the pixels
// right of and below it as a one-pixel pen does at scale 1.
void fillLineOnPixels(QPainter& painter, Point a, Point b, const QColor& colour);

// A rectangle's frame inside `outer` (its outermost pixels): its top and left
// sides in `topLeft`, its bottom and right ones in `bottomRight`, each side
// `width` pixels wide, `inset` pixels inside the scaled edge of `outer` (so a
// frame drawn inside another of that width meets it, neither covering it nor
// leaving a gap).
void frameOnPixels(QPainter& painter, const QRect& outer, const QColor& topLeft, const QColor& bottomRight,
                   int width = 1, int inset = 0);

}  // namespace sonorix
