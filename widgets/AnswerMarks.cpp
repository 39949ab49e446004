/*
 * Builds one hidden box per mark and keeps in right_ the ticks they must carry; a toggle that
 * disagrees with right_ is undone.
 */
#include "widgets/AnswerMarks.h"

#include "widgets/Verdict.h"

namespace sonorix {

AnswerMarks::AnswerMarks(QWidget* window, std::span<const MarkSpec> marks, Size size) : right_(marks.size(), false)
{
    for (std::size_t s = 0; s < marks.size(); ++s) {
        const MarkSpec& mark = marks[s];
        auto* box = new Mark(window, mark.control, QStringLiteral("Отметка верного ответа %1").arg(s + 1),
                             Place{mark.at.x, mark.at.y, size.width, size.height});
        box->hide();
        // A click or a key on a shown mark changes nothing of what it says.
        QObject::connect(box, &QCheckBox::toggled, box, [this, box, s](bool ticked) {
            // Setting the tick back fires toggled again, but then it matches right_ and the
            // handler stops.
            if (ticked != right_[s])
                box->setChecked(right_[s]);
        });
        marks_.push_back(box);
    }
}

void AnswerMarks::show(const std::vector<bool>& right)
{
    for (std::size_t s = 0; s < marks_.size(); ++s) {
        // Stored before setChecked, or the handler would undo the tick. Given {true} for three
        // marks, the last two show unticked.
        right_[s] = s < right.size() && right[s];
        marks_[s]->setChecked(right_[s]);
        marks_[s]->show();
        markTick(marks_[s]);
    }
}

void AnswerMarks::hide()
{
    for (std::size_t s = 0; s < marks_.size(); ++s) {
        marks_[s]->hide();
        unmarkTick(marks_[s]);
        // Cleared first, or the handler would tick the box again.
        right_[s] = false;
        marks_[s]->setChecked(false);
    }
}

}  // namespace sonorix
