#include "widgets/DrawnOnce.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <vector>

namespace sonorix {

namespace {

// What a control looked like, and over what: a control the window shows
// through is drawn once for each backdrop it stands on.
struct Drawn {
    // The device pixels under it, to be compared with those under it now;
    // none for a control that covers them, nor where the key names the one
    // colour they all had, as under most.
    QImage backdrop;
    // For a control that covers its place, all of it; for one the window
    // shows through, only the part where it changed its backdrop, at `at`.
    QImage image;
    QPoint at;
};

// Every look of every control a run shows fits in a few megabytes; the
// limit only keeps an unforeseen run from growing without end.
QCache<QString, Drawn>& drawnLooks()
{
    static QCache<QString, Drawn> looks(16 * 1024);  // kilobytes
    return looks;
}

// The looks of controls the window shows through that have been seen once:
// only one seen again is drawn for copying, so that the many shown once in
// a run (over a backdrop of their own, in a window opened once) cost no memory.
QCache<QString, bool>& seenOnce()
{
    static QCache<QString, bool> looks(4096);
    return looks;
}

int kilobytes(const Drawn& drawn) { return int((drawn.backdrop.sizeInBytes() + drawn.image.sizeInBytes()) / 1024) + 1; }

bool coversItsArea(const QWidget* control)
{
    if (control->testAttribute(Qt::WA_OpaquePaintEvent))
        return true;
    const QBrush& brush = control->palette().brush(control->backgroundRole());
    return control->autoFillBackground() && brush.style() == Qt::SolidPattern && brush.isOpaque();
}

// The device pixels a paint of the control writes to, when it paints
// straight into a window's image and that whole area is being repainted.
QRect areaShown(const QWidget* control, QPainter& painter)
{
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (device->devType() != QInternal::Image)
        return {};  // drawn into a pixmap or for print: nothing to read
    const auto* shown = static_cast<const QImage*>(device);
    if (shown->depth() != 32)
        return {};
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale)
        return {};  // turned or sheared: not a box of whole pixels
    const QRectF mapped = transform.mapRect(QRectF(control->rect()));
    const QRect area = mapped.toAlignedRect();
    if (QRectF(area) != mapped || area.isEmpty() || !shown->rect().contains(area))
        return {};
    const QRegion clip = painter.paintEngine()->systemClip();
    if (!clip.isEmpty() && !QRegion(area).subtracted(clip).isEmpty())
        return {};  // a partial repaint: what lies outside it is last frame's
    return area;
}

size_t hashOf(const QImage& shown, const QRect& area)
{
    const qsizetype bytes = qsizetype(area.width()) * shown.depth() / 8;
    const qsizetype offset = qsizetype(area.left()) * shown.depth() / 8;
    size_t hash = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        hash = qHashBits(shown.constScanLine(y) + offset, size_t(bytes), hash);
    return hash;
}

const quint32* row(const QImage& image, const QRect& area, int y)
{
    return reinterpret_cast<const quint32*>(image.constScanLine(area.top() + y)) + area.left();
}

bool allOneColour(const QImage& shown, const QRect& area, quint32 colour)
{
    // One row of the colour, compared with each row of the area.
    static std::vector<quint32> plainRow;
    if (plainRow.size() < std::size_t(area.width()) || (!plainRow.empty() && plainRow.front() != colour))
        plainRow.assign(std::max(plainRow.size(), std::size_t(area.width())), colour);
    for (int y = 0; y < area.height(); ++y)
        if (std::memcmp(row(shown, area, y), plainRow.data(), std::size_t(area.width()) * 4) != 0)
            return false;
    return true;
}

bool sameBackdrop(const QImage& shown, const QRect& area, const QImage& backdrop)
{
    if (backdrop.format() != shown.format() || backdrop.size() != area.size())
        return false;
    for (int y = 0; y < area.height(); ++y)
        if (std::memcmp(row(shown, area, y), backdrop.constScanLine(y), std::size_t(area.width()) * 4) != 0)
            return false;
    return true;
}

// The smallest box, on whole logical pixels, outside which `drawn` is the backdrop.
QRect changedPart(const QImage& drawn, const QImage& backdrop, int ratio)
{
    const QRect all = backdrop.rect();
    QRect changed;
    for (int y = 0; y < all.height(); ++y) {
        const quint32* was = row(backdrop, all, y);
        const quint32* is = row(drawn, all, y);
        for (int x = 0; x < all.width(); ++x)
            if (was[x] != is[x])
                changed |= QRect(x, y, 1, 1);
    }
    if (changed.isEmpty())
        return {};
    const QPoint from(changed.left() / ratio * ratio, changed.top() / ratio * ratio);
    const QPoint past((changed.right() / ratio + 1) * ratio, (changed.bottom() / ratio + 1) * ratio);
    return QRect(from, past - QPoint(1, 1)).intersected(all);
}

}  // namespace

