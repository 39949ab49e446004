#pragma once
// What an exercise window shows, item by item, as plain numbers: the slot each
// plate stands on, the entry each list shows, the kind each master is linked
// to, each box's tick. An acceptance keeps it, so the report can bring the
// answers it judged back into the window, and the rules judge nothing else.

#include <algorithm>
#include <vector>

namespace sonorix {

inline constexpr int NoAnswer = -1;

using Standing = std::vector<int>;

// One verdict per item of the exercise, in item order.
struct Verdicts {
    std::vector<bool> right;
    int correct() const { return static_cast<int>(std::count(right.begin(), right.end(), true)); }
    int total() const { return static_cast<int>(right.size()); }
};

// What one acceptance judged: the answers as they stood, and their verdicts.
struct JudgedAnswers {
    Standing standing;
    Verdicts verdicts;
};

// Every item holds an answer.
inline bool everyItemAnswered(const Standing& standing)
{
    return std::none_of(standing.begin(), standing.end(), [](int answer) { return answer == NoAnswer; });
}

inline bool anyItemAnswered(const Standing& standing)
{
    return std::any_of(standing.begin(), standing.end(), [](int answer) { return answer != NoAnswer; });
}

}  // namespace sonorix
