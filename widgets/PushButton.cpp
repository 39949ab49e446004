#include "widgets/PushButton.h"

#include "widgets/Face.h"
#include "widgets/Focus.h"
#include "widgets/Palette.h"

#include <QKeyEvent>

namespace sonorix {

PushButton::PushButton(QWidget* parent, const char* name, const QString& text, Place place, int pixelSize, bool bold,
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

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // A key held down presses once: its repeats would press again, and the
    // next window's button that the keyboard moves to with them.
    if (isHeldPressKey(event) || isChordOnPressKey(event)) {
        event->accept();
        return;
    }
    // Space is the toolkit's own; Return and Enter press any button here, not only a dialog's default.
    if (isPressKey(event) && event->key() != Qt::Key_Space)
        click();
    else
        QPushButton::keyPressEvent(event);
}

void PushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // Inside the style's rounded frame; the style's own faint focus line stays under it.
    if (hasFocus())
        paintFocusFrame(this, 2);
}

}  // namespace sonorix
