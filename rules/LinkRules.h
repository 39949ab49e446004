#pragma once
// The rules of linking: the pupil clicks the end points of one or more
// masters, then the end point of a kind of art, and each of those masters is
// joined to that kind by a straight line, for good.
//
// Lines reach the window two ways: drawn at once (a link made, errors or
// answers shown) and redrawn from the stored lines whenever the window is
// repainted, in whatever colour the pen has then. So the rules also keep the
// strokes drawn since the last repaint: exactly what the window shows.

#include "rules/Colours.h"
#include "rules/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sonorix {

constexpr int MaxMasters = 13;
constexpr int KindCount = 5;

// A line in client pixels; all four zero means no line is stored.
struct Line {
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t endX = 0;
    std::int32_t endY = 0;
    friend constexpr bool operator==(const Line&, const Line&) = default;
    // A repaint draws only lines that have no zero at all.
    constexpr bool hasNoZero() const { return startX != 0 && startY != 0 && endX != 0 && endY != 0; }
};

struct MasterSpec {
    int number;  // i of the end point `Master`i; the numbering is not the screen order
    std::string_view name;
    const char* nameControl;
    Place endPoint;
    Place namePlace;
    int rightKind;  // 1 .. KindCount
};

// The lines of one master to kinds 1 .. KindCount.
using LineRow = std::array<Line, KindCount>;

struct LinkExercise {
    std::span<const MasterSpec> masters;  // in screen order, the order one kind click links them in
    std::span<const LineRow> lines;       // one row per master, in the same order
};

struct Pen {
    NamedColour colour = NamedColour::Black;
    int width = 3;
    friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

struct Stroke {
    Line line;
    Pen pen;
    friend constexpr bool operator==(const Stroke&, const Stroke&) = default;
};

class LinkRules {
public:
    // A new window: nothing chosen, nothing linked, a black pen.
    explicit LinkRules(const LinkExercise& exercise);

    // Masters are numbered 1 .. masters.size(), kinds 1 .. KindCount.
    void chooseMaster(int master);
    // Links every pending master to the kind, in screen order.
    void linkTo(int kind);

    // The window was repainted: what was drawn on it is gone and the stored
    // lines are drawn afresh, coloured by their right flags while the latest
    // report has its errors shown.
    void repaint(bool errorsShown);
    // Every stored line, green if right, red if not, over what is there.
    void showErrors();
    // The pupil's lines painted out, the right ones stored and drawn in black;
    // no flag or count changes.
    void showAnswers();

    bool pending(int master) const { return pending_[index(master)]; }
    bool linked(int master) const { return linked_[index(master)]; }
    bool right(int master) const { return right_[index(master)]; }
    const Line& linkLine(int master) const { return lines_[index(master)]; }
    std::uint8_t answeredCount() const { return answered_; }
    int correctCount() const;
    const Pen& pen() const { return pen_; }
    // Drawn since the last repaint, oldest first.
    std::span<const Stroke> strokes() const { return strokes_; }

private:
    static std::size_t index(int master) { return static_cast<std::size_t>(master - 1); }
    int masterCount() const { return static_cast<int>(exercise_.masters.size()); }
    const Line& lineTo(int master, int kind) const;
    void draw(const Line& line);
    void colourPenBy(int master);

    const LinkExercise& exercise_;
    std::array<std::size_t, MaxMasters> rowOf_{};  // screen row of each master
    std::array<bool, MaxMasters> pending_{};
    std::array<bool, MaxMasters> linked_{};
    std::array<bool, MaxMasters> right_{};
    std::array<Line, MaxMasters> lines_{};
    std::uint8_t answered_ = 0;
    Pen pen_;
    std::vector<Stroke> strokes_;
};

}  // namespace sonorix
