#pragma once
// What the drop-down list exercises 4, 6, 9, 11 and 12 share on screen:
// their lists, built from the exercise's table, whose entries shown are the
// answers the list rules judge, with the marks and the key the report asks for.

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

    Standing standing() const override;
    bool complete(const Standing& standing) const override { return rules_.complete(standing); }
    Verdicts judge(const Standing& standing) const override { return rules_.judge(standing); }

    DropDownList* list(int k) const { return lists_[std::size_t(k)]; }
    // A text beside each list (a definition, a term) that also names it to
    // assistive technologies: labels[k] goes with list k.
    void labelLists(std::span<const LabelSpec> labels);

protected:
    void putStanding(const Standing& standing) override;
    Standing key() const override { return rules_.key(); }
    void markVerdicts(const Verdicts& verdicts) override;
    void unmarkVerdicts() override;

private:
    ListRules rules_;
    std::vector<DropDownList*> lists_;
};

}  // namespace sonorix
