#include "exercises/lists/ListWindow.h"

#include "widgets/TextLabel.h"
#include "widgets/Verdict.h"

namespace sonorix {

ListWindow::ListWindow(ExerciseHost& host, int number, const ExerciseLayout& layout, const ListExercise& exercise,
                       std::span<const ListSpec> lists)
    : ExerciseWindow(host, number, layout), rules_(exercise, host.sharedStates().of<ListUnitState>(number))
{
    for (std::size_t k = 0; k < lists.size(); ++k) {
        auto* box = new DropDownList(this, lists[k]);
        // Only the pupil's picks: setting an entry from the program raises nothing here.
        connect(box, &QComboBox::activated, this, [this, k, box] { rules_.pick(int(k), box->currentIndex()); });
        lists_.push_back(box);
        addTabStop(box);
    }
    if (!lists_.empty())
        lists_.front()->setFocus();
}

void ListWindow::labelLists(std::span<const LabelSpec> labels)
{
    for (std::size_t k = 0; k < labels.size() && k < lists_.size(); ++k) {
        const TextLabel* label = fittedLabel(this, labels[k], TextLook{.pixelSize = 13});
        lists_[k]->setAccessibleName(label->text());
    }
}

void ListWindow::showErrors()
{
    for (std::size_t k = 0; k < lists_.size(); ++k)
        markAnswer(lists_[k], rules_.itemRight(int(k)));
}

void ListWindow::showAnswers()
{
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        unmarkAnswer(lists_[k]);
        lists_[k]->setCurrentIndex(rules_.answerEntry(int(k)));
    }
}

}  // namespace sonorix
