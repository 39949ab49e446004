/*
 * Turns the key into a standing and judges ticks against it.
 */
#include "rules/BoxRules.h"

namespace sonorix {

Standing BoxRules::key() const
{
    Standing key;
    for (bool ticked : key_)
        key.push_back(ticked ? Ticked : Unticked);
    return key;
}

Verdicts BoxRules::judge(const Standing& ticks) const
{
    Verdicts verdicts;
    // A box beyond the end of ticks is wrong, even if its key is unticked.
    for (std::size_t i = 0; i < key_.size(); ++i)
        verdicts.right.push_back(i < ticks.size() && (ticks[i] == Ticked) == key_[i]);
    return verdicts;
}

}  // namespace sonorix
