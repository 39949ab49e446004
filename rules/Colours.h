#pragma once
// The named colours the windows use. Some are system colours with no Qt
// equivalent, so each has one fixed value, kept in widgets/Palette.cpp.

namespace sonorix {

enum class NamedColour {
    Window,           // the background of the menu, the exercises and About: RGB 240, 202, 166
    InactiveCaption,  // reports, results, plates and lists
    Background,       // the desktop colour, used as a text colour
    WindowText,
    Black,
    Lime,
    Red,
    Green,
    Maroon,
    Navy,
    Purple,
    Teal,
    White,  // the badge behind a right or wrong sign
};

}  // namespace sonorix
