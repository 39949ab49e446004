#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"
#include "widgets/Look.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    sonorix::nameApplication();
    sonorix::explainDisplayFailures();
    const std::unique_ptr<QApplication> app = sonorix::makeApplication(argc, argv);
    sonorix::displayOpened();
    sonorix::holdFace();
    sonorix::configureApplication(*app);

    sonorix::MainMenu menu;
    menu.offerSound(sonorix::soundFor(QApplication::arguments()));
    if (sonorix::launchOptions(QApplication::arguments()).kiosk)
        menu.enterKiosk();
    menu.show();
    // Mapped now; the face (and fontconfig's start with it) before the first frame.
    sonorix::registerFace();
    return QApplication::exec();
}
