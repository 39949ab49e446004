#include "widgets/VerdictSign.h"

#include "widgets/Palette.h"
#include "widgets/TextFitting.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace sonorix {

namespace {

// Narrower than this a name gets hard to read; it is clipped instead, as any text too long for its field.
constexpr int NarrowestBesideSign = 70;

// Dark on white reads in greyscale and for every colour vision: simulated for
// deuteranopes, protanopes and tritanopes the green keeps a contrast of
// about 5:1 against the badge, the dark red 9:1 or more.
QColor shapeColour(VerdictSign sign)
{
    return colour(sign == VerdictSign::Wrong ? NamedColour::Maroon : NamedColour::Green);
}

QPainterPath shapePath(const QRectF& box, VerdictSign sign)
{
    const auto at = [&box](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    QPainterPath path;
    if (sign == VerdictSign::RightUnticked) {
        path.addEllipse(box);
    } else if (sign == VerdictSign::Right) {
        path.moveTo(at(0.0, 0.55));
        path.lineTo(at(0.38, 0.92));
        path.lineTo(at(1.0, 0.08));
    } else {
        path.moveTo(at(0.0, 0.0));
        path.lineTo(at(1.0, 1.0));
        path.moveTo(at(1.0, 0.0));
        path.lineTo(at(0.0, 1.0));
    }
    return path;
}

}  // namespace

QRect signPlaceAtRight(const QRect& area)
{
    return QRect(area.right() + 1 - SignGap - SignSide, area.top() + (area.height() - SignSide) / 2, SignSide,
                 SignSide);
}

QRectF signShapeBox(const QRectF& place)
{
    const qreal margin = place.width() * 0.23;
    return place.adjusted(margin, margin, -margin, -margin);
}

void paintSignShape(QPainter& painter, const QRectF& box, VerdictSign sign)
{
    if (sign == VerdictSign::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Bold enough to be the first thing seen, thin enough that the cross's arms stay apart.
    painter.setPen(
        QPen(shapeColour(sign), std::max<qreal>(1.5, box.width() * 0.22), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shapePath(box, sign));
    painter.restore();
}

void paintVerdictSign(QPainter& painter, const QRect& place, VerdictSign sign)
{
    if (sign == VerdictSign::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(NamedColour::White));
    painter.drawEllipse(QRectF(place));
    painter.restore();
    paintSignShape(painter, signShapeBox(place), sign);
}

void paintVerdictSign(QWidget* control, const QRect& place, VerdictSign sign)
{
    if (sign == VerdictSign::None)
        return;
    QPainter painter(control);
    paintVerdictSign(painter, place, sign);
}

void paintTextBesideSign(QPainter& painter, const QLabel& label, VerdictSign sign)
{
    const QRect place = signPlaceAtRight(label.rect());
    QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // A framed label indents its text by half an x, as QLabel does.
    const int indent = label.indent() >= 0      ? label.indent()
                       : label.frameWidth() > 0 ? QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2
                                                : 0;
    const Qt::Alignment alignment = label.alignment();
    if (alignment & Qt::AlignLeft)
        contents.setLeft(contents.left() + indent);
    if (alignment & Qt::AlignRight)
        contents.setRight(contents.right() - indent);
    if (alignment & Qt::AlignTop)
        contents.setTop(contents.top() + indent);
    if (alignment & Qt::AlignBottom)
        contents.setBottom(contents.bottom() - indent);
    const int limit = place.left() - SignGap;          // the text ends left of this
    const int spare = label.frameWidth() > 0 ? 2 : 0;  // a framed text keeps a pixel clear of the frame each side
    const int text = int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(label.text()))) + spare;
    QRect area = contents;
    QFont font = label.font();
    if (text > limit - contents.left()) {
        area.setRight(limit - 1);
        font = fontBesideSign(font, label.text(), area.width() - spare);
    } else if (alignment & Qt::AlignHCenter) {
        // Centred in a box narrower by twice the overlap: moved left by the overlap, no further.
        const int overlap = contents.left() + (contents.width() + text + 1) / 2 - limit;
        area.setRight(contents.right() - std::max(0, 2 * overlap));
    } else if (alignment & Qt::AlignRight) {
        area.setRight(limit - 1);
    }
    painter.save();
    painter.setFont(font);
    painter.setClipRect(area);  // a text too long even narrowed is cut short, never drawn under the sign
    label.style()->drawItemText(&painter, area, int(QStyle::visualAlignment(label.layoutDirection(), alignment)),
                                label.palette(), label.isEnabled(), label.text(), label.foregroundRole());
    painter.restore();
    paintVerdictSign(painter, place, sign);
}

QFont fontBesideSign(const QFont& font, const QString& text, int room)
{
    return narrowedToFit(font, text, room, NarrowestBesideSign);
}

SignBadge::SignBadge(QWidget* parent, const char* name, QRect place, VerdictSign sign) : QWidget(parent), sign_(sign)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    // Nothing to click and nothing to read: the text beside it is told as "верно" or "неверно" already.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SignBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintVerdictSign(painter, rect(), sign_);
}

}  // namespace sonorix
