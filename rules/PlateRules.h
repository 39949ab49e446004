#pragma once
// The rules of the plate-placing exercises: the pupil clicks a plate, then
// presses inside a slot, and the plate jumps to the slot's landing point.
// What is judged is where the plates stand when "ПРИНЯТЬ" is pressed. The
// exercises differ only in the options below and in their tables.

#include "rules/Geometry.h"
#include "rules/Standing.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace sonorix {

constexpr int MaxPlates = 12;
constexpr int MaxSlots = 12;
constexpr int NoPlate = -1;
constexpr int NoSlot = NoAnswer;

enum class Credit {
    PerSlot,   // a slot is right while one of its right plates stands on it
    PerPlate,  // a plate is right while it stands on a slot that takes it as right
};

struct PlateOptions {
    bool placingEndsPending = true;
    bool slotHoldsOnePlate = false;  // a slot with a plate on it takes no other
    Credit credit = Credit::PerSlot;
    bool pendingShared = true;  // every window of the exercise shares the plate chosen
};

struct PlateSpec {
    std::string_view text;
    Point home;      // where the plate stands when the window is created
    int answerSlot;  // where "Показать ответы" puts it (index into the slots)
};

struct SlotSpec {
    Outline outline;
    Point landing;
    std::array<int, 2> rightPlates{NoPlate, NoPlate};  // plate indexes
    constexpr bool takesAsRight(int plate) const
    {
        return plate != NoPlate && (rightPlates[0] == plate || rightPlates[1] == plate);
    }
};

struct PlateExercise {
    PlateOptions options;
    std::span<const PlateSpec> plateTable;
    std::span<const SlotSpec> slotTable;  // not "slots": Qt defines that word
};

// The plate chosen to be placed next, which the windows of one exercise may
// share; the run keeps one per exercise and a new window resets it.
struct PlateUnitState {
    int pending = NoPlate;
};

struct Placement {
    int plate;
    int slot;
};

class PlateRules {
public:
    // Creating the rules is creating a window: the shared state starts afresh.
    PlateRules(const PlateExercise& exercise, PlateUnitState& unit);

    const PlateExercise& exercise() const { return exercise_; }
    int plateCount() const { return static_cast<int>(exercise_.plateTable.size()); }
    int slotCount() const { return static_cast<int>(exercise_.slotTable.size()); }

    void choosePlate(int plate);
    // A press on the window's own surface at a client point.
    std::optional<Placement> press(Point at);

    int pendingPlate() const { return attempt().pending; }
    Point platePosition(int plate) const;
    // The slot a plate stands on, or NoSlot while it is at home.
    int slotOf(int plate) const { return standsOn_[index(plate)]; }

    // By plate: the slot it stands on, or NoSlot.
    Standing standing() const { return Standing(standsOn_.begin(), standsOn_.begin() + plateCount()); }
    // The plates moved to the slots a standing names, the rest home.
    void putStanding(const Standing& standing);
    // Every plate on its answer slot.
    Standing key() const;

    // Every slot holds a plate.
    bool complete(const Standing& standing) const;
    // By slot, or by plate where each plate is credited.
    Verdicts judge(const Standing& standing) const;
    // Whether a plate stands where it is right, as its colour tells.
    bool standsRight(const Standing& standing, int plate) const;

    // A fresh attempt in the same window, the plates standing at `homes`.
    void restart(std::span<const Point> homes);

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    PlateUnitState& attempt() { return exercise_.options.pendingShared ? unit_ : own_; }
    const PlateUnitState& attempt() const { return exercise_.options.pendingShared ? unit_ : own_; }
    std::optional<int> slotAt(Point at) const;
    bool heldByAnother(int slot, int plate) const;

    PlateExercise exercise_;
    PlateUnitState& unit_;
    PlateUnitState own_;
    std::array<Point, MaxPlates> homes_{};
    std::array<int, MaxPlates> standsOn_{};
};

}  // namespace sonorix
