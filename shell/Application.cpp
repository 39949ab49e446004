#include "shell/Application.h"

#include "shell/Translation.h"
#include "exercises/Exercises.h"
#include "rules/ScreenFit.h"
#include "widgets/Look.h"

#include "sound/Player.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>

#include <vector>

namespace sonorix {

void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("sonorix"));
    QApplication::setDesktopFileName(QStringLiteral("sonorix"));
}

double shrinkingScaleFactor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    // The screen's scale already holds the desktop's and any QT_SCALE_FACTOR
    // set outside; the one chosen here replaces the product of the two.
    const double desktop = screen->devicePixelRatio();
    const QRect area = screen->availableGeometry();
    const RunScale run = runScale(largestExerciseWindow(), area.width() * desktop, area.height() * desktop, desktop);
    setCompactLayouts(run.compact);
    const double scale = run.scale;
    if (scale >= desktop)
        return 0;
    bool set = false;
    double outside = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    if (!set || outside <= 0)
        outside = 1;
    return outside * scale / desktop;
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    // The application takes the toolkit's own options out of argv; a second
    // one is given the command line as it came.
    static std::vector<char*> asGiven(argv, argv + argc + 1);
    const int given = argc;
    auto application = std::make_unique<QApplication>(argc, argv);
    const double factor = shrinkingScaleFactor();
    if (factor <= 0)
        return application;
    // Qt takes its scale from the environment when the application is made,
    // for every screen, text and picture alike: the only way to one scale
    // for the whole run that keeps text and pictures drawn at device pixels.
    application.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    argc = given;
    return std::make_unique<QApplication>(argc, asGiven.data());
}

void configureApplication(QApplication& application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/sonorix.svg")));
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