LookKey::LookKey()
{
    key_.reserve(96);  // most keys whole, without growing
}

LookKey& LookKey::operator<<(int number)
{
    const auto bits = quint32(number);
    const QChar units[] = {QChar(char16_t(bits >> 16)), QChar(char16_t(bits & 0xffff))};
    key_.append(units, 2);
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
    key.key_.append(QLatin1StringView(control_->metaObject()->className()));
    key << control_->width() << control_->height() << int(ratio);
    return describe_(key);
}

bool DrawnOnce::paint()
{
    if (drawing_)
        return false;
    LookKey key;
    if (!keyOf(key))
        return false;
    QPainter painter(control_);
    if (coversItsArea(control_)) {
        if (const Drawn* drawn = drawnLooks().object(key.text())) {
            painter.drawImage(0, 0, drawn->image);
            return true;
        }
        drawLater(key.text(), {});
        return false;
    }
    // What it looks like depends on what it stands on: the pixels already
    // painted under it this frame.
    const QRect area = areaShown(control_, painter);
    if (area.isEmpty())
        return false;
    const auto& shown = *static_cast<const QImage*>(painter.paintEngine()->paintDevice());
    // Most stand on the window's one colour, which is quicker to recognise
    // than any other backdrop is to hash, and then names it in full.
    const quint32 first = row(shown, area, 0)[0];
    const bool plain = allOneColour(shown, area, first);
    if (plain) {
        key << true << int(first);
    } else {
        const size_t hash = hashOf(shown, area);
        key << false << int(hash >> 32) << int(hash & 0xffffffff);
    }
    if (const Drawn* drawn = drawnLooks().object(key.text()); drawn && (plain || sameBackdrop(shown, area, drawn->backdrop))) {
        // The rest of its place is the backdrop already.
        if (!drawn->image.isNull()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPointF(drawn->at) / control_->devicePixelRatioF(), drawn->image);
        }
        return true;
    }
    if (seenOnce().contains(key.text()))
        drawLater(key.text(), shown.copy(area));
    else
        seenOnce().insert(key.text(), new bool(true));
    return false;
}

void DrawnOnce::drawLater(const QString& key, const QImage& backdrop)
{
    if (pending_)
        return;
    pending_ = true;
    // After the frame: the first one waits for nothing but the control's own paint.
    QTimer::singleShot(0, control_, [this, key, backdrop] {
        pending_ = false;
        LookKey now;  // the look now, which may have changed since
        if (!keyOf(now) || !key.startsWith(now.text()) || drawnLooks().contains(key))
            return;
        auto* drawn = new Drawn;
        const int ratio = int(control_->devicePixelRatioF());
        drawing_ = true;
        if (backdrop.isNull()) {
            drawn->image = control_->grab().toImage();
        } else {
            // Its own paint over the same pixels, as the window's image had them.
            QImage full = backdrop.copy();
            full.setDevicePixelRatio(ratio);
            control_->render(&full, QPoint(), QRegion(), {});
            const QRect changed = changedPart(full, backdrop, ratio);
            if (!changed.isEmpty()) {
                drawn->image = full.copy(changed);
                drawn->image.setDevicePixelRatio(ratio);
                drawn->at = changed.topLeft();
            }
            if (!allOneColour(backdrop, backdrop.rect(), row(backdrop, backdrop.rect(), 0)[0]))
                drawn->backdrop = backdrop;
        }
        drawing_ = false;
        seenOnce().remove(key);
        drawnLooks().insert(key, drawn, kilobytes(*drawn));
    });
}

}  // namespace sonorix
