#pragma once
// What "Показать ошибки" marks, told in words as well as by its colour or
// tick: the control's accessible description becomes "верно" or "неверно",
// so a screen reader tells it and nobody has to tell red from green.

#include "rules/Colours.h"

class QWidget;

namespace sonorix {

inline constexpr const char* RightVerdict = "верно";
inline constexpr const char* WrongVerdict = "неверно";

void setVerdict(QWidget* control, bool right);
// The marking is gone (answers shown, attempt restarted): so is its description.
void clearVerdict(QWidget* control);

// A coloured answer (plate, list, box): clLime or clRed and the spoken word,
// set in one call so that they cannot disagree.
template <class Control>
void markAnswer(Control* control, bool right)
{
    control->setBackgroundColour(right ? NamedColour::Lime : NamedColour::Red);
    setVerdict(control, right);
}

// The answer back in its own colour, with nothing said of it.
template <class Control>
void unmarkAnswer(Control* control)
{
    control->setBackgroundColour(NamedColour::InactiveCaption);
    clearVerdict(control);
}

}  // namespace sonorix
