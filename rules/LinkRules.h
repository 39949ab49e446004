#pragma once
// The rules of linking: the pupil clicks the end point of a master, then the
// end point of a kind of art, and a straight line joins them. A master has
// one line at most: linking it again moves its line. What is judged is the
// kind each master's line goes to when "ПРИНЯТЬ" is pressed.

#include "rules/Geometry.h"
#include "rules/Standing.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sonorix {

constexpr int MaxMasters = 13;
constexpr int KindCount = 5;
constexpr int NoMaster = 0;

// A line in client pixels.
struct Line {
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t endX = 0;
    std::int32_t endY = 0;
    friend constexpr bool operator==(const Line&, const Line&) = default;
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
    std::span<const MasterSpec> masters;  // in screen order
    std::span<const LineRow> lines;       // one row per master, in the same order
};

class LinkRules {
public:
    // A new window: nothing chosen, nothing linked.
    explicit LinkRules(const LinkExercise& exercise);

    int masterCount() const { return static_cast<int>(exercise_.masters.size()); }

    // Masters are numbered 1 .. masterCount(), kinds 1 .. KindCount. One master
    // is chosen at a time: choosing another takes the choice from the first.
    void chooseMaster(int master);
    int chosenMaster() const { return chosen_; }
    // Links the chosen master to the kind, replacing any line it had; the
    // master linked, if one was chosen.
    std::optional<int> linkTo(int kind);

    // The kind a master's line goes to, or NoAnswer.
    int kindOf(int master) const { return kinds_[index(master)]; }
    const Line& lineTo(int master, int kind) const;

    // By master number: the kind its line goes to, or NoAnswer.
    Standing standing() const { return Standing(kinds_.begin(), kinds_.begin() + masterCount()); }
    void putStanding(const Standing& standing);
    Standing key() const;

    // Every master has a line.
    bool complete(const Standing& standing) const;
    // By master number.
    Verdicts judge(const Standing& standing) const;

private:
    static std::size_t index(int master) { return static_cast<std::size_t>(master - 1); }
    const MasterSpec& spec(int master) const { return exercise_.masters[rowOf_[index(master)]]; }

    const LinkExercise& exercise_;
    std::array<std::size_t, MaxMasters> rowOf_{};  // screen row of each master
    std::array<int, MaxMasters> kinds_{};
    int chosen_ = NoMaster;
};

}  // namespace sonorix
