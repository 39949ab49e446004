#pragma once
// The right-answer marks beside the slots (exercises 1 and 3): hidden until
// "Показать ошибки", then shown ticked where the slot's answer is right, and
// what they show put into words too. They show a verdict: the pupil cannot
// tick them.

#include "rules/LayoutTables.h"
#include "widgets/Mark.h"

#include <span>
#include <vector>

namespace sonorix {

class AnswerMarks {
public:
    AnswerMarks(QWidget* window, std::span<const MarkSpec> marks, Size size);

    Mark* operator[](std::size_t slot) const { return marks_[slot]; }
    Mark* front() const { return marks_.front(); }
    std::size_t size() const { return marks_.size(); }

    // Every mark shown, ticked by its slot's verdict, told as "верно" or
    // "неверно", an empty box crossed.
    void show(const std::vector<bool>& right);
    // Every mark hidden and unticked, its words and crosses gone with it.
    void hide();

private:
    std::vector<Mark*> marks_;
    std::vector<bool> right_;
};

}  // namespace sonorix
