#include "widgets/DrawnOnce.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

namespace sonorix {

LookKey& LookKey::operator<<(int number)
{
    const auto bits = quint32(number);
    key_.append(QChar(char16_t(bits >> 16))).append(QChar(char16_t(bits & 0xffff)));
    return *this;
}

LookKey& LookKey::operator<<(const QFont& font)
{
    // A run uses a handful of fonts: each is numbered the first time it is
    // seen, as spelling one out costs more than all the rest of a key.
    static QHash<QFont, int> numbers;
    auto found = numbers.constFind(font);
    if (found == numbers.cend())
        found = numbers.insert(font, int(numbers.size()));
    return *this << *found;
}

LookKey& LookKey::operator<<(const QString& text)
{
    // Its length first, so that no two lists of texts run together into one key.
    *this << int(text.size());
    key_.append(text);
    return *this;
}

DrawnOnce::DrawnOnce(QWidget* control, Describe describe) : control_(control), describe_(std::move(describe)) {}

bool DrawnOnce::keyOf(LookKey& key) const
{
    // At a fractional scale the control's edges fall between device pixels,
    // and a copy would not blend them as its own paint does.
    const qreal ratio = control_->devicePixelRatioF();
    if (ratio != qreal(int(ratio)))
        return false;
    key << QString::fromLatin1(control_->metaObject()->className()) << control_->width() << control_->height()
        << int(ratio);
    return describe_(key);
}

bool DrawnOnce::paint()
{
    if (drawing_)
        return false;
    LookKey key;
    if (!keyOf(key))
        return false;
    QPixmap drawn;
    if (QPixmapCache::find(key.text(), &drawn)) {
        QPainter(control_).drawPixmap(0, 0, drawn);
        return true;
    }
    drawLater();
    return false;
}

void DrawnOnce::drawLater()
{
    if (pending_)
        return;
    pending_ = true;
    // After the frame: the first one waits for nothing but the control's own paint.
    QTimer::singleShot(0, control_, [this] {
        pending_ = false;
        LookKey key;  // the look now, which may have changed since
        if (!keyOf(key) || QPixmapCache::find(key.text(), static_cast<QPixmap*>(nullptr)))
            return;
        drawing_ = true;
        const QPixmap drawn = control_->grab();
        drawing_ = false;
        QPixmapCache::insert(key.text(), drawn);
    });
}

}  // namespace sonorix
