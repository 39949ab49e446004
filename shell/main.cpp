#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    sonorix::nameApplication();
    sonorix::explainDisplayFailures();
    QApplication app(argc, argv);
    sonorix::displayOpened();
    sonorix::configureApplication(app);

    sonorix::MainMenu menu;
    menu.offerSound(sonorix::soundFor(QApplication::arguments()));
    if (sonorix::launchOptions(QApplication::arguments()).kiosk)
        menu.enterKiosk();
    menu.show();
    return app.exec();
}
