#pragma once
// The kinds of rows an exercise's layout table holds besides its plates and
// slots: pictures, labels and right-answer marks. Plain data, so the tables
// stay readable in one place and tests can include them without Qt.

#include "exercises/Geometry.h"

namespace sonorix {

struct PictureSpec {
    const char* control;
    const char* resource;
    const char* description;  // what assistive technologies read; never the answer
    Place place;
};

struct LabelSpec {
    const char* control;
    const char* text;
    Place place;
    int pixelSize;
};

struct MarkSpec {
    const char* control;
    Point at;
};

}  // namespace sonorix
