#include "widgets/Picture.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace sonorix {

Picture::Picture(QWidget* parent, const char* name, const QString& resource, const QString& description, Place place)
    : QWidget(parent), resource_(resource)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(description);
    setGeometry(place.left, place.top, place.width, place.height);
}

void Picture::paintEvent(QPaintEvent*)
{
    // Each picture is rendered once per size and scale, then only copied.
    static QHash<QString, QPixmap> rendered;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const QString key = resource_ + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height());
    auto found = rendered.find(key);
    if (found == rendered.end()) {
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        QSvgRenderer renderer(resource_);
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            renderer.render(&painter);
        }
        pixmap.setDevicePixelRatio(ratio);
        found = rendered.insert(key, pixmap);
    }
    QPainter(this).drawPixmap(0, 0, *found);
}

void Picture::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace sonorix
