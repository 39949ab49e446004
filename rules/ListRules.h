#pragma once
// The rules of the drop-down list exercises. Every list of an exercise offers
// the same entries, and a list is judged by the entry it shows when "ПРИНЯТЬ"
// is pressed, by the entry's index, never its text. A list has either one
// right entry of its own, or belongs to an answer group: lists that share a
// set of right entries, each of which credits one list of the group only,
// the first that shows it.

#include "rules/Standing.h"

#include <span>

namespace sonorix {

constexpr int NoEntry = NoAnswer;  // what a list shows with nothing picked
constexpr int MaxLists = 24;
constexpr int MaxEntries = 24;

struct AnswerGroup {
    int firstList;                      // zero-based; the group's lists follow on
    std::span<const int> rightEntries;  // in index order, one per list of the group
    constexpr int listCount() const { return static_cast<int>(rightEntries.size()); }
    constexpr bool holds(int list) const { return firstList <= list && list < firstList + listCount(); }
};

struct ListExercise {
    int entryCount;
    // Lists with one right entry each: list k's right entry. Empty when the lists are grouped.
    std::span<const int> rightEntries;
    // Grouped lists: the groups in list order, together covering every list. Empty otherwise.
    std::span<const AnswerGroup> groups;
    // Whether an entry shown twice in one group leaves the exercise incomplete,
    // as its question tells the pupil.
    bool entryOncePerGroup = false;

    constexpr int listCount() const
    {
        if (groups.empty())
            return static_cast<int>(rightEntries.size());
        return groups.back().firstList + groups.back().listCount();
    }
};

class ListRules {
public:
    explicit ListRules(const ListExercise& exercise);

    int listCount() const { return exercise_.listCount(); }
    // Every list shows an entry, and, where the exercise asks it, none twice in a group.
    bool complete(const Standing& shown) const;
    // By list.
    Verdicts judge(const Standing& shown) const;
    // The entry "Показать ответы" sets in each list.
    Standing key() const;

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    bool picked(int entry) const { return entry >= 0 && entry < exercise_.entryCount; }

    ListExercise exercise_;
};

}  // namespace sonorix
