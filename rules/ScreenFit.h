#pragma once
// The one scale the whole run is drawn at: the desktop's, or, where a window
// of the quiz would not fit the screen at it, the largest smaller one at
// which every window does, frame included.

#include "rules/Geometry.h"

namespace sonorix {

// Room a window manager's frame takes around a window, in pixels at the
// desktop's scale of 1: a title bar and thin borders, as the common desktops
// draw them. Reserved before any window exists to measure a real frame.
inline constexpr Size FrameAllowance{8, 40};

// The scale to draw at: `desktopScale` when a window of `largest` pixels
// (at scale 1) with its frame fits a screen area of `areaWidth` × `areaHeight`
// device pixels at that scale; otherwise the largest scale below it, in
// hundredths, at which it does.
double fittingScale(Size largest, double areaWidth, double areaHeight, double desktopScale);

// The scale of the run and whether its windows take their compact layouts.
// Never below 1 (nor above the desktop's): below it the toolkit's controls
// are not drawn whole, so a screen too small for the largest window at 1
// gets the compact layouts at 1 instead.
struct RunScale {
    double scale = 1;
    bool compact = false;
    friend bool operator==(const RunScale&, const RunScale&) = default;
};
RunScale runScale(Size largest, double areaWidth, double areaHeight, double desktopScale);

}  // namespace sonorix
