#pragma once

#include "rules/Geometry.h"

#include <QAbstractButton>

namespace sonorix {

// The small round "▶" that plays what a picture or a row stands for. Tab
// reaches it, Space or Return presses it; screen readers call it "Послушать",
// with what it belongs to as its description.
class ListenButton : public QAbstractButton {
    Q_OBJECT
public:
    ListenButton(QWidget* parent, const QString& description, Place place);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sonorix
