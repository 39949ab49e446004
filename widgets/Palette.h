#pragma once
// The named colours and the palettes made of them, so every window looks alike.

#include "rules/Colours.h"

#include <QColor>

class QWidget;

namespace sonorix {

QColor colour(NamedColour name);

struct Colours {
    QColor window;
    QColor text;
    QColor base;  // behind the text of lists and grids
};
void setColours(QWidget* widget, const Colours& colours);

void setBackground(QWidget* widget, NamedColour name);
void setTextColour(QWidget* widget, NamedColour name);

}  // namespace sonorix
