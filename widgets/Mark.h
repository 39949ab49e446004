#pragma once

#include "rules/Geometry.h"
#include "widgets/VerdictSign.h"

#include <QCheckBox>

namespace sonorix {

// A small check mark without a caption (the right-answer marks, link end points).
class Mark : public QCheckBox {
    Q_OBJECT
public:
    Mark(QWidget* parent, const char* name, const QString& accessibleName, Place place);

    // A mark's tick is its own sign of right; the cross of wrong is drawn into its box.
    void setSign(VerdictSign sign);
    VerdictSign sign() const { return sign_; }
    // Where the cross goes: a square in the middle of the box's white.
    QRectF crossBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VerdictSign sign_ = VerdictSign::None;
};

}  // namespace sonorix
