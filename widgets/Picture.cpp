#include "widgets/Picture.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace sonorix {

namespace {

// Each picture is rendered once per size and scale, then only copied.
const QPixmap& rendered(const QString& resource, QSize size, qreal ratio)
{
    static QHash<QString, QPixmap> renders;
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    const QString key = resource + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height());
    auto found = renders.find(key);
    if (found == renders.end()) {
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        QSvgRenderer renderer(resource);
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            renderer.render(&painter);
        }
        pixmap.setDevicePixelRatio(ratio);
        found = renders.insert(key, pixmap);
    }
    return *found;
}

}  // namespace

Picture::Picture(QWidget* parent, const char* name, const QString& resource, const QString& description, Place place)
    : QWidget(parent), resource_(resource)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(description);
    setGeometry(place.left, place.top, place.width, place.height);
}

void Picture::prepare(const QString& resource, QSize size, qreal ratio) { rendered(resource, size, ratio); }

void Picture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, rendered(resource_, size(), devicePixelRatioF()));
}

void Picture::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace sonorix
