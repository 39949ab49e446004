#include "widgets/TextLabel.h"

#include "rules/LayoutTables.h"
#include "widgets/Face.h"
#include "widgets/Focus.h"
#include "widgets/Palette.h"
#include "widgets/Picture.h"
#include "widgets/PixelLines.h"
#include "widgets/TextFitting.h"
#include "widgets/Utf8.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionFrame>

namespace sonorix {

namespace {

// A static text reads as its text; one that the keyboard can click also
// offers assistive technologies the same press.
class TextAccessible : public QAccessibleWidget {
public:
    explicit TextAccessible(TextLabel* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        if (kind == QAccessible::Description && label()->isChosen()) {
            // Beside what "Показать ошибки" says of it, if anything.
            const QString verdict = QAccessibleWidget::text(kind);
            const QString chosen = QString::fromUtf8(ChosenWord);
            return verdict.isEmpty() ? chosen : verdict + QStringLiteral(", ") + chosen;
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->isChosen())
            state.selectable = state.selected = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (!clickable())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && clickable())
            emit static_cast<TextLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool clickable() const { return widget()->focusPolicy() & Qt::TabFocus; }
    const TextLabel* label() const { return static_cast<const TextLabel*>(widget()); }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        // Read out as an image, not as an empty panel.
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(TextLabel::staticMetaObject.className()))
        return new TextAccessible(static_cast<TextLabel*>(object));
    // The quiz's own windows are plain widgets: announced as windows, not as fillers.
    if (widget->isWindow() && className.startsWith(QLatin1String("sonorix::")) &&
        className == QLatin1String(widget->metaObject()->className()) && !qobject_cast<QDialog*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;  // the toolkit's own
}

// Installed before any window exists, so no control is ever described by the toolkit's default.
[[maybe_unused]] const bool accessibleFactoryInstalled = (QAccessible::installFactory(accessibleFor), true);

// The application's style, but a label's one-pixel frame, plain or sunken, is
// filled on whole device pixels: the style's pen loses a side or doubles one
// at a scale such as 1.3.
class FramesOnPixels : public QProxyStyle {
public:
    FramesOnPixels() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element == CE_ShapedFrame && frame && frame->lineWidth == 1 && frame->midLineWidth == 0) {
            const QPalette& colours = frame->palette;
            const bool plain = !(frame->state & (State_Sunken | State_Raised));
            if (frame->frameShape == QFrame::Box && plain) {
                frameOnPixels(*painter, frame->rect, colours.windowText().color(), colours.windowText().color());
                return;
            }
            if (frame->frameShape == QFrame::Panel && (frame->state & State_Sunken)) {
                frameOnPixels(*painter, frame->rect, colours.dark().color(), colours.light().color());
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// One for every framed label of the run, gone with the application.
QStyle* framesOnPixels()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new FramesOnPixels;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

TextLabel::TextLabel(QWidget* parent, const char* name, const QString& text, Place place, const TextLook& look)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    apply(text, look);
    setGeometry(place.left, place.top, place.width, place.height);
}

TextLabel::TextLabel(QWidget* parent, const char* name, const QString& text, Point at, const TextLook& look)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    apply(text, look);
    adjustSize();
    move(at.x, at.y);
}

void TextLabel::apply(const QString& text, const TextLook& look)
{
    // The format before the text: set after it, it would lay the text out again.
    setTextFormat(Qt::PlainText);
    setText(text);
    if (look.frame != Frame::None)
        setStyle(framesOnPixels());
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
    setAccessibleName(text);
}

void TextLabel::setBackgroundColour(NamedColour background) { setBackground(this, background); }

void TextLabel::setSign(VerdictSign sign)
{
    if (sign == sign_)
        return;
    sign_ = sign;
    update();
}

void TextLabel::setChosen(bool chosen)
{
    if (chosen == chosen_)
        return;
    chosen_ = chosen;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent selected(this, changed);
    QAccessible::updateAccessibility(&selected);
}

// QLabel gives a label that takes focus a rich-text document, made when it
// is polished and again when it gets focus, and then draws its text through
// it. A plate's text is plain and never selectable: it is drawn as any other
// label's, and the window does not build a document for each of its plates.
bool TextLabel::event(QEvent* event)
{
    if (event->type() != QEvent::Polish || focusPolicy() == Qt::NoFocus)
        return QLabel::event(event);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool handled = QLabel::event(event);
    setFocusPolicy(policy);
    return handled;
}

void TextLabel::focusInEvent(QFocusEvent* event) { QFrame::focusInEvent(event); }

void TextLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TextLabel::keyPressEvent(QKeyEvent* event)
{
    if (focusPolicy() != Qt::NoFocus && isPressKey(event))
        emit clicked();
    else
        QLabel::keyPressEvent(event);
}

void TextLabel::paintEvent(QPaintEvent* event)
{
    if (sign_ == VerdictSign::None) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        drawFrame(&painter);
        paintTextBesideSign(painter, *this, sign_);
    }
    if (hasFocus())
        paintFocusFrame(this);
}

TextLabel* fittedLabel(QWidget* parent, const LabelSpec& spec, const TextLook& look)
{
    auto* label = new TextLabel(parent, spec.control, toQString(spec.text), spec.place, look);
    if (!spec.spoken.empty())
        label->setAccessibleName(toQString(spec.spoken));
    condenseToFit(label);
    return label;
}

}  // namespace sonorix
