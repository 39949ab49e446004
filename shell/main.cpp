#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"
#include "widgets/Look.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // X11 and Wayland name their display in the environment.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
    return true;  // Windows and macOS always have their desktop
#endif
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fputs("sonorix: no graphical display found; start it from a desktop session, "
                   "or on a machine without one run: xvfb-run -a sonorix\n",
                   stderr);
        return 1;
    }
    sonorix::nameApplication();
    QApplication app(argc, argv);
    sonorix::holdFace();
    sonorix::configureApplication(app);

    sonorix::MainMenu menu;
    menu.offerSound(sonorix::soundFor(QApplication::arguments()));
    if (sonorix::launchOptions(QApplication::arguments()).kiosk)
        menu.enterKiosk();
    menu.show();
    // Mapped now; the face (and fontconfig's start with it) before the first frame.
    sonorix::registerFace();
    return app.exec();
}
