#pragma once
// The sign that goes with a marked answer's colour: a tick for right, a cross
// for wrong. Lime and red look nearly alike to a pupil with red-green colour
// blindness; the shape does not. Both are drawn as paths, not as font glyphs
// that a machine may lack, dark on a white badge, so they read in greyscale
// and under every common colour-vision deficiency.

#include <QFont>
#include <QRect>
#include <QWidget>

class QLabel;
class QPainter;
class QString;

namespace sonorix {

// RightUnticked: a box rightly left empty. A tick beside it would read as
// "tick this", so its sign of right is a ring.
enum class VerdictSign { None, Right, Wrong, RightUnticked };

// A badge's side in device-independent pixels: it fits inside a 20-pixel
// plate with a pixel or two to spare above and below.
inline constexpr int SignSide = 14;
// Kept clear between a sign and the control's edge, and between the text and the sign.
inline constexpr int SignGap = 3;

// The badge's square at the right end of `area`, centred in its height.
QRect signPlaceAtRight(const QRect& area);

// Where the shape sits inside a badge's square: clear of the badge's rim.
QRectF signShapeBox(const QRectF& place);

// A white round badge with the tick in dark green or the cross in dark red.
void paintVerdictSign(QPainter& painter, const QRect& place, VerdictSign sign);
// The same, from a control's paint event after its own painting.
void paintVerdictSign(QWidget* control, const QRect& place, VerdictSign sign);
// The shape alone, in the same colours, on a place that is white already (an empty check box).
void paintSignShape(QPainter& painter, const QRectF& box, VerdictSign sign);

// A text's font once a sign takes the right end of its area: unchanged where
// the text still fits left of the sign, else narrowed just enough.
QFont fontBesideSign(const QFont& font, const QString& text, int room);

// A label's text while a sign takes its right end: in its own font and place
// where it clears the sign, else moved left or narrowed only as far as it
// must. Paints the text and the sign; the label paints its own frame.
void paintTextBesideSign(QPainter& painter, const QLabel& label, VerdictSign sign);

// A sign on its own, for a control with no room for one inside (the report's counts).
class SignBadge : public QWidget {
    Q_OBJECT
public:
    SignBadge(QWidget* parent, const char* name, QRect place, VerdictSign sign);

    VerdictSign sign() const { return sign_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VerdictSign sign_;
};

}  // namespace sonorix
