/*
 * Keeps where each plate of a window stands and judges an arrangement against the slot table.
 * Choosing sets the pending plate, a press turns it into an entry in `standsOn_`, and positions
 * and standings are read from there. Judging works on the standing passed in, not on the live one.
 * The exercise is copied but its spans are not: the tables behind them must outlive the rules, as
 * must the shared unit state.
 */
#include "rules/PlateRules.h"

#include <algorithm>
#include <cassert>

namespace sonorix {

PlateRules::PlateRules(const PlateExercise& exercise, PlateUnitState& unit) : exercise_(exercise), unit_(unit)
{
    assert(exercise.plateTable.size() <= MaxPlates && exercise.slotTable.size() <= MaxSlots);
    unit_ = PlateUnitState{};
    // Slot indexes start at 0, so zero-filled entries would put every plate on the first slot.
    standsOn_.fill(NoSlot);
    for (std::size_t p = 0; p < exercise_.plateTable.size(); ++p)
        homes_[p] = exercise_.plateTable[p].home;
}

void PlateRules::choosePlate(int plate)
{
    if (plate >= 0 && plate < plateCount())
        attempt().pending = plate;
}

std::optional<int> PlateRules::slotAt(Point at) const
{
    for (std::size_t s = 0; s < exercise_.slotTable.size(); ++s)
        if (exercise_.slotTable[s].outline.containsStrictly(at))
            return static_cast<int>(s);
    return std::nullopt;
}

bool PlateRules::heldByAnother(int slot, int plate) const
{
    for (int p = 0; p < plateCount(); ++p)
        if (p != plate && standsOn_[index(p)] == slot)
            return true;
    return false;
}

// A refused press leaves the pending plate chosen, so the pupil can press elsewhere without
// choosing again.
std::optional<Placement> PlateRules::press(Point at)
{
    const std::optional<int> slot = slotAt(at);
    if (!slot)
        return std::nullopt;
    PlateUnitState& state = attempt();
    const int plate = state.pending;
    if (plate == NoPlate)
        return std::nullopt;
    // Held only while a plate stands on it: a slot whose plate was moved away takes another.
    if (exercise_.options.slotHoldsOnePlate && heldByAnother(*slot, plate))
        return std::nullopt;
    // One entry per plate, so this also takes the plate off its former slot.
    standsOn_[index(plate)] = *slot;
    if (exercise_.options.placingEndsPending)
        state.pending = NoPlate;
    return Placement{plate, *slot};
}

Point PlateRules::platePosition(int plate) const
{
    const int slot = standsOn_[index(plate)];
    return slot == NoSlot ? homes_[index(plate)] : exercise_.slotTable[index(slot)].landing;
}

void PlateRules::putStanding(const Standing& standing)
{
    for (int p = 0; p < plateCount(); ++p) {
        // A missing or out-of-range entry sends the plate home, so `platePosition` can index the
        // slot table unchecked.
        const int slot = index(p) < standing.size() ? standing[index(p)] : NoSlot;
        standsOn_[index(p)] = slot >= 0 && slot < slotCount() ? slot : NoSlot;
    }
}

Standing PlateRules::key() const
{
    Standing key;
    for (const PlateSpec& plate : exercise_.plateTable)
        key.push_back(plate.answerSlot);
    return key;
}

// Counts slots, not plates: spare plates may stay home, and two plates on one slot fill only that
// one.
bool PlateRules::complete(const Standing& standing) const
{
    for (int s = 0; s < slotCount(); ++s)
        if (std::find(standing.begin(), standing.end(), s) == standing.end())
            return false;
    return true;
}

bool PlateRules::standsRight(const Standing& standing, int plate) const
{
    const int slot = index(plate) < standing.size() ? standing[index(plate)] : NoSlot;
    return slot >= 0 && slot < slotCount() && exercise_.slotTable[index(slot)].takesAsRight(plate);
}

Verdicts PlateRules::judge(const Standing& standing) const
{
    Verdicts verdicts;
    if (exercise_.options.credit == Credit::PerPlate) {
        for (int p = 0; p < plateCount(); ++p)
            verdicts.right.push_back(standsRight(standing, p));
        return verdicts;
    }
    verdicts.right.assign(exercise_.slotTable.size(), false);
    // A wrong plate beside a right one takes nothing away: if slot 0 takes plate 2, plates 1 and 2
    // together still make it right.
    for (int p = 0; p < plateCount(); ++p)
        if (standsRight(standing, p))
            verdicts.right[index(standing[index(p)])] = true;
    return verdicts;
}

// A shared choice is cleared for the other windows too. Plates past the end of `homes` keep their
// former home.
void PlateRules::restart(std::span<const Point> homes)
{
    unit_ = PlateUnitState{};
    own_ = PlateUnitState{};
    standsOn_.fill(NoSlot);
    for (std::size_t p = 0; p < exercise_.plateTable.size() && p < homes.size(); ++p)
        homes_[p] = homes[p];
}

}  // namespace sonorix
