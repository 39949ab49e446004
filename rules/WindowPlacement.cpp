/*
 * Finds a position for a window of given size that should hide as little as possible of another
 * one. Four places around that window are tried first, and one lying whole on the screen is taken
 * at once. Otherwise candidate left and top edges are gathered, and every pair is scored by the
 * area it covers. All rectangles must be in the same coordinates, since their edges are compared
 * directly.
 */
#include "rules/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace sonorix {

namespace {

// Pixels apart from the window it is about: the two frames do not touch.
constexpr int Gap = 8;
// Steps of the search over the screen where no side has room.
constexpr int Step = 8;

// Shared area of two rectangles. Both sides must be positive before multiplying, as two negative
// ones would give a positive area. Spans 0 to 100 and 60 to 160 share a width of 40.
long long overlap(const Place& a, const Place& b)
{
    const long long width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

bool inside(const Place& p, const Place& screen)
{
    return p.left >= screen.left && p.top >= screen.top && p.left + p.width <= screen.left + screen.width &&
           p.top + p.height <= screen.top + screen.height;
}

// The inner max matters when the window is longer than the room: std::clamp needs its upper bound
// not below the lower. Length 900 in a room of 800 from 0 gives bounds 0 and 0, so the window
// starts at the screen's edge.
int clampInto(int at, int length, int start, int room)
{
    return std::clamp(at, start, std::max(start, start + room - length));
}

}  // namespace

Place placeBeside(Place beside, Size size, Place screen, std::span<const Place> keepClear)
{
    // Level with the window's top beside it, centred on it above and below.
    const int level = clampInto(beside.top, size.height, screen.top, screen.height);
    const int centred = clampInto(beside.left + (beside.width - size.width) / 2, size.width, screen.left, screen.width);
    // Only the coordinate along the neighbouring edge is clamped. The other may run off the
    // screen, and that is how inside() rejects a side without room.
    const std::array<Place, 4> sides{{
        {beside.left + beside.width + Gap, level, size.width, size.height},
        {beside.left - Gap - size.width, level, size.width, size.height},
        {centred, beside.top + beside.height + Gap, size.width, size.height},
        {centred, beside.top - Gap - size.height, size.width, size.height},
    }};
    for (const Place& side : sides)
        if (inside(side, screen))
            return side;

    Place best{clampInto(beside.left + beside.width - size.width, size.width, screen.left, screen.width), level,
               size.width, size.height};
    long long bestCovered = std::numeric_limits<long long>::max();
    long long bestOverWindow = std::numeric_limits<long long>::max();
    // The furthest position with the right edge still on the screen, or the screen's own left edge
    // for a window wider than it.
    const int lastLeft = std::max(screen.left, screen.left + screen.width - size.width);
    const int lastTop = std::max(screen.top, screen.top + screen.height - size.height);
    const auto consider = [&](int left, int top) {
        const Place at{left, top, size.width, size.height};
        // Answers are summed one by one, so an area where two of them overlap counts twice.
        long long covered = 0;
        for (const Place& answer : keepClear)
            covered += overlap(at, answer);
        const long long overWindow = overlap(at, beside);
        // Strict comparisons keep the earlier candidate on a full tie. With the edges sorted and
        // tops in the outer loop, that is the topmost, then the leftmost.
        if (covered < bestCovered || (covered == bestCovered && overWindow < bestOverWindow)) {
            best = at;
            bestCovered = covered;
            bestOverWindow = overWindow;
        }
    };
    // A grid over the screen, and every place that sets an edge against an answer's.
    std::vector<int> lefts, tops;
    for (int left = screen.left; left < lastLeft; left += Step)
        lefts.push_back(left);
    for (int top = screen.top; top < lastTop; top += Step)
        tops.push_back(top);
    // The grid stops short of the last position, so it is added exactly: with lastLeft 20 the
    // lefts are 0, 8, 16 and 20.
    lefts.push_back(lastLeft);
    tops.push_back(lastTop);
    for (const Place& answer : keepClear) {
        // Touching edges overlap by nothing, so these places can use a gap that the steps of the
        // grid would jump over.
        for (int left : {answer.left + answer.width, answer.left - size.width})
            lefts.push_back(std::clamp(left, screen.left, lastLeft));
        for (int top : {answer.top + answer.height, answer.top - size.height})
            tops.push_back(std::clamp(top, screen.top, lastTop));
    }
    for (std::vector<int>* edges : {&lefts, &tops}) {
        // std::unique drops only equal neighbours, so the sort has to come first.
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (int top : tops)
        for (int left : lefts)
            consider(left, top);
    return best;
}

}  // namespace sonorix
