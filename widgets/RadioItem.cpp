/*
 * Paints the stock radio button first, so the focus frame lies on top.
 */
#include "widgets/RadioItem.h"

#include "widgets/Focus.h"

namespace sonorix {

void RadioItem::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    if (hasFocus())
        paintFocusFrame(this, 0);
}

}  // namespace sonorix
