#pragma once
// How the program sets up the toolkit around the main menu. Kept apart from
// main() so the benchmarks start the program exactly as a pupil does.

#include <QStringList>

#include <memory>
#include <string>

class QApplication;

namespace sonorix {

// Before the application object exists: the names the desktop knows it by.
void nameApplication();

// The application object, drawing the whole run at one scale: the desktop's,
// or, where the largest exercise window would not fit the primary screen at
// it, the largest smaller scale at which it does, never below 1, with the
// compact layouts below that (rules/ScreenFit.h). Made
// before anything else of the toolkit is used: when the scale must change,
// the first object is replaced by one made at the new scale.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

// The factor for QT_SCALE_FACTOR that draws the run at the fitting scale of
// the primary screen, or 0 when the desktop's own scale fits already; and
// the compact layouts chosen where even scale 1 does not fit.
double shrinkingScaleFactor();
// Once the application draws at its scale: whether the primary screen is too
// small for the largest exercise window even at scale 1, so the windows take
// their compact layouts.
bool screenNeedsCompactLayouts();

// From here until displayOpened(), a display that cannot be opened (none
// named, no server, refused, a platform that is not there) ends the program
// with one clear line naming it and status 1, where Qt would abort with its
// plugin message. Qt's own messages meanwhile are held, and passed on once
// the display is open.
void explainDisplayFailures();
void displayOpened();

// That line, from what the environment names.
std::string displayFailureMessage();

// Once it exists: the style, the toolkit's Russian texts
// and the program's face for whatever sets no font of its own.
void configureApplication(QApplication& application);

// What the command line asks for.
struct LaunchOptions {
    bool kiosk = false;    // --kiosk: the exam-day menu, see MainMenu::enterKiosk
    bool noSound = false;  // --no-sound
    // --results-dir DIR, else results-dir= in the system's settings file
    // (shell/ResultsFolder.h); empty: nothing is stored.
    QString resultsDir;
    // --class DIR: the teacher's class table of that folder instead of the quiz.
    QString classDir;
};
// The whole command line: the options, or what ends the program instead:
// --help and --version (status 0) with the text to print, and an option or
// argument the program does not know (status 2) with its one line.
struct CommandLine {
    enum class Ends { No, Help, Version, Refused };
    LaunchOptions options;
    Ends ends = Ends::No;
    QString message;
};
CommandLine readCommandLine(const QStringList& arguments);
LaunchOptions launchOptions(const QStringList& arguments);

namespace sound {
class Player;
}

// The player of the "▶" controls, or null: none with --no-sound on the
// command line (for a room without headphones) or without a sound font.
// Nothing of the synthesizer is loaded here.
std::unique_ptr<sound::Player> soundFor(const QStringList& arguments);

}  // namespace sonorix
