#pragma once

#include <QRadioButton>

namespace sonorix {

// A radio button of a list of choices (the menu's exercises) that shows the
// quiz's focus ring round its row while it has the keyboard.
class RadioItem : public QRadioButton {
    Q_OBJECT
public:
    RadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sonorix
