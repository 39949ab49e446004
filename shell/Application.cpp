/*
 * Carries the program from its command line to a configured application object.
 * explainDisplayFailures and displayOpened belong around the making of the application: the first
 * diverts Qt's messages into a shared static store, the second restores the former handler and
 * passes the stored messages on. makeApplication may build the application twice, because the
 * scale can only be worked out from a screen and only be set before the application exists.
 * readCommandLine prints nothing and ends nothing itself; it returns what should happen.
 */
#include "shell/Application.h"

#include "exercises/Exercises.h"
#include "rules/ScreenFit.h"
#include "shell/ResultsFolder.h"
#include "shell/Translation.h"
#include "sound/Player.h"
#include "widgets/Face.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace sonorix {

namespace {

// An unset variable and an empty one both come back as an empty string; a std::string may not be
// made from the null that getenv gives for the first.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A message Qt gave while it opened the display.
struct HeldMessage {
    // Texts are copied, because the pointers in Qt's message context need not outlive the
    // handler's call.
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

struct Opening {
    std::mutex guard;  // Qt may speak from its event reader thread once connected
    std::vector<HeldMessage> held;
    // The handler to put back; where it is null, displayOpened uses qt_message_output.
    QtMessageHandler previous = nullptr;
};

Opening& opening()
{
    // A message handler is a plain function with no room for state of its own, so it reaches the
    // store through this static, built on first use.
    static Opening state;
    return state;
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt gives up on the display here and would abort with its plugin
        // message; the program ends instead with its own word. Nothing is
        // running yet that needs an orderly end.
        std::fputs(displayFailureMessage().c_str(), stderr);
        std::_Exit(1);
    }
    Opening& state = opening();
    const std::lock_guard lock(state.guard);
    // Qt leaves the context's pointers null in builds without message context, hence the empty
    // strings in their place.
    state.held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                          context.category ? context.category : "", context.line, text});
}

}  // namespace

void nameApplication()
{
    // These setters are static and work before an application object exists.
    QApplication::setApplicationName(QStringLiteral("sonorix"));
    QApplication::setApplicationVersion(QStringLiteral(SONORIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("sonorix"));
}

// The value QT_SCALE_FACTOR needs for the run to shrink to the chosen scale, or 0 when nothing has
// to change. It needs a live application, since the screen is asked for its size and ratio.
double shrinkingScaleFactor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    // The screen's scale already holds the desktop's and any QT_SCALE_FACTOR
    // set outside; the one chosen here replaces the product of the two.
    const double desktop = screen->devicePixelRatio();
    const QRect area = screen->availableGeometry();
    // Qt gives the area in logical pixels, while runScale takes device pixels: 1280 × 720 at a
    // ratio of 1.5 is 1920 × 1080.
    const RunScale run = runScale(largestExerciseWindow(), area.width() * desktop, area.height() * desktop, desktop);
    const double scale = run.scale;
    if (scale >= desktop)
        return 0;
    bool set = false;
    // An unset variable and one that is not a number both leave `set` false and count as a factor
    // of 1.
    double outside = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    if (!set || outside <= 0)
        outside = 1;
    // The ratio already contains the outside factor, so that factor is scaled by the change
    // wanted. With a ratio of 2, a target of 1.5 and nothing set outside, 1 × 1.5 / 2 = 0.75, and
    // 2 × 0.75 gives 1.5. With 2 set outside the result is 1.5, which replaces the 2.
    return outside * scale / desktop;
}

// Asks about the ratio in force now, so after makeApplication it judges the scale already shrunk.
// At a ratio of 1, a largest window that would need 0.9 makes this true, because runScale does not
// go below 1 there.
bool screenNeedsCompactLayouts()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const double scale = screen->devicePixelRatio();
    const QRect area = screen->availableGeometry();
    return runScale(largestExerciseWindow(), area.width() * scale, area.height() * scale, scale).compact;
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    // The application takes the toolkit's own options out of argv; a second
    // one is given the command line as it came.
    static std::vector<char*> asGiven(argv, argv + argc + 1);
    // QApplication takes argc by reference and lowers it as it removes its own options, so the
    // first count is kept to match the copied pointers. The copy includes the null that closes
    // argv, and it is static because the second application goes on using it.
    const int given = argc;
    auto application = std::make_unique<QApplication>(argc, argv);
    const double factor = shrinkingScaleFactor();
    if (factor <= 0)
        return application;
    // Qt takes its scale from the environment when the application is made,
    // for every screen, text and picture alike: the only way to one scale
    // for the whole run that keeps text and pictures drawn at device pixels.
    application.reset();
    // Must come after the first application is gone, as Qt allows one at a time, and before the
    // second is made, which reads it.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    argc = given;
    return std::make_unique<QApplication>(argc, asGiven.data());
}

