#pragma once
// The last resort for a text that would not fit its box even in the
// program's face: the font is narrowed just enough (same height, same box)
// rather than the text cut off.

#include <QFont>

class QLabel;
class QString;

namespace sonorix {

// `font` narrowed just enough for `text` to take no more than `room`
// pixels, but never below `narrowest` percent of the face's own width;
// unchanged where it fits.
QFont narrowedToFit(QFont font, const QString& text, qreal room, int narrowest = 50);

// A label's own font narrowed to fit its contents (a framed plate keeps a
// pixel clear of its frame on each side).
void condenseToFit(QLabel* label);

}  // namespace sonorix
