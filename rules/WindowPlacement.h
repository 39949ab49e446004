#pragma once
// Where a window that is about another one goes (a report about its exercise
// window): beside it, where the screen has room, so that it hides none of
// what it talks about.

#include "rules/Geometry.h"

#include <span>

namespace sonorix {

// Right of `beside`, left of it, below or above it: the first of these where
// a window of `size` lies whole on `screen`. Where none does, the place on
// the screen that covers the least of `keepClear` (the answers), and of
// those the least of `beside`. All frames included.
Place placeBeside(Place beside, Size size, Place screen, std::span<const Place> keepClear);

}  // namespace sonorix
