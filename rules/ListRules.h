#pragma once
// The rules of the drop-down list exercises. Every list of an exercise offers
// the same entries, a pick is judged by the entry's index, never its text, and
// a list once credited stays credited whatever is picked in it later. A list
// has either one right entry of its own, or belongs to an answer group: lists
// that share a set of right entries, each of which credits only the first list
// of the group picked with it.

#include <array>
#include <cstdint>
#include <span>

namespace sonorix {

constexpr int NoEntry = -1;  // what a list reports with nothing picked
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
    // Whether a change that leaves nothing selected still counts as a pick.
    bool pickOfNothingCounts = true;

    constexpr int listCount() const
    {
        if (groups.empty())
            return static_cast<int>(rightEntries.size());
        return groups.back().firstList + groups.back().listCount();
    }
};

// The part of an attempt that every window of one exercise shares; the run
// keeps one per exercise and a new window resets it.
struct ListUnitState {
    std::uint8_t answered = 0;
};

class ListRules {
public:
    // Creating the rules is creating a window: the shared count starts afresh.
    ListRules(const ListExercise& exercise, ListUnitState& unit);

    // The pupil picked in list `list` (zero-based), which now shows `entry`.
    void pick(int list, int entry);

    int listCount() const { return exercise_.listCount(); }
    std::uint8_t answeredCount() const { return unit_.answered; }
    int correctCount() const;
    bool itemRight(int list) const { return itemRight_[index(list)]; }
    // Grouped lists only: whether some list of the entry's group was credited with it.
    bool entryTaken(int entry) const { return entryTaken_[index(entry)]; }
    // The entry "Показать ответы" sets in the list.
    int answerEntry(int list) const;

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    const AnswerGroup& groupOf(int list) const;

    ListExercise exercise_;
    ListUnitState& unit_;
    std::array<bool, MaxLists> itemRight_{};
    std::array<bool, MaxEntries> entryTaken_{};
};

}  // namespace sonorix
