/*
 * Keyboard focus and key presses become the button's clicked() signal here, while pressPoint_
 * keeps the slot's middle for whoever handles it.
 */
#include "widgets/SlotKey.h"

#include "widgets/Focus.h"

#include <QKeyEvent>

namespace sonorix {

// Both the point and the geometry are in the parent's coordinates: left 10 and right 20 give x 15,
// and a key 9 wide starting at 11.
SlotKey::SlotKey(QWidget* parent, const QString& objectName, const QString& accessibleName, Outline outline)
    : QAbstractButton(parent), pressPoint_{(outline.left + outline.right) / 2, (outline.top + outline.bottom) / 2}
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The inside of the outline: what a mouse press must hit too.
    setGeometry(outline.left + 1, outline.top + 1, outline.right - outline.left - 1, outline.bottom - outline.top - 1);
}

void SlotKey::keyPressEvent(QKeyEvent* event)
{
    // Space is left to the base class, which clicks on its release; the other press keys click at
    // once.
    if (isPressKey(event) && event->key() != Qt::Key_Space)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

void SlotKey::paintEvent(QPaintEvent*)
{
    if (hasFocus())
        paintFocusFrame(this);
}
}  // namespace sonorix
