#pragma once
// "О программе Sonorix": shown modally, so the other windows wait for it.

#include <QDialog>

namespace sonorix {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow();
};

}  // namespace sonorix
