#pragma once
// The answer state that every window of one exercise shares (counters, the
// pending plate). The run keeps one per exercise; each exercise decides its
// type, so the run needs to know none of them.

#include "rules/Catalogue.h"

#include <any>
#include <array>

namespace sonorix {

class SharedStates {
public:
    template <class State>
    State& of(int exercise)
    {
        std::any& slot = states_[static_cast<std::size_t>(exercise - 1)];
        if (State* state = std::any_cast<State>(&slot))
            return *state;
        return slot.emplace<State>();
    }

private:
    std::array<std::any, ExerciseCount> states_;
};

}  // namespace sonorix
