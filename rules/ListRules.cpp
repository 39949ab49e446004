#include "rules/ListRules.h"

#include <algorithm>
#include <cassert>

namespace sonorix {

ListRules::ListRules(const ListExercise& exercise, ListUnitState& unit) : exercise_(exercise), unit_(unit)
{
    assert(exercise.listCount() <= MaxLists && exercise.entryCount <= MaxEntries);
    unit_ = ListUnitState{};
}

const AnswerGroup& ListRules::groupOf(int list) const
{
    const auto found = std::find_if(exercise_.groups.begin(), exercise_.groups.end(),
                                    [list](const AnswerGroup& group) { return group.holds(list); });
    assert(found != exercise_.groups.end());
    return *found;
}

void ListRules::pick(int list, int entry)
{
    assert(list >= 0 && list < listCount());
    const bool picked = entry >= 0 && entry < exercise_.entryCount;
    if (picked || exercise_.pickOfNothingCounts)
        ++unit_.answered;  // 8 bits: wraps like the counter it models
    if (!picked)
        return;
    if (exercise_.groups.empty()) {
        if (entry == exercise_.rightEntries[index(list)])
            itemRight_[index(list)] = true;
        return;
    }
    // An entry credits its group once: a list picked with it later gets nothing.
    if (entryTaken_[index(entry)])
        return;
    const std::span<const int> rights = groupOf(list).rightEntries;
    if (std::find(rights.begin(), rights.end(), entry) == rights.end())
        return;
    itemRight_[index(list)] = true;
    entryTaken_[index(entry)] = true;
}

int ListRules::correctCount() const
{
    return static_cast<int>(std::count(itemRight_.begin(), itemRight_.begin() + listCount(), true));
}

int ListRules::answerEntry(int list) const
{
    if (exercise_.groups.empty())
        return exercise_.rightEntries[index(list)];
    const AnswerGroup& group = groupOf(list);
    return group.rightEntries[index(list - group.firstList)];
}

}  // namespace sonorix
