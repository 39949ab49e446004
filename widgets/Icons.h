#pragma once
// The icons of SVG resources, each made once for the whole run.

#include <QIcon>
#include <QString>

namespace sonorix {

// The icon of an SVG resource, one for the whole run: a window system asks
// for several sizes of every new window's icon, and one shared icon renders
// each size once instead of for every window.
QIcon runIcon(const QString& resource);

}  // namespace sonorix
