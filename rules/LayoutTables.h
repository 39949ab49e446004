#pragma once
// The kinds of rows an exercise's layout table holds besides its plates and
// slots: pictures, labels, right-answer marks and drop-down lists. Plain data, so the tables
// stay readable in one place and tests can include them without Qt.

#include "rules/Geometry.h"

#include <span>
#include <string_view>

namespace sonorix {

struct PictureSpec {
    const char* control;
    const char* resource;
    const char* description;  // what assistive technologies read; never the answer
    Place place;
};

// A text on the window's background: a name, a scheme, a definition, a heading.
struct LabelSpec {
    const char* control;
    std::string_view text;
    Place place;
    int pixelSize = 13;
    // What a screen reader says instead, where the text read as written
    // would not make sense aloud; empty where it reads as written.
    std::string_view spoken = {};
};

struct MarkSpec {
    const char* control;
    Point at;
};

constexpr Size ListSize{200, 24};

struct ListSpec {
    const char* control;  // "List1" ...
    Point at;
    std::span<const std::string_view> entries;  // in index order
};

}  // namespace sonorix