// Names each display setting that was present, so the reader sees what was tried. With both
// displays set the text runs: cannot open the display "…" nor the Wayland display "…". A platform
// is added to the end, or follows "cannot open a display" when it stands alone.
std::string displayFailureMessage()
{
    const std::string display = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const std::string platform = environment("QT_QPA_PLATFORM");
    std::string what;
    if (!display.empty())
        what = "cannot open the display \"" + display + "\"";
    if (!wayland.empty())
        what += (what.empty() ? "cannot open the Wayland display \"" : " nor the Wayland display \"") + wayland + "\"";
    if (!platform.empty())
        what +=
            (what.empty() ? "cannot open a display" : "") + std::string(" through the platform \"") + platform + "\"";
    if (what.empty())
        what = "no graphical display found";
    return "sonorix: " + what +
           "; start it from a desktop session, or on a machine without one run: xvfb-run -a sonorix\n";
}

// Has to run before the application is made, or messages from opening the display go straight to
// the former handler.
void explainDisplayFailures() { opening().previous = qInstallMessageHandler(holdWhileOpening); }

void displayOpened()
{
    Opening& state = opening();
    // The former handler returns first, so nothing more is added to the store once it has been
    // emptied.
    qInstallMessageHandler(state.previous);
    std::vector<HeldMessage> held;
    {
        // The lock covers only the swap. The messages are passed on outside it, so a handler that
        // takes its time, or logs something itself, does not hold up another thread.
        const std::lock_guard lock(state.guard);
        held.swap(state.held);
    }
    for (const HeldMessage& message : held) {
        // The context only points into the held strings, which stay alive for the whole loop.
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        if (state.previous)
            state.previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

void configureApplication(QApplication& application)
{
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installRussianTranslation(application);
    useFaceThroughout();
}

// Checks run in a fixed order, and the first that applies decides: a parse error, a stray
// argument, help, version, then the options of a normal run. So "-h -v" gives the help, and an
// unknown option is refused even beside "--help".
CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sonorix: итоговая контрольная работа по музыке, 8 класс."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку и выйти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию программы и выйти."));
    const QCommandLineOption kiosk(
        QStringLiteral("kiosk"), QStringLiteral("Режим экзамена: меню на весь экран, выход только с подтверждением."));
    const QCommandLineOption noSound(QStringLiteral("no-sound"),
                                     QStringLiteral("Без звука: кнопки «▶» не показываются."));
    const QCommandLineOption resultsDir(QStringLiteral("results-dir"),
                                        QStringLiteral("Сохранять результаты каждого запуска в папке DIR."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption classDir(QStringLiteral("class"),
                                      QStringLiteral("Показать сводную таблицу класса из папки результатов DIR."),
                                      QStringLiteral("DIR"));
    // The help lists the options in the order they are added here.
    for (const QCommandLineOption& option : {help, version, kiosk, noSound, resultsDir, classDir})
        parser.addOption(option);

    CommandLine line;
    // parse() only reports failure, where process() would print a message and exit by itself.
    if (!parser.parse(arguments)) {
        line.ends = CommandLine::Ends::Refused;
        const QStringList unknown = parser.unknownOptionNames();
        // Names come without dashes, so they are put back by length: "x" is shown as "-x", "foo"
        // as "--foo".
        const QString what =
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("unknown option %1%2")
                      .arg(unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.front());
        line.message = QStringLiteral("sonorix: %1 (sonorix --help lists the options)").arg(what);
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.ends = CommandLine::Ends::Refused;
        line.message = QStringLiteral("sonorix: unexpected argument \"%1\" (sonorix --help lists the options)")
                           .arg(parser.positionalArguments().front());
        return line;
    }
    if (parser.isSet(help)) {
        line.ends = CommandLine::Ends::Help;
        // Read before the toolkit (and its Russian texts) is there: its two words are said here.
        QString text = parser.helpText();
        // Swaps the whole first line, the usage line, up to its line break.
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Запуск: sonorix [параметры]"));
        line.message = text.replace(QStringLiteral("Options:"), QStringLiteral("Параметры:"));
        return line;
    }
    if (parser.isSet(version)) {
        line.ends = CommandLine::Ends::Version;
        line.message = QStringLiteral("Sonorix " SONORIX_VERSION "\n");
        return line;
    }
    line.options.kiosk = parser.isSet(kiosk);
    line.options.noSound = parser.isSet(noSound);
    line.options.classDir = parser.value(classDir);
    // The command line wins over the configuration file, which is read only when the option is
    // absent. An option given with an empty value still counts as given.
    line.options.resultsDir =
        parser.isSet(resultsDir) ? parser.value(resultsDir) : resultsDirFromConfig(systemConfigPath());
    return line;
}

// Drops the verdict and the message. For a refused line, help or version the options are still as
// they were first set, since readCommandLine fills them last.
LaunchOptions launchOptions(const QStringList& arguments) { return readCommandLine(arguments).options; }

// The caller owns the player, and has to take null as a run without sound. The option is looked
// for as exact text among the arguments, without the parser.
std::unique_ptr<sound::Player> soundFor(const QStringList& arguments)
{
    if (!sound::soundPossible(arguments.contains(QStringLiteral("--no-sound"))))
        return nullptr;
    return std::make_unique<sound::Player>();
}

}  // namespace sonorix
