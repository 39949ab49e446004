#pragma once

#include "rules/Geometry.h"
#include "widgets/VerdictSign.h"

#include <QCheckBox>

namespace sonorix {

// A right-answer mark's side: the badge, a rim of the verdict's colour two
// pixels wide round it, and a pixel of frame.
inline constexpr int MarkSide = SignSide + 6;

// A small check mark without a caption (the right-answer marks, link end points).
// While it shows a verdict it looks as every other marked answer does: lime
// with a tick on a white badge when ticked, red with a cross when not.
class Mark : public QCheckBox {
    Q_OBJECT
public:
    Mark(QWidget* parent, const char* name, const QString& accessibleName, Place place);

    // Right or wrong as the verdict's colour and badge; None, a plain check box.
    void setSign(VerdictSign sign);
    VerdictSign sign() const { return sign_; }
    // The badge's square, in the middle of the mark.
    QRect signPlace() const;
    // Where the tick or the cross is drawn inside the badge.
    QRectF crossBox() const;

protected:
    bool hitButton(const QPoint& at) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    VerdictSign sign_ = VerdictSign::None;
};

}  // namespace sonorix
