#include "widgets/AnswerMarks.h"

#include "widgets/Verdict.h"

namespace sonorix {

AnswerMarks::AnswerMarks(QWidget* window, std::span<const MarkSpec> marks, Size size)
{
    for (std::size_t s = 0; s < marks.size(); ++s) {
        const MarkSpec& mark = marks[s];
        auto* box = new Mark(window, mark.control, QStringLiteral("Отметка верного ответа %1").arg(s + 1),
                             Place{mark.at.x, mark.at.y, size.width, size.height});
        box->hide();
        // A shown mark that the pupil toggles says and shows what its tick shows now.
        QObject::connect(box, &QCheckBox::toggled, box, [box] {
            if (!box->isHidden())
                markTick(box);
        });
        marks_.push_back(box);
    }
}

void AnswerMarks::show()
{
    for (Mark* mark : marks_) {
        mark->show();
        markTick(mark);
    }
}

void AnswerMarks::hide()
{
    for (Mark* mark : marks_) {
        mark->hide();
        unmarkTick(mark);
    }
}

void AnswerMarks::reset()
{
    hide();
    for (Mark* mark : marks_)
        mark->setChecked(false);
}

}  // namespace sonorix
