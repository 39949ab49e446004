#pragma once
// The controls the quiz windows are built of. Every one of them takes the
// presses that land on it, so only a press on a window's bare surface
// reaches the window, and every one names itself to assistive technologies.

#include "app/Colours.h"
#include "exercises/Geometry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <string_view>

namespace sonorix {

QString toQString(std::string_view utf8);

// The program's texts were laid out for a narrower face than the sans-serif
// fonts a Linux desktop has; where a text would not fit its box, narrow the
// font just enough (same height, same box) rather than cut the text off.
void condenseToFit(QLabel* label);

enum class Frame { None, Single, Sunken };

struct TextLook {
    int pixelSize = 11;
    bool bold = false;
    NamedColour text = NamedColour::WindowText;
    std::optional<NamedColour> background = std::nullopt;  // none: the window shows through
    Frame frame = Frame::None;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool handCursor = false;
    // Tab reaches it and Space or Return clicks it, and assistive technologies
    // can press it. A mouse click still does not focus it, so nothing shows
    // which one the mouse clicked last.
    bool keyboardClickable = false;
};

// A static text, a label or a plate: a piece of text that reports clicks.
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(QWidget* parent, const char* name, const QString& text, Place place, const TextLook& look);
    // A label that sizes itself to its text.
    StaticText(QWidget* parent, const char* name, const QString& text, Point at, const TextLook& look);

    void setBackgroundColour(NamedColour background);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void apply(const TextLook& look);
};

// A small check mark without a caption (the right-answer marks, link end points).
class Mark : public QCheckBox {
    Q_OBJECT
public:
    Mark(QWidget* parent, const char* name, const QString& accessibleName, Place place);
};

// A push button with its caption's font and colour; Space or Return presses it.
class XPButton : public QPushButton {
    Q_OBJECT
public:
    XPButton(QWidget* parent, const char* name, const QString& text, Place place, int pixelSize, bool bold,
             NamedColour textColour);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The keyboard's way into a slot: it covers the inside of the slot's outline,
// lets every mouse press through to the window, and is clicked with Space or
// Return. It draws nothing but its focus frame.
class SlotKey : public QAbstractButton {
    Q_OBJECT
public:
    SlotKey(QWidget* parent, const QString& objectName, const QString& accessibleName, Outline outline);

    // Where a press by this key lands: the middle of the slot.
    Point pressPoint() const { return pressPoint_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Point pressPoint_;
};

// A picture drawn from an SVG resource at the control's size, sharp at any scale.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const char* name, const QString& resource, const QString& description, Place place);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString resource_;
};

struct LabelSpec;
// A label from a layout table that keeps the place it was given, condensed to fit.
StaticText* fittedLabel(QWidget* parent, const LabelSpec& spec, const TextLook& look);

}  // namespace sonorix
