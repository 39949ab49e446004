#pragma once
// What every keyboard-reachable control of the quiz shares: which keys press
// it, and the focus frame it draws.

class QKeyEvent;
class QWidget;

namespace sonorix {

// Space, Return or Enter, pressed once (auto-repeat presses nothing).
bool isPressKey(const QKeyEvent* event);
// Space, Return or Enter held down: the repeats of a press already made.
bool isHeldPressKey(const QKeyEvent* event);
// Space, Return or Enter with Alt, Ctrl or Super held: a chord meant for the
// window manager (Alt+Space opens its window menu), which presses no control.
bool isChordOnPressKey(const QKeyEvent* event);

// The classic dotted focus frame, a little inside the control's edge.
void paintFocusFrame(QWidget* widget);

}  // namespace sonorix
