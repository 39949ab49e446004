#pragma once
// Colours and fonts in one place, so every window looks alike.

#include "rules/Colours.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include <string_view>

class QWidget;

namespace sonorix {

QString toQString(std::string_view utf8);

QColor colour(NamedColour name);

// A font of the given pixel height in the program's own face, which the
// program carries compiled in (docs/fonts.md).
QFont uiFont(int pixelSize, bool bold = false);
QString faceFamily();
// The face is made known to the toolkit on first use. The program holds that
// back so its menu is on the screen first (holdFace, then registerFace once
// the menu is shown): fonts may name the face in between, but no text may be
// measured or drawn.
void holdFace();
void registerFace();
// A font of the face narrowed to `percent` of the face's own width.
QFont narrowed(QFont font, int percent);

// The face for everything that sets no font of its own (the question box).
void useFaceThroughout();

struct Colours {
    QColor window;
    QColor text;
    QColor base;  // behind the text of lists and grids
};
void setColours(QWidget* widget, const Colours& colours);

// The icon of an SVG resource, one for the whole run: a window system asks
// for several sizes of every new window's icon, and one shared icon renders
// each size once instead of for every window.
QIcon runIcon(const QString& resource);

void setBackground(QWidget* widget, NamedColour name);
void setTextColour(QWidget* widget, NamedColour name);


// Fixed client size, close box only, centred on the primary screen
// with the window manager's frame; it cannot be minimised.
void makeFixedWindow(QWidget* window, int width, int height);
// A window with the system menu and close box only, that comes straight back
// when a window manager minimises it.
void keepOnScreen(QWidget* window);

// The title of a window that has no subject of its own (the main menu, a
// question box): the program's name.
inline constexpr std::string_view ProgramName = "Sonorix";

}  // namespace sonorix
