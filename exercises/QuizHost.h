#pragma once
// What an exercise window needs of the run that opened it.

#include "exercises/UnitStates.h"

namespace sonorix {

class ExerciseWindow;

class QuizHost {
public:
    virtual ~QuizHost() = default;
    // "ПРИНЯТЬ": judge the window's attempt and report on it.
    virtual void acceptAnswers(ExerciseWindow& window) = 0;
    // Whether the report created last has its errors shown (the links exercise colours by it).
    virtual bool latestReportShowsErrors() const = 0;
    virtual UnitStates& unitStates() = 0;
};

}  // namespace sonorix
