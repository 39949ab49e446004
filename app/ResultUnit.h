#pragma once
// The results table: each exercise's first accepted result, as it stood
// when the window was opened.

#include "app/Acceptance.h"

#include <QWidget>

namespace sonorix {

class TResultForm : public QWidget {
    Q_OBJECT
public:
    explicit TResultForm(const Results& results);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sonorix
