#pragma once
// The rules of the check-box exercise: every box is one answer, right when
// its tick (ticked or not) is the key's when "ПРИНЯТЬ" is pressed.

#include "rules/Standing.h"

#include <span>

namespace sonorix {

constexpr int Unticked = 0;
constexpr int Ticked = 1;

class BoxRules {
public:
    // key[i]: whether box i is right ticked. The rules keep a view of it.
    explicit BoxRules(std::span<const bool> key) : key_(key) {}

    int boxCount() const { return static_cast<int>(key_.size()); }

    // By box: Ticked or Unticked.
    Standing key() const;
    // By box.
    Verdicts judge(const Standing& ticks) const;

private:
    std::span<const bool> key_;
};

}  // namespace sonorix
