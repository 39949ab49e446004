#include "rules/PlateRules.h"

#include <algorithm>
#include <cassert>

namespace sonorix {

PlateRules::PlateRules(const PlateExercise& exercise, PlateUnitState& unit)
    : exercise_(exercise), unit_(unit)
{
    assert(exercise.plateTable.size() <= MaxPlates && exercise.slotTable.size() <= MaxSlots);
    unit_ = PlateUnitState{};
    standsOn_.fill(NoSlot);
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
        case Credit::PerSlot: slotRight_[index(*slot)] = true; break;
        case Credit::PerPlate: plateRight_[index(plate)] = true; break;
        case Credit::Standing: break;  // judged from where the plates stand
        }
    }
    positions_[index(plate)] = spec.landing;
    standsOn_[index(plate)] = *slot;
    ++unit_.answered;  // 8 bits: wraps like the counter it models
    if (options.placingEndsPending)
        state.pending = NoPlate;
    if (options.slotsBecomeTaken)
        state.slotTaken[index(*slot)] = true;
    return Placement{plate, *slot, right};
}

bool PlateRules::slotRight(int slot) const
{
    if (exercise_.options.credit != Credit::Standing)
        return slotRight_[index(slot)];
    const SlotSpec& spec = exercise_.slotTable[index(slot)];
    for (std::size_t p = 0; p < exercise_.plateTable.size(); ++p)
        if (standsOn_[p] == slot && spec.takesAsRight(int(p)))
            return true;
    return false;
}

int PlateRules::correctCount() const
{
    switch (exercise_.options.credit) {
    case Credit::PerSlot: return static_cast<int>(std::count(slotRight_.begin(), slotRight_.end(), true));
    case Credit::PerPlate: return static_cast<int>(std::count(plateRight_.begin(), plateRight_.end(), true));
    case Credit::Standing: {
        int right = 0;
        for (std::size_t s = 0; s < exercise_.slotTable.size(); ++s)
            right += slotRight(int(s)) ? 1 : 0;
        return right;
    }
    }
    return 0;
}

int PlateRules::platesOnSlots() const
{
    const auto plates = standsOn_.begin() + std::ptrdiff_t(exercise_.plateTable.size());
    return static_cast<int>(std::count_if(standsOn_.begin(), plates, [](int slot) { return slot != NoSlot; }));
}

bool PlateRules::showsAsRight(int plate) const
{
    if (exercise_.options.credit == Credit::PerPlate)
        return plateRight(plate);
    return slotRight(exercise_.plateTable[index(plate)].answerSlot);
}

void PlateRules::showAnswers()
{
    for (std::size_t p = 0; p < exercise_.plateTable.size(); ++p) {
        const int answer = exercise_.plateTable[p].answerSlot;
        positions_[p] = exercise_.slotTable[index(answer)].landing;
        standsOn_[p] = answer;
    }
}

void PlateRules::restart(std::span<const Point> homes)
{
    unit_ = PlateUnitState{};
    own_ = PlateUnitState{};
    slotRight_ = {};
    plateRight_ = {};
    standsOn_.fill(NoSlot);
    for (std::size_t p = 0; p < exercise_.plateTable.size() && p < homes.size(); ++p)
        positions_[p] = homes[p];
}

}  // namespace sonorix
