#pragma once
// The results table: each exercise's first accepted result, as it stood
// when the window was opened.

#include "rules/Acceptance.h"

#include <QWidget>

namespace sonorix {

class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(const Results& results);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sonorix
