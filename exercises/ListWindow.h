#pragma once
// What the drop-down list exercises share on screen: their lists, built from
// the exercise's table, which pass the pupil's picks to the list rules and
// show the marks and the key the report asks for.

#include "exercises/ExerciseWindow.h"
#include "exercises/ListLayout.h"
#include "exercises/ListRules.h"

#include <QComboBox>

#include <vector>

namespace sonorix {

// A pick-only list: the pupil chooses one of its fixed entries and cannot
// type. It starts with nothing picked.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    DropDownList(QWidget* parent, const ListSpec& spec);

    void setBackgroundColour(NamedColour background);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor background_;
    bool popupMade_ = false;
};

enum class ButtonFocus { BackFirst, AcceptFirst };

class ListExerciseWindow : public ExerciseWindow {
    Q_OBJECT
public:
    ListExerciseWindow(QuizHost& host, int number, const ExerciseLayout& layout, const ListExercise& exercise,
                       std::span<const ListSpec> lists, ButtonFocus buttonFocus = ButtonFocus::BackFirst);

    std::uint8_t answeredCount() const override { return rules_.answeredCount(); }
    int correctCount() override { return rules_.correctCount(); }
    void showErrors() override;
    void showAnswers() override;

protected:
    DropDownList* list(int k) const { return lists_[std::size_t(k)]; }

private:
    ListRules rules_;
    std::vector<DropDownList*> lists_;
};



}  // namespace sonorix
