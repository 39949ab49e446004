#pragma once
// "О программе Sonorix": shown modally, so the other windows wait for it.

#include <QDialog>

namespace sonorix {

class TAbout : public QDialog {
    Q_OBJECT
public:
    TAbout();
};

}  // namespace sonorix
