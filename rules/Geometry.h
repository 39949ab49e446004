#pragma once
// Client-area pixels at 96 dots per inch, as every layout table gives them.

namespace sonorix {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// left, top, width, height: where a control stands.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// An outline drawn from (left, top) to (right, bottom). A press hits it only
// strictly inside: a press on the drawn line itself misses.
struct Outline {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool containsStrictly(Point p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
};

}  // namespace sonorix
