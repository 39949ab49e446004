/*
 * Turns a table of ListSpec into drop-down lists and carries answers between them and the list
 * rules. The position in lists_ is the shared index: labels, standings and verdicts all use
 * element k for list k, so the order of the table must match the exercise's key.
 */
#include "exercises/lists/ListWindow.h"

#include "widgets/TextLabel.h"
#include "widgets/Verdict.h"

namespace sonorix {

ListWindow::ListWindow(ExerciseHost& host, int number, const ExerciseLayout& layout, const ListExercise& exercise,
                       std::span<const ListSpec> lists)
    : ExerciseWindow(host, number, layout), rules_(exercise)
{
    for (const ListSpec& spec : lists) {
        auto* box = new DropDownList(this, spec);
        // Only the pupil's picks: setting an entry from the program raises nothing here.
        connect(box, &QComboBox::activated, this, &ListWindow::pupilAnswered);
        lists_.push_back(box);
        addTabStop(box);
    }
    // front() on an empty vector is undefined, hence the test.
    if (!lists_.empty())
        lists_.front()->setFocus();
}

void ListWindow::labelLists(std::span<const LabelSpec> labels)
{
    // Stops at the shorter of the two, so surplus labels are not created and surplus lists stay
    // unnamed.
    for (std::size_t k = 0; k < labels.size() && k < lists_.size(); ++k) {
        const TextLabel* label = fittedLabel(this, labels[k], TextLook{.pixelSize = 13});
        lists_[k]->setAccessibleName(label->text());
    }
}

Standing ListWindow::standing() const
{
    Standing shown;
    for (const DropDownList* box : lists_)
        shown.push_back(box->currentIndex());
    return shown;
}

void ListWindow::putStanding(const Standing& standing)
{
    // A standing shorter than the window resets the remaining lists to NoEntry, so no earlier pick
    // survives.
    for (std::size_t k = 0; k < lists_.size(); ++k)
        lists_[k]->setCurrentIndex(k < standing.size() ? standing[k] : NoEntry);
}

void ListWindow::markVerdicts(const Verdicts& verdicts)
{
    // A list without a verdict is marked as not right.
    for (std::size_t k = 0; k < lists_.size(); ++k)
        markAnswer(lists_[k], k < verdicts.right.size() && verdicts.right[k]);
}

void ListWindow::unmarkVerdicts()
{
    for (DropDownList* box : lists_)
        unmarkAnswer(box);
}

}  // namespace sonorix
