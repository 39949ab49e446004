#include "shell/Application.h"
#include "shell/ClassTableWindow.h"
#include "shell/MainMenu.h"
#include "sound/Player.h"
#include "widgets/Face.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// --help, --version or a command line refused: told, and the status to end with.
std::optional<int> endsAt(const sonorix::CommandLine& line)
{
    using Ends = sonorix::CommandLine::Ends;
    if (line.ends == Ends::No)
        return std::nullopt;
    std::FILE* to = line.ends == Ends::Refused ? stderr : stdout;
    std::fputs(line.message.toLocal8Bit().constData(), to);
    if (!line.message.endsWith(QLatin1Char('\n')))
        std::fputc('\n', to);
    return line.ends == Ends::Refused ? 2 : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    sonorix::nameApplication();
    // Help and the version need no display. The toolkit's own options are
    // known only once it has taken them out, so what else is refused waits.
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    if (const sonorix::CommandLine early = sonorix::readCommandLine(given);
        early.ends == sonorix::CommandLine::Ends::Help || early.ends == sonorix::CommandLine::Ends::Version)
        return *endsAt(early);
    sonorix::explainDisplayFailures();
    const std::unique_ptr<QApplication> app = sonorix::makeApplication(argc, argv);
    sonorix::displayOpened();

    const QStringList arguments = QApplication::arguments();
    const sonorix::CommandLine line = sonorix::readCommandLine(arguments);
    if (const std::optional<int> status = endsAt(line))
        return *status;
    const sonorix::LaunchOptions& options = line.options;
    sonorix::holdFace();
    sonorix::configureApplication(*app);
    if (!options.classDir.isEmpty()) {
        sonorix::ClassTableWindow table(options.classDir);
        table.show();
        sonorix::registerFace();
        return QApplication::exec();
    }
    const std::unique_ptr<sonorix::MainMenu> menu =
        sonorix::MainMenu::forStart(sonorix::soundFor(arguments), options.kiosk);
    // Exercise windows are made only on "СТАРТ": the choice is in before the first.
    menu->run().setCompactLayouts(sonorix::screenNeedsCompactLayouts());
    if (!options.resultsDir.isEmpty())
        menu->run().keepResultsIn(options.resultsDir);
    // Shown; the face (and fontconfig's start with it) before the first frame.
    sonorix::registerFace();
    return QApplication::exec();
}
