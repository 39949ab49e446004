/*
 * Checks and marks the entries a set of lists shows, holding only the exercise's description and
 * no answers of its own. Each question takes one of two paths: without groups a list is compared
 * with its own right entry, and with groups it is looked up in the set its group shares.
 * Completeness and correctness are separate, so a standing can be judged before it is complete.
 */
#include "rules/ListRules.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace sonorix {

ListRules::ListRules(const ListExercise& exercise) : exercise_(exercise)
{
    // MaxEntries sizes the flag arrays in complete and judge, which are indexed by entry.
    assert(exercise.listCount() <= MaxLists && exercise.entryCount <= MaxEntries);
}

bool ListRules::complete(const Standing& shown) const
{
    if (shown.size() < index(listCount()))
        return false;
    for (int list = 0; list < listCount(); ++list)
        if (!picked(shown[index(list)]))
            return false;
    if (!exercise_.entryOncePerGroup)
        return true;
    for (const AnswerGroup& group : exercise_.groups) {
        std::array<bool, MaxEntries> seen{};
        for (int list = group.firstList; list < group.firstList + group.listCount(); ++list) {
            // The first loop has returned on any entry out of range, so this one can index the
            // flags.
            const std::size_t entry = index(shown[index(list)]);
            if (seen[entry])
                return false;
            seen[entry] = true;
        }
    }
    return true;
}

Verdicts ListRules::judge(const Standing& shown) const
{
    Verdicts verdicts;
    verdicts.right.assign(index(listCount()), false);
    const auto entryAt = [&](int list) { return index(list) < shown.size() ? shown[index(list)] : NoEntry; };
    if (exercise_.groups.empty()) {
        for (int list = 0; list < listCount(); ++list)
            verdicts.right[index(list)] = entryAt(list) == exercise_.rightEntries[index(list)];
        return verdicts;
    }
    for (const AnswerGroup& group : exercise_.groups) {
        // A right entry shown in several lists of its group credits the first of them only.
        std::array<bool, MaxEntries> credited{};
        for (int list = group.firstList; list < group.firstList + group.listCount(); ++list) {
            const int entry = entryAt(list);
            // The range test must come first, as it guards the index. With right entries 2 and 5
            // and two lists that both show 5, the first is right and the second is not.
            if (!picked(entry) || credited[index(entry)])
                continue;
            if (std::find(group.rightEntries.begin(), group.rightEntries.end(), entry) == group.rightEntries.end())
                continue;
            credited[index(entry)] = true;
            verdicts.right[index(list)] = true;
        }
    }
    return verdicts;
}

Standing ListRules::key() const
{
    if (exercise_.groups.empty())
        return Standing(exercise_.rightEntries.begin(), exercise_.rightEntries.end());
    Standing key;
    // Groups stand in list order and cover every list, so joining their entries puts each at its
    // list's index.
    for (const AnswerGroup& group : exercise_.groups)
        key.insert(key.end(), group.rightEntries.begin(), group.rightEntries.end());
    return key;
}

}  // namespace sonorix
