#include "shell/Kiosk.h"

#include "exercises/ExerciseWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace sonorix {

namespace {

// The menu's buttons, in a row, and how far from the screen's edge they go when they move.
constexpr const char* Buttons[] = {"StartButton", "ExitButton", "ResultsButton", "AboutButton"};
constexpr int EdgeMargin = 16;

}  // namespace

Kiosk::Kiosk(QWidget& menu) : QObject(&menu), menu_(menu)
{
    // Key presses go to whichever control has the focus, and windows come
    // and go: all are looked at here, before anything takes them.
    qApp->installEventFilter(this);
}

void Kiosk::watch(QWidget* window)
{
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& w) { return !w; }),
                   windows_.end());
    windows_.emplace_back(window);
}

QWidget* Kiosk::windowOver(const QWidget* control) const
{
    const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
    QWidget* over = nullptr;
    for (const QPointer<QWidget>& window : windows_) {
        if (!window || !window->isVisible() || window->isMinimized() || !window->frameGeometry().intersects(place))
            continue;
        if (!over || window == lastActive_)
            over = window;
    }
    return over;
}

void Kiosk::handBackKeyboard()
{
    if (!menu_.isActiveWindow())
        return;
    // Not a choice of the menu's: while an exercise is open, a click beside
    // it leaves the keyboard with the window the pupil works in.
    QWidget* exercise = nullptr;
    for (const QPointer<QWidget>& window : windows_)
        if (qobject_cast<ExerciseWindow*>(window.data()) && window->isVisible() && !window->isMinimized())
            exercise = window;
    if (!exercise)
        return;
    if (lastActive_ && lastActive_->isVisible() && !lastActive_->isMinimized())
        lastActive_->activateWindow();
    else
        exercise->activateWindow();
}

bool Kiosk::coversButtons(const QRect& place) const
{
    for (const QPointer<QWidget>& window : windows_)
        if (qobject_cast<ExerciseWindow*>(window.data()) && window->isVisible() && !window->isMinimized() &&
            window->frameGeometry().intersects(place))
            return true;
    return false;
}

void Kiosk::placeButtons()
{
    placing_ = false;
    const QWidget* title = menu_.findChild<QWidget*>(QStringLiteral("Title"), Qt::FindDirectChildrenOnly);
    std::vector<QWidget*> buttons;
    for (const char* name : Buttons)
        if (auto* button = menu_.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            buttons.push_back(button);
    if (!title || buttons.size() != std::size(Buttons))
        return;  // the controls are not made yet
    if (buttonHomes_.empty())
        for (const QWidget* button : buttons)
            buttonHomes_.push_back(button->pos() - title->pos());
    QRect row;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        row |= QRect(title->pos() + buttonHomes_[i], buttons[i]->size());
    // At home in the menu; else along the bottom of the screen, or its top;
    // where an exercise covers them everywhere, at home.
    const int left = row.left();
    const QPoint places[] = {row.topLeft(), QPoint(left, menu_.height() - EdgeMargin - row.height()),
                             QPoint(left, EdgeMargin)};
    QPoint chosen = row.topLeft();
    for (const QPoint place : places) {
        const QRect onScreen(menu_.mapToGlobal(place), row.size());
        if (!coversButtons(onScreen)) {
            chosen = place;
            break;
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->move(title->pos() + buttonHomes_[i] + (chosen - row.topLeft()));
}

bool Kiosk::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (auto* control = qobject_cast<QWidget*>(watched); control && control->window() == &menu_) {
            if (QWidget* over = windowOver(control)) {
                over->activateWindow();
                return true;
            }
        }
        break;
    case QEvent::WindowActivate:
        if (watched == &menu_) {
            // A click on the menu's free space gives it the keyboard; once
            // the click is done, the keyboard goes back where the pupil works.
            QTimer::singleShot(0, this, &Kiosk::handBackKeyboard);
        } else if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow()) {
            if (std::find(windows_.begin(), windows_.end(), window) != windows_.end())
                lastActive_ = window;
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        // An exercise came, went or moved, or the menu took the screen: the buttons find their place once the
        // events of the moment are all in.
        if (!placing_ && (watched == &menu_ || qobject_cast<ExerciseWindow*>(watched))) {
            placing_ = true;
            QTimer::singleShot(0, this, &Kiosk::placeButtons);
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sonorix
