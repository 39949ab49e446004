#include "exercises/Controls.h"

#include "app/Look.h"

#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace sonorix {

QString toQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

void condenseToFit(QLabel* label)
{
    // A framed, centred plate keeps a pixel clear of its frame on each side.
    const int spare = label->frameWidth() > 0 ? 2 : 0;
    const int room = label->contentsRect().width() - spare;
    QFont font = label->font();
    const int needed = QFontMetrics(font).horizontalAdvance(label->text());
    if (needed <= room || room <= 0)
        return;
    int stretch = std::max(50, 100 * room / needed);
    font.setStretch(stretch);
    while (stretch > 50 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setStretch(--stretch);
    label->setFont(font);
}

StaticText::StaticText(QWidget* parent, const char* name, const QString& text, Place place, const TextLook& look)
    : QLabel(text, parent)
{
    setObjectName(QString::fromLatin1(name));
    apply(look);
    setGeometry(place.left, place.top, place.width, place.height);
}

StaticText::StaticText(QWidget* parent, const char* name, const QString& text, Point at, const TextLook& look)
    : QLabel(text, parent)
{
    setObjectName(QString::fromLatin1(name));
    apply(look);
    adjustSize();
    move(at.x, at.y);
}

void StaticText::apply(const TextLook& look)
{
    setTextFormat(Qt::PlainText);
    setFont(uiFont(look.pixelSize, look.bold));
    setAlignment(look.alignment);
    setTextColour(this, look.text);
    if (look.background)
        setBackground(this, *look.background);
    switch (look.frame) {
    case Frame::None: break;
    case Frame::Single:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case Frame::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        break;
    }
    if (look.handCursor)
        setCursor(Qt::PointingHandCursor);
    setAccessibleName(text());
}

void StaticText::setBackgroundColour(NamedColour background) { setBackground(this, background); }

void StaticText::mousePressEvent(QMouseEvent* event) { event->accept(); }

void StaticText::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Mark::Mark(QWidget* parent, const char* name, const QString& accessibleName, Place place) : QCheckBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(accessibleName);
    setGeometry(place.left, place.top, place.width, place.height);
}

XPButton::XPButton(QWidget* parent, const char* name, const QString& text, Place place, int pixelSize, bool bold,
                   NamedColour textColour)
    : QPushButton(text, parent)
{
    setObjectName(QString::fromLatin1(name));
    setFont(uiFont(pixelSize, bold));
    setTextColour(this, textColour);
    setAccessibleName(text);
    setAutoDefault(false);
    setGeometry(place.left, place.top, place.width, place.height);
}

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
