#pragma once
// The program's face, compiled in (docs/fonts.md), and the fonts made of it.

#include <QFont>
#include <QString>

namespace sonorix {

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

}  // namespace sonorix
