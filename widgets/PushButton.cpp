#include "widgets/PushButton.h"

#include "widgets/Focus.h"
#include "widgets/Look.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

namespace sonorix {

PushButton::PushButton(QWidget* parent, const char* name, const QString& text, Place place, int pixelSize, bool bold,
                   NamedColour textColour)
    : QPushButton(text, parent), drawnOnce_(this, [this](LookKey& key) { return describeLook(key); })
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
    // Space is the toolkit's own; Return and Enter press any button here, not only a dialog's default.
    if (isPressKey(event) && event->key() != Qt::Key_Space)
        click();
    else
        QPushButton::keyPressEvent(event);
}

// The same buttons stand in every window ("ПРИНЯТЬ", "ВЕРНУТЬСЯ В МЕНЮ"), so
// each look of one, hovered too, is drawn once a run and then copied. Its rounded corners show what is behind it, which a copy holds
// only where that is the plain colour the button was given as its window
// colour; a focused button's translucent frame is drawn each time, as a copy
// would blend it apart at some scales.
bool PushButton::describeLook(LookKey& key) const
{
    const QWidget* behind = parentWidget();
    const QColor window = palette().color(QPalette::Window);
    if (hasFocus() || !icon().isNull() || menu() || behind == nullptr || !behind->autoFillBackground() ||
        behind->palette().brush(behind->backgroundRole()).style() != Qt::SolidPattern ||
        behind->palette().color(behind->backgroundRole()) != window)
        return false;
    QStyleOptionButton option;
    initStyleOption(&option);
    key << int(option.state) << int(option.features) << font() << text();
    const QPalette& colours = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::ButtonText, QPalette::Light,
                                     QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
                                     QPalette::Highlight})
        key << colours.color(role);
    return true;
}

void PushButton::paintEvent(QPaintEvent* event)
{
    if (!drawnOnce_.paint())
        QPushButton::paintEvent(event);
}

}  // namespace sonorix
