#pragma once
// How the program sets up the toolkit around the main menu. Kept apart from
// main() so the benchmarks start the program exactly as a pupil does.

class QApplication;

namespace sonorix {

// Before the application object exists: the names the desktop knows it by.
void nameApplication();

// Once it exists: the style, the window icon and the toolkit's Russian texts.
void configureApplication(QApplication& application);

}  // namespace sonorix
