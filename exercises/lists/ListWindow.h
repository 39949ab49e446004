#pragma once
// What the drop-down list exercises 4, 6, 9, 11 and 12 share on screen:
// their lists, built from the exercise's table, which pass the pupil's picks
// to the list rules and show the marks and the key the report asks for.

#include "exercises/ExerciseWindow.h"
#include "rules/LayoutTables.h"
#include "rules/ListRules.h"
#include "widgets/DropDownList.h"

#include <span>
#include <vector>

namespace sonorix {

class ListWindow : public ExerciseWindow {
    Q_OBJECT
public:
    ListWindow(ExerciseHost& host, int number, const ExerciseLayout& layout, const ListExercise& exercise,
               std::span<const ListSpec> lists);

    std::uint8_t answeredCount() const override { return rules_.answeredCount(); }
    int correctCount() const override { return rules_.correctCount(); }
    void showErrors() override;
    void showAnswers() override;

    DropDownList* list(int k) const { return lists_[std::size_t(k)]; }
    // A text beside each list (a definition, a term) that also names it to
    // assistive technologies: labels[k] goes with list k.
    void labelLists(std::span<const LabelSpec> labels);

private:
    ListRules rules_;
    std::vector<DropDownList*> lists_;
};

}  // namespace sonorix
