#include "shell/Application.h"
#include "shell/ClassTableWindow.h"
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

    const QStringList arguments = QApplication::arguments();
    const sonorix::LaunchOptions options = sonorix::launchOptions(arguments);
    if (!options.classDir.isEmpty()) {
        sonorix::ClassTableWindow table(options.classDir);
        table.show();
        sonorix::registerFace();
        return QApplication::exec();
    }
    const std::unique_ptr<sonorix::MainMenu> menu =
        sonorix::MainMenu::forStart(sonorix::soundFor(arguments), options.kiosk);
    // Exercise windows are made only on "СТАРТ": the choice is in before the first.
    menu->setCompactLayouts(sonorix::screenNeedsCompactLayouts());
    if (!options.resultsDir.isEmpty())
        menu->keepResultsIn(options.resultsDir);
    // Shown; the face (and fontconfig's start with it) before the first frame.
    sonorix::registerFace();
    return QApplication::exec();
}
