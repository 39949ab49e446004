#pragma once

#include "rules/Colours.h"
#include "rules/LayoutTables.h"

#include <QColor>
#include <QComboBox>

namespace sonorix {

// A pick-only list: the pupil chooses one of its fixed entries and cannot
// type. It starts with nothing picked.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    DropDownList(QWidget* parent, const ListSpec& spec);

    void setBackgroundColour(NamedColour background);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor background_;
    bool popupMade_ = false;
};

}  // namespace sonorix
