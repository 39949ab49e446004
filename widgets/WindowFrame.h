#pragma once
// How the quiz's windows are framed: fixed size, close box only, centred, never minimised.

#include <string_view>

class QWidget;

namespace sonorix {

// Fixed client size, close box only, centred on the primary screen
// with the window manager's frame; it cannot be minimised.
void makeFixedWindow(QWidget* window, int width, int height);
// A window with the system menu and close box only, that comes straight back
// when a window manager minimises it.
void keepOnScreen(QWidget* window);

// The title of a window that has no subject of its own (the main menu, a
// question box): the program's name.
inline constexpr std::string_view ProgramName = "Sonorix";

}  // namespace sonorix
