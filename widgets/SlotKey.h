#pragma once

#include "rules/Geometry.h"

#include <QAbstractButton>

namespace sonorix {

// The keyboard's way into a slot: it covers the inside of the slot's outline,
// lets every mouse press through to the window, and is clicked with Space or
// Return. It draws nothing but its focus frame.
class SlotKey : public QAbstractButton {
    Q_OBJECT
public:
    SlotKey(QWidget* parent, const QString& objectName, const QString& accessibleName, Outline outline);

    // Where a press by this key lands: the middle of the slot.
    Point pressPoint() const { return pressPoint_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Point pressPoint_;
};

}  // namespace sonorix
