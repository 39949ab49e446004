#pragma once

#include "rules/Colours.h"
#include "rules/LayoutTables.h"
#include "widgets/VerdictSign.h"

#include <QColor>
#include <QComboBox>

namespace sonorix {

// A pick-only list: the pupil chooses one of its fixed entries in the open
// list and cannot type. It starts with nothing picked; neither the wheel nor
// a key changes a closed list.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    DropDownList(QWidget* parent, const ListSpec& spec);

    void setBackgroundColour(NamedColour background);
    // The tick or cross at the right end of the field, before the arrow; the entry shown makes room for it.
    void setSign(VerdictSign sign);
    VerdictSign sign() const { return sign_; }
    QRect signPlace() const;

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect field() const;

    QColor background_;
    VerdictSign sign_ = VerdictSign::None;
    bool popupMade_ = false;
};

}  // namespace sonorix
