#pragma once
// How the program sets up the toolkit around the main menu. Kept apart from
// main() so the benchmarks start the program exactly as a pupil does.

#include <QStringList>

#include <memory>

class QApplication;

namespace sonorix {

// Before the application object exists: the names the desktop knows it by.
void nameApplication();

// Once it exists: the style, the window icon and the toolkit's Russian texts.
void configureApplication(QApplication& application);

namespace sound {
class Player;
}

// The player of the "▶" controls, or null: none with --no-sound on the
// command line (for a room without headphones) or without a sound font.
// Nothing of the synthesizer is loaded here.
std::unique_ptr<sound::Player> soundFor(const QStringList& arguments);

}  // namespace sonorix
