#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    sonorix::nameApplication();
    sonorix::explainDisplayFailures();
    const std::unique_ptr<QApplication> app = sonorix::makeApplication(argc, argv);
    sonorix::displayOpened();
    sonorix::configureApplication(*app);

    sonorix::MainMenu menu;
    menu.offerSound(sonorix::soundFor(QApplication::arguments()));
    if (sonorix::launchOptions(QApplication::arguments()).kiosk)
        menu.enterKiosk();
    menu.show();
    return QApplication::exec();
}
