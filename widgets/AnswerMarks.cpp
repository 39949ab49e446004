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
        // A shown mark that the pupil toggles says what it shows now.
        QObject::connect(box, &QCheckBox::toggled, box, [box](bool ticked) {
            if (!box->isHidden())
                setVerdict(box, ticked);
        });
        marks_.push_back(box);
    }
}

void AnswerMarks::show()
{
    for (Mark* mark : marks_) {
        mark->show();
        setVerdict(mark, mark->isChecked());
    }
}

void AnswerMarks::hide()
{
    for (Mark* mark : marks_) {
        mark->hide();
        clearVerdict(mark);
    }
}

void AnswerMarks::reset()
{
    hide();
    for (Mark* mark : marks_)
        mark->setChecked(false);
}

}  // namespace sonorix
