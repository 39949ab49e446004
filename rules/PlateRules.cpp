#include "rules/PlateRules.h"

#include <algorithm>
#include <cassert>

namespace sonorix {

PlateRules::PlateRules(const PlateExercise& exercise, PlateUnitState& unit)
    : exercise_(exercise), unit_(unit)
{
    assert(exercise.plateTable.size() <= MaxPlates && exercise.slotTable.size() <= MaxSlots);
    unit_ = PlateUnitState{};
    for (std::size_t p = 0; p < exercise_.plateTable.size(); ++p)
        positions_[p] = exercise_.plateTable[p].home;
}

void PlateRules::choosePlate(int plate)
{
    if (plate >= 0 && index(plate) < exercise_.plateTable.size())
        attempt().pending = plate;
}

std::optional<int> PlateRules::slotAt(Point at) const
{
    for (std::size_t s = 0; s < exercise_.slotTable.size(); ++s)
        if (exercise_.slotTable[s].outline.containsStrictly(at))
            return static_cast<int>(s);
    return std::nullopt;
}

std::optional<Placement> PlateRules::press(Point at)
{
    const std::optional<int> slot = slotAt(at);
    if (!slot)
        return std::nullopt;
    PlateUnitState& state = attempt();
    const PlateOptions& options = exercise_.options;
    if (options.slotsBecomeTaken && state.slotTaken[index(*slot)])
        return std::nullopt;
    const int plate = state.pending;
    if (plate == NoPlate)
        return std::nullopt;

    const SlotSpec& spec = exercise_.slotTable[index(*slot)];
    const bool right = spec.takesAsRight(plate);
    if (right) {
        switch (options.credit) {
        case Credit::RunningCounter: ++unit_.correctCounter; break;
        case Credit::PerSlot: slotRight_[index(*slot)] = true; break;
        case Credit::PerPlate: plateRight_[index(plate)] = true; break;
        }
    }
    positions_[index(plate)] = spec.landing;
    ++unit_.answered;  // 8 bits: wraps like the counter it models
    if (options.placingEndsPending)
        state.pending = NoPlate;
    if (options.slotsBecomeTaken)
        state.slotTaken[index(*slot)] = true;
    return Placement{plate, *slot, right};
}

int PlateRules::correctCount() const
{
    switch (exercise_.options.credit) {
    case Credit::RunningCounter: return unit_.correctCounter;
    case Credit::PerSlot: return static_cast<int>(std::count(slotRight_.begin(), slotRight_.end(), true));
    case Credit::PerPlate: return static_cast<int>(std::count(plateRight_.begin(), plateRight_.end(), true));
    }
    return 0;
}

bool PlateRules::showsAsRight(int plate) const
{
    if (exercise_.options.credit == Credit::PerPlate)
        return plateRight(plate);
    return slotRight(exercise_.plateTable[index(plate)].answerSlot);
}

void PlateRules::showAnswers()
{
    for (std::size_t p = 0; p < exercise_.plateTable.size(); ++p)
        positions_[p] = exercise_.slotTable[index(exercise_.plateTable[p].answerSlot)].landing;
}

void PlateRules::restart(std::span<const Point> homes)
{
    unit_ = PlateUnitState{};
    own_ = PlateUnitState{};
    slotRight_ = {};
    plateRight_ = {};
    for (std::size_t p = 0; p < exercise_.plateTable.size() && p < homes.size(); ++p)
        positions_[p] = homes[p];
}

}  // namespace sonorix
