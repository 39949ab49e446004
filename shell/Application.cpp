#include "shell/Application.h"

#include "shell/Translation.h"

#include "sound/Player.h"

#include <QApplication>
#include <QIcon>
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/sonorix.svg")));
    installRussianTranslation(application);
}

std::unique_ptr<sound::Player> soundFor(const QStringList& arguments)
{
    if (!sound::soundPossible(arguments.contains(QStringLiteral("--no-sound"))))
        return nullptr;
    return std::make_unique<sound::Player>();
}

}  // namespace sonorix
