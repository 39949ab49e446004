#pragma once

#include "rules/Colours.h"
#include "rules/Geometry.h"

#include <QPushButton>

namespace sonorix {

// A push button with its caption's font and colour; Space or Return presses it.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const char* name, const QString& text, Place place, int pixelSize, bool bold,
               NamedColour textColour);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sonorix
