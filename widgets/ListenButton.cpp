#include "widgets/ListenButton.h"

#include "widgets/Focus.h"
#include "widgets/Palette.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace sonorix {

ListenButton::ListenButton(QWidget* parent, const QString& description, Place place) : QAbstractButton(parent)
{
    setText(QStringLiteral("▶"));
    setAccessibleName(QStringLiteral("Послушать"));
    setAccessibleDescription(description);
    setToolTip(QStringLiteral("Послушать"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setGeometry(place.left, place.top, place.width, place.height);
}

QSize ListenButton::sizeHint() const { return {18, 18}; }

void ListenButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maroon like the exercise buttons' captions, darker while held down.
    QColor face = colour(NamedColour::Maroon);
    if (isDown())
        face = face.darker(130);
    else if (underMouse())
        face = face.lighter(130);
    const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(face);
    painter.drawEllipse(disc);
    // The triangle, its centre of gravity on the disc's centre.
    const qreal side = disc.width() * 0.42;
    const QPointF c = disc.center();
    QPainterPath triangle;
    triangle.moveTo(c.x() - side / 3, c.y() - side / 2);
    triangle.lineTo(c.x() + side * 2 / 3, c.y());
    triangle.lineTo(c.x() - side / 3, c.y() + side / 2);
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(triangle);
    painter.end();
    if (hasFocus())
        paintFocusFrame(this, 0);  // round the disc, on the window's colour
}

void ListenButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the toolkit's own; Return and Enter press it too, as every button here.
    if (isPressKey(event) && event->key() != Qt::Key_Space)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

}  // namespace sonorix
