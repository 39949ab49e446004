/*
 * Keeps one chosen master and one kind per master: linking turns the choice into an answer and
 * clears it. Answers are stored by master number, while the exercise's tables follow the screen,
 * so a row index built by the constructor joins the two. Standings handed in use the same
 * numbering when they are restored, checked or judged.
 */
#include "rules/LinkRules.h"

#include <cassert>

namespace sonorix {

// The exercise is held by reference, so it must outlive the rules.
LinkRules::LinkRules(const LinkExercise& exercise) : exercise_(exercise)
{
    assert(exercise.masters.size() <= MaxMasters && exercise.lines.size() == exercise.masters.size());
    for (std::size_t row = 0; row < exercise.masters.size(); ++row) {
        const int master = exercise.masters[row].number;
        assert(master >= 1 && master <= masterCount());
        rowOf_[index(master)] = row;
    }
    kinds_.fill(NoAnswer);
}

void LinkRules::chooseMaster(int master)
{
    if (master >= 1 && master <= masterCount())
        chosen_ = master;
}

std::optional<int> LinkRules::linkTo(int kind)
{
    // A refused kind leaves the choice in place; only a link made below spends it.
    if (kind < 1 || kind > KindCount || chosen_ == NoMaster)
        return std::nullopt;
    const int master = chosen_;
    kinds_[index(master)] = kind;
    chosen_ = NoMaster;
    return master;
}

const Line& LinkRules::lineTo(int master, int kind) const
{
    return exercise_.lines[rowOf_[index(master)]][static_cast<std::size_t>(kind - 1)];
}

void LinkRules::putStanding(const Standing& standing)
{
    for (int master = 1; master <= masterCount(); ++master) {
        const int kind = index(master) < standing.size() ? standing[index(master)] : NoAnswer;
        // lineTo uses a kind as an array index, so one out of range is stored as no answer.
        kinds_[index(master)] = kind >= 1 && kind <= KindCount ? kind : NoAnswer;
    }
    chosen_ = NoMaster;
}

Standing LinkRules::key() const
{
    Standing key;
    for (int master = 1; master <= masterCount(); ++master)
        key.push_back(spec(master).rightKind);
    return key;
}

bool LinkRules::complete(const Standing& standing) const
{
    // index(masterCount() + 1) is the count itself; answers past it are cut off before the check.
    return standing.size() >= index(masterCount() + 1) &&
           everyItemAnswered(Standing(standing.begin(), standing.begin() + masterCount()));
}

Verdicts LinkRules::judge(const Standing& standing) const
{
    Verdicts verdicts;
    for (int master = 1; master <= masterCount(); ++master)
        verdicts.right.push_back(index(master) < standing.size() && standing[index(master)] == spec(master).rightKind);
    return verdicts;
}

}  // namespace sonorix
