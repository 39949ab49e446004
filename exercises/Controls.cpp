#include "exercises/Controls.h"

#include "app/Look.h"
#include "exercises/LayoutTables.h"

#include <QFontMetrics>
#include <QAccessibleWidget>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace sonorix {

// The length is passed along because a string_view need not end in a null byte.
QString toQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

StaticText* fittedLabel(QWidget* parent, const LabelSpec& spec, const TextLook& look)
{
    auto* label = new StaticText(parent, spec.control, toQString(spec.text), spec.place, look);
    condenseToFit(label);
    return label;
}

// Narrows the font until the text fits one line. With 80 pixels of room and 100 needed, the first
// stretch is 80, then 78, 76 and so on while the text is still too wide. Steps stop at about 50,
// so a very long text can still overflow. The font and size must be set beforehand, since both are
// measured here.
void condenseToFit(QLabel* label)
{
    // A framed, centred plate keeps a pixel clear of its frame on each side.
    const int spare = label->frameWidth() > 0 ? 2 : 0;
    const int room = label->contentsRect().width() - spare;
    QFont font = label->font();
    const qreal needed = QFontMetricsF(font).horizontalAdvance(label->text());
    // Text that fits keeps its font untouched; a label with no room is left alone too, as no
    // stretch could help it.
    if (needed <= room || room <= 0)
        return;
    // Widths scale almost linearly with the stretch, so the first guess is
    // nearly right; each further try loads another face, so tries are few.
    int stretch = std::max(50, int(100 * room / needed));
    font.setStretch(stretch);
    while (stretch > 50 && QFontMetricsF(font).horizontalAdvance(label->text()) > room)
        font.setStretch(stretch -= 2);
    label->setFont(font);
}

namespace {

// Auto-repeat is refused so that holding a key down gives one press, not a stream of them.
bool isPressKey(const QKeyEvent* event)
{
    return !event->isAutoRepeat() &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

// The classic dotted focus frame, a little inside the control's edge.
void paintFocusFrame(QWidget* widget)
{
    QPainter painter(widget);
    QPen pen(colour(NamedColour::WindowText), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // drawRect reaches one pixel past the rectangle's width and height, hence 3 on the far sides
    // against 2 on the near ones: in a control 20 wide the frame runs from x 2 to 17, two pixels
    // clear on both sides.
    painter.drawRect(widget->rect().adjusted(2, 2, -3, -3));
}

// A static text reads as its text; one that the keyboard can click also
// offers assistive technologies the same press.
class TextAccessible : public QAccessibleWidget {
public:
    explicit TextAccessible(StaticText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        if (!clickable())
            return QAccessibleWidget::actionNames();
        // The press goes first in the list, ahead of whatever the base class offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && clickable())
            emit static_cast<StaticText*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // Tab focus is what apply() grants to keyboard-clickable labels, so it doubles as the mark of
    // one.
    bool clickable() const { return widget()->focusPolicy() & Qt::TabFocus; }
};

// Qt asks with the object's own class name first, then with its base classes' names, until a
// factory answers. Subclasses of Picture and StaticText are therefore caught too, while the window
// test insists on the object's own class.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        // Read out as an image, not as an empty panel.
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(StaticText::staticMetaObject.className()))
        return new TextAccessible(static_cast<StaticText*>(object));
    // The quiz's own windows are plain widgets: announced as windows, not as fillers.
    if (widget->isWindow() && className.startsWith(QLatin1String("sonorix::")) &&
        className == QLatin1String(widget->metaObject()->className()) && !qobject_cast<QDialog*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;  // the toolkit's own
}

// Installed before any window exists, so no control is ever described by the toolkit's default.
[[maybe_unused]] const bool accessibleFactoryInstalled = (QAccessible::installFactory(accessibleFor), true);

}  // namespace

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
    // The size comes from the text, so this has to follow apply(), which sets the font and frame
    // it depends on.
    adjustSize();
    move(at.x, at.y);
}

void StaticText::apply(const TextLook& look)
{
    // Without this QLabel would guess the format, and text that looks like markup would be
    // rendered as such.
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
    if (look.keyboardClickable)
        setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text());
}

void StaticText::setBackgroundColour(NamedColour background) { setBackground(this, background); }

// Accepting the press keeps it from the parent and makes this label receive the matching release,
// where the click is decided.
void StaticText::mousePressEvent(QMouseEvent* event) { event->accept(); }

void StaticText::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Releasing outside the label cancels the click, as with an ordinary button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void StaticText::keyPressEvent(QKeyEvent* event)
{
    if (focusPolicy() != Qt::NoFocus && isPressKey(event))
        emit clicked();
    else
        QLabel::keyPressEvent(event);
}

void StaticText::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        paintFocusFrame(this);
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
    // Inside a dialog a push button is otherwise auto-default and could take Enter meant for
    // another control; keyPressEvent handles Enter for the focused button instead.
    setAutoDefault(false);
    setGeometry(place.left, place.top, place.width, place.height);
}

void XPButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the toolkit's own; Return and Enter press any button here, not only a dialog's default.
    if (isPressKey(event) && event->key() != Qt::Key_Space)
        click();
    else
        QPushButton::keyPressEvent(event);
}

SlotKey::SlotKey(QWidget* parent, const QString& objectName, const QString& accessibleName, Outline outline)
    : QAbstractButton(parent),
      pressPoint_{(outline.left + outline.right) / 2, (outline.top + outline.bottom) / 2}
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::TabFocus);
    // Mouse presses pass through to whatever lies beneath; this control serves the keyboard and
    // assistive tools.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The inside of the outline: what a mouse press must hit too.
    setGeometry(outline.left + 1, outline.top + 1, outline.right - outline.left - 1, outline.bottom - outline.top - 1);
}

void SlotKey::keyPressEvent(QKeyEvent* event)
{
    // Space goes to the base class, which clicks when the key is released; Return and Enter click
    // at once.
    if (isPressKey(event) && event->key() != Qt::Key_Space)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

// Nothing is drawn without focus, so the slot underneath stays visible.
void SlotKey::paintEvent(QPaintEvent*)
{
    if (hasFocus())
        paintFocusFrame(this);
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
    // Rendering is done in device pixels to stay sharp on scaled screens: 40 by 30 at a ratio of
    // 1.5 becomes 60 by 45.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const QString key = resource_ + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height());
    auto found = rendered.find(key);
    if (found == rendered.end()) {
        QPixmap pixmap(pixels);
        // A new pixmap holds undefined pixels. If the SVG fails to load, this clear pixmap is
        // cached as it is and loading is not tried again for that key.
        pixmap.fill(Qt::transparent);
        QSvgRenderer renderer(resource_);
        if (renderer.isValid()) {
            // The inner block ends the painter before the pixmap is given its ratio and copied
            // into the cache.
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
