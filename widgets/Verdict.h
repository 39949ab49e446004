#pragma once
// What "Показать ошибки" marks, told three ways at once: by its colour or
// tick, by a sign whose shape says right or wrong without the colour (a
// tick, a cross, a dashed line), and in words, as the control's accessible
// description "верно" or "неверно" that a screen reader tells. So nobody has
// to tell red from green.

#include "rules/Colours.h"
#include "widgets/VerdictSign.h"

#include <QPen>

class QWidget;

namespace sonorix {

class Mark;

inline constexpr const char* RightVerdict = "верно";
inline constexpr const char* WrongVerdict = "неверно";

void setVerdict(QWidget* control, bool right);
// The marking is gone (answers shown, attempt restarted): so is its description.
void clearVerdict(QWidget* control);

// A coloured answer (plate, list, box): clLime or clRed, its tick or cross
// and the spoken word, set in one call so that they cannot disagree.
template <class Control>
void markAnswer(Control* control, bool right)
{
    control->setBackgroundColour(right ? NamedColour::Lime : NamedColour::Red);
    control->setSign(right ? VerdictSign::Right : VerdictSign::Wrong);
    setVerdict(control, right);
}

// The answer back in its own colour, with no sign and nothing said of it.
template <class Control>
void unmarkAnswer(Control* control)
{
    control->setBackgroundColour(NamedColour::InactiveCaption);
    control->setSign(VerdictSign::None);
    clearVerdict(control);
}

// A shown right-answer mark (exercises 1 and 3): ticked, it shows right (lime
// and a tick), unticked, wrong (red and a cross), and the word follows.
void markTick(Mark* mark);
// The mark hidden: no cross and nothing said.
void unmarkTick(Mark* mark);

// The pen of a link line: a wrong one (clRed) is dashed as well as red, so
// it differs from a right one (clGreen, solid) by more than its colour.
QPen linkPen(NamedColour colour, int width);

}  // namespace sonorix
