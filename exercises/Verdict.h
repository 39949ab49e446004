#pragma once
// What "Показать ошибки" marks by colour or tick, said in words as well: the
// control's accessible description becomes "верно" or "неверно", so a screen
// reader tells it and nobody has to tell red from green.

class QWidget;

namespace sonorix {

inline constexpr const char* RightVerdict = "верно";
inline constexpr const char* WrongVerdict = "неверно";

void setVerdict(QWidget* control, bool right);
// The marking is gone (answers shown, attempt restarted): so is its description.
void clearVerdict(QWidget* control);

}  // namespace sonorix
