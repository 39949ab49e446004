#include "rules/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace sonorix {

double fittingScale(Size largest, double areaWidth, double areaHeight, double desktopScale)
{
    if (largest.width <= 0 || largest.height <= 0 || desktopScale <= 0)
        return desktopScale;
    // The frame is the window manager's, drawn at the desktop's scale
    // whatever scale the quiz is drawn at.
    const double roomWidth = areaWidth - FrameAllowance.width * desktopScale;
    const double roomHeight = areaHeight - FrameAllowance.height * desktopScale;
    const double fits = std::min(roomWidth / largest.width, roomHeight / largest.height);
    if (fits >= desktopScale)
        return desktopScale;
    // Hundredths, rounded down, so the window stays inside after the toolkit
    // rounds its size; never so small that nothing can be read.
    return std::max(0.5, std::floor(fits * 100.0) / 100.0);
}

RunScale runScale(Size largest, double areaWidth, double areaHeight, double desktopScale)
{
    const double fits = fittingScale(largest, areaWidth, areaHeight, desktopScale);
    const double least = std::min(1.0, desktopScale);
    if (fits >= least)
        return RunScale{fits, false};
    return RunScale{least, true};
}

}  // namespace sonorix
