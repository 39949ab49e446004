#pragma once
// The rules of the check-box exercise: every box is one answer, right when it
// is in its right state (ticked or not) at an acceptance. A box once found
// right stays right in its window, whatever the pupil ticks afterwards.

#include <span>
#include <vector>

namespace sonorix {

class BoxRules {
public:
    // key[i]: whether box i is right ticked. The rules keep a view of it.
    explicit BoxRules(std::span<const bool> key);

    int boxCount() const { return static_cast<int>(key_.size()); }
    bool rightTick(int box) const { return key_[index(box)]; }

    // "ПРИНЯТЬ": every box whose tick matches the key sets its flag; a box in
    // its wrong state keeps the flag it had. Gives CorrectCount.
    int accept(std::span<const bool> ticks);

    bool itemRight(int box) const { return itemRight_[index(box)]; }
    int correctCount() const;

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }

    std::span<const bool> key_;
    std::vector<bool> itemRight_;
};

}  // namespace sonorix
