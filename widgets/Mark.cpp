/*
 * Paints a check box in one of two looks: the style's own while no verdict is set, or a coloured
 * plate with a badge. setSign picks the look, and painting and hit testing both follow it.
 */
#include "widgets/Mark.h"

#include "widgets/Focus.h"
#include "widgets/Palette.h"
#include "widgets/PixelLines.h"

#include <QPainter>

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

// In a mark MarkSide wide, (SignSide + 6 - SignSide) / 2 leaves 3 pixels on each side: one of
// frame, two of rim.
QRect Mark::signPlace() const { return QRect((width() - SignSide) / 2, (height() - SignSide) / 2, SignSide, SignSide); }

QRectF Mark::crossBox() const { return signShapeBox(QRectF(signPlace())); }

bool Mark::hitButton(const QPoint& at) const
{
    // A verdict's mark is all badge and rim: a press anywhere on it ticks or unticks it.
    return sign_ != VerdictSign::None ? rect().contains(at) : QCheckBox::hitButton(at);
}

void Mark::paintEvent(QPaintEvent* event)
{
    if (sign_ == VerdictSign::None) {
        QCheckBox::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.fillRect(rect(), colour(sign_ == VerdictSign::Right ? NamedColour::Lime : NamedColour::Red));
        const QColor frame = colour(NamedColour::WindowText);
        frameOnPixels(painter, rect(), frame, frame);
        paintVerdictSign(painter, signPlace(), sign_);
    }
    // Drawn last, over either look; the painter above has ended by now, as a widget takes one at a
    // time.
    if (hasFocus()) {
        QPainter painter(this);
        paintFocusRing(painter, rect(), 0);
    }
}

}  // namespace sonorix
