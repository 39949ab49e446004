#include "shell/Application.h"

#include "shell/Translation.h"
#include "widgets/Look.h"

#include "sound/Player.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

namespace sonorix {

void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("sonorix"));
    QApplication::setDesktopFileName(QStringLiteral("sonorix"));
}

void configureApplication(QApplication& application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installRussianTranslation(application);
    useFaceThroughout();
}

LaunchOptions launchOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption kiosk(QStringLiteral("kiosk"));
    parser.addOption(kiosk);
    parser.parse(arguments);  // an unknown option is no reason not to start the quiz
    return LaunchOptions{.kiosk = parser.isSet(kiosk)};
}

std::unique_ptr<sound::Player> soundFor(const QStringList& arguments)
{
    if (!sound::soundPossible(arguments.contains(QStringLiteral("--no-sound"))))
        return nullptr;
    return std::make_unique<sound::Player>();
}

}  // namespace sonorix
