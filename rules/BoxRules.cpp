#include "rules/BoxRules.h"

#include <algorithm>
#include <cassert>

namespace sonorix {

BoxRules::BoxRules(std::span<const bool> key) : key_(key), itemRight_(key.size(), false) {}

int BoxRules::accept(std::span<const bool> ticks)
{
    assert(ticks.size() == key_.size());
    const std::size_t judged = std::min(ticks.size(), key_.size());
    for (std::size_t i = 0; i < judged; ++i)
        if (ticks[i] == key_[i])
            itemRight_[i] = true;
    return correctCount();
}

int BoxRules::correctCount() const
{
    return static_cast<int>(std::count(itemRight_.begin(), itemRight_.end(), true));
}

}  // namespace sonorix
