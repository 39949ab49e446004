#include "shell/Kiosk.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace sonorix {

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
    QWidget* focused = menu_.focusWidget();
    if (!menu_.isActiveWindow() || !focused)
        return;
    if (QWidget* over = windowOver(focused))
        over->activateWindow();
}

void Kiosk::restore(QWidget* window)
{
    if (!window->isVisible() || !window->isMinimized())
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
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
            // the click is done, the keyboard goes back where the pupil sees.
            QTimer::singleShot(0, this, &Kiosk::handBackKeyboard);
        } else if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow()) {
            if (std::find(windows_.begin(), windows_.end(), window) != windows_.end())
                lastActive_ = window;
        }
        break;
    case QEvent::WindowStateChange:
        // The window manager iconifies a window with all the windows tied to
        // it, the full-screen menu too, which leaves the screen blank: each
        // comes back at once.
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow() && window->isMinimized())
            QTimer::singleShot(0, window, [this, window] { restore(window); });
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sonorix
