#pragma once
// The rules of the plate-placing exercises: the pupil clicks a plate, then
// presses inside a slot, and the plate jumps to the slot's landing point.
// The exercises differ only in the options below and in their tables.

#include "rules/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sonorix {

constexpr int MaxPlates = 12;
constexpr int MaxSlots = 12;
constexpr int NoPlate = -1;
constexpr int NoSlot = -1;

enum class Credit {
    PerSlot,   // a slot is right once one of its right plates was placed on it
    PerPlate,  // a plate is right once it was placed on its right slot
    Standing,  // a slot is right while one of its right plates stands on it
};

struct PlateOptions {
    bool placingEndsPending = true;
    bool slotsBecomeTaken = false;  // a slot that received a plate ignores further presses
    Credit credit = Credit::PerSlot;
    bool onlyCountShared = false;   // the pending plate and taken slots belong to the window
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

// The part of an attempt that every window of one exercise shares; the run
// keeps one per exercise and a new window resets it.
struct PlateUnitState {
    int pending = NoPlate;
    std::uint8_t answered = 0;
    std::array<bool, MaxSlots> slotTaken{};
};

struct Placement {
    int plate;
    int slot;
    bool right;
};

class PlateRules {
public:
    // Creating the rules is creating a window: the shared state starts afresh.
    PlateRules(const PlateExercise& exercise, PlateUnitState& unit);

    const PlateExercise& exercise() const { return exercise_; }

    void choosePlate(int plate);
    // A press on the window's own surface at a client point.
    std::optional<Placement> press(Point at);

    int pendingPlate() const { return attempt().pending; }
    std::uint8_t answeredCount() const { return unit_.answered; }
    int correctCount() const;
    bool slotTaken(int slot) const { return attempt().slotTaken[index(slot)]; }
    bool slotRight(int slot) const;
    bool plateRight(int plate) const { return plateRight_[index(plate)]; }
    Point platePosition(int plate) const { return positions_[index(plate)]; }
    // The slot a plate stands on in this window, or NoSlot while it is at home.
    int slotOf(int plate) const { return standsOn_[index(plate)]; }
    // How many of the plates stand on a slot in this window.
    int platesOnSlots() const;
    // The state this window shares with the other windows of its exercise.
    const PlateUnitState& sharedState() const { return unit_; }
    // How "Показать ошибки" colours a plate: right (clLime) or wrong (clRed).
    // Credited per slot, each slot here has one right plate, so a plate shows
    // right once its own answer slot was credited.
    bool showsAsRight(int plate) const;

    // Every plate onto its answer slot; counters and flags stay as they are.
    void showAnswers();
    // A fresh attempt in the same window, the plates standing at `homes`.
    void restart(std::span<const Point> homes);

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    PlateUnitState& attempt() { return exercise_.options.onlyCountShared ? own_ : unit_; }
    const PlateUnitState& attempt() const { return exercise_.options.onlyCountShared ? own_ : unit_; }
    std::optional<int> slotAt(Point at) const;

    PlateExercise exercise_;
    PlateUnitState& unit_;
    PlateUnitState own_;
    std::array<bool, MaxSlots> slotRight_{};
    std::array<bool, MaxPlates> plateRight_{};
    std::array<Point, MaxPlates> positions_{};
    std::array<int, MaxPlates> standsOn_{};
};

}  // namespace sonorix
