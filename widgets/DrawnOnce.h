#pragma once
// Drawing a static control once a run: the same plate, caption or button in
// every window that shows it is shaped and painted once, then only copied.

#include <QColor>
#include <QString>

#include <functional>

class QFont;
class QImage;
class QWidget;

namespace sonorix {

// Everything that decides a control's look, packed into a string cheaply
// (numbers go in as they are, not spelled out), to find its drawn image by.
class LookKey {
public:
    LookKey();

    LookKey& operator<<(int number);
    LookKey& operator<<(bool flag) { return *this << int(flag); }
    LookKey& operator<<(QColor colour) { return *this << int(colour.rgba()); }
    LookKey& operator<<(const QFont& font);
    LookKey& operator<<(const QString& text);

    const QString& text() const { return key_; }

private:
    friend class DrawnOnce;  // which starts every key with the control's class
    QString key_;
};

// Owned by a control and asked first in its paintEvent. The first paint of a
// look is the control's own; once that frame is out, the control is painted
// again into an image kept under its key, and every later paint of a control
// with the same look, in this window or another, copies that image. A control
// the window shows through is kept with the pixels it stood on (or the one
// colour they all had), copied only onto the very same pixels, and kept only
// from the second time it is seen on them.
class DrawnOnce {
public:
    // Adds to the key what decides the control's look beyond its size and
    // scale (which the key has already); false when this look is not to be
    // copied (it changes too often to be worth keeping, say).
    using Describe = std::function<bool(LookKey& key)>;

    DrawnOnce(QWidget* control, Describe describe);

    // True when the control has been painted from its drawn image and its
    // paintEvent has nothing left to do.
    bool paint();

private:
    bool keyOf(LookKey& key) const;
    void drawLater(const QString& key, const QImage& backdrop);

    QWidget* control_;
    Describe describe_;
    bool drawing_ = false;  // painting into the image to keep
    bool pending_ = false;
};

}  // namespace sonorix
