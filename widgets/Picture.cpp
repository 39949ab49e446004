#include "widgets/Picture.h"

#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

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
        // Read through the toolkit's SVG image plugin, which brings the SVG
        // library with it: the program does not load it before its first
        // picture, after the menu's first frame.
        QImageReader reader(resource);
        reader.setScaledSize(pixels);
        QImage image = reader.read();
        if (image.isNull()) {
            image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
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
