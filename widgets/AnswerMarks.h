#pragma once
// The right-answer marks beside the slots (exercises 1 and 3): hidden until
// "Показать ошибки", then shown with what their ticks say put into words too.

#include "widgets/Mark.h"
#include "rules/LayoutTables.h"

#include <span>
#include <vector>

namespace sonorix {

class AnswerMarks {
public:
    AnswerMarks(QWidget* window, std::span<const MarkSpec> marks, Size size);

    Mark* operator[](std::size_t slot) const { return marks_[slot]; }
    Mark* front() const { return marks_.front(); }
    std::size_t size() const { return marks_.size(); }

    // Every mark shown, its tick shown and told as right or wrong.
    void show();
    // Every mark hidden, its words and crosses gone with it; the ticks stay.
    void hide();
    // Hidden and unticked, as at the start of an attempt.
    void reset();

private:
    std::vector<Mark*> marks_;
};

}  // namespace sonorix
