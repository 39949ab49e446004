#pragma once
// What every keyboard-reachable control of the quiz shares: which keys press
// it, and the focus ring it draws.

class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace sonorix {

// Space, Return or Enter, pressed once (auto-repeat presses nothing).
bool isPressKey(const QKeyEvent* event);
// Space, Return or Enter held down: the repeats of a press already made.
bool isHeldPressKey(const QKeyEvent* event);
// Space, Return or Enter with Alt, Ctrl or Super held: a chord meant for the
// window manager (Alt+Space opens its window menu), which presses no control.
bool isChordOnPressKey(const QKeyEvent* event);

// How far inside a control's edge its ring is drawn, and how wide the ring is.
inline constexpr int FocusRingInset = 1;
inline constexpr int FocusRingWidth = 2;

// The focus ring: two pixels of black, `inset` pixels inside `outer` (the
// control's outermost pixels), on whole device pixels and so flush with a
// one-pixel frame. Black has a contrast of 3:1 or more against every colour
// under it in the quiz: the window's tan, the plates' blue, lime and red,
// white, the buttons' grey.
void paintFocusRing(QPainter& painter, const QRect& outer, int inset = FocusRingInset);
// The ring a little inside the control's edge, from its paint event after its own painting.
void paintFocusFrame(QWidget* widget, int inset = FocusRingInset);

}  // namespace sonorix
