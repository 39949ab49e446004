#pragma once
// Where the lists of a drop-down exercise stand, what they offer, and the
// texts beside them. Plain data, so the rules tests read the very tables the
// windows are built from.

#include "exercises/Geometry.h"
#include "exercises/LayoutTables.h"

#include <span>
#include <string_view>

namespace sonorix {

constexpr Size ListSize{200, 24};

struct ListSpec {
    const char* control;  // "ComboBox1" ...
    Point at;
    std::span<const std::string_view> entries;  // in index order
};

}  // namespace sonorix
