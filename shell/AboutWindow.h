#pragma once
// "О программе Sonorix": shown modally, so the other windows wait for it.

#include <QDialog>

#include <string_view>

namespace sonorix {

// The author and the school About names, as the program was built with them.
struct Credits {
    std::string_view author;
    std::string_view school;
};
Credits builtCredits();

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow();
};

}  // namespace sonorix
