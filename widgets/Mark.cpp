#include "widgets/Mark.h"

#include "widgets/Focus.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace sonorix {

Mark::Mark(QWidget* parent, const char* name, const QString& accessibleName, Place place) : QCheckBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(accessibleName);
    setGeometry(place.left, place.top, place.width, place.height);
}

void Mark::setSign(VerdictSign sign)
{
    if (sign == sign_)
        return;
    sign_ = sign;
    update();
}

QRectF Mark::crossBox() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The box has a pixel of border all round, and the control may be narrower than the box.
    const QRect white =
        style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).intersected(rect()).adjusted(1, 1, -1, -1);
    // Half a pixel clear of the white's edge.
    const qreal side = std::min(white.width(), white.height()) - 1;
    return {white.left() + (white.width() - side) / 2.0, white.top() + (white.height() - side) / 2.0, side, side};
}

void Mark::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    QPainter painter(this);
    if (sign_ == VerdictSign::Wrong)
        paintSignShape(painter, crossBox(), sign_);
    if (hasFocus())
        paintFocusRing(painter, rect(), 0);
}

}  // namespace sonorix
