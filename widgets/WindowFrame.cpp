#include "widgets/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace sonorix {

namespace {

// The window manager's frame around the quiz's windows, once one of them has
// been shown in it; none before that, and none without a window manager.
QMargins knownFrame()
{
    static QMargins known;
    if (known.isNull())
        for (const QWindow* shown : QGuiApplication::topLevelWindows())
            if (shown->isVisible() && !shown->frameMargins().isNull()) {
                known = shown->frameMargins();
                break;
            }
    return known;
}

// Frame included, in the middle of the primary screen's free area, and never
// over its top or left edge, where the title bar would be out of reach.
void centre(QWidget* window, const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint corner =
        area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    // Placed by its client area, which the window manager frames where it
    // stands: where a frame's corner is asked for instead, Qt and the window
    // manager do not agree on it for a window not yet shown.
    const QPoint frameCorner(std::max(corner.x(), area.left()), std::max(corner.y(), area.top()));
    window->setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), window->size()));
}

// The first window shown learns its frame only once the window manager has
// put it in one, which moves nothing the window is told of: it looks for up
// to five seconds after being shown (a loaded machine's window manager may be
// slow) and moves to the middle then, once, unless it has been made full
// screen since.
class CentreInFrame : public QObject {
public:
    explicit CentreInFrame(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        looks_.setInterval(25);
        connect(&looks_, &QTimer::timeout, this, &CentreInFrame::look);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !looks_.isActive()) {
            tries_ = 0;
            looks_.start();
        }
        return false;
    }

private:
    void look()
    {
        const QMargins frame = window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
        if (frame.isNull() && ++tries_ < 200 && window_->isVisible())
            return;
        if (!frame.isNull()) {
            if (!(window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
                centre(window_, frame);
            deleteLater();  // once: later the pupil may move it
        }
        looks_.stop();  // no window manager: nothing to allow for, till the next show
    }

    QWidget* window_;
    QTimer looks_;
    int tries_ = 0;
};

// A window that the window manager minimises comes straight back. Some
// window managers (Openbox among them) offer to minimise any window, whatever
// it asks for; a minimised modal window leaves the menu deaf with nothing on
// the screen to bring it back, and on exam days there is no task bar.
class StaysOnScreen : public QObject {
public:
    explicit StaysOnScreen(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && (window_->windowState() & Qt::WindowMinimized))
            QTimer::singleShot(0, this, [this] {
                window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
                window_->show();
                window_->raise();
                window_->activateWindow();
            });
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void keepOnScreen(QWidget* window)
{
    // Title, system menu and close box only, where the window manager asks.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    new StaysOnScreen(window);
}

void makeFixedWindow(QWidget* window, int width, int height)
{
    window->setWindowFlags(Qt::Window);
    keepOnScreen(window);
    window->setFixedSize(width, height);
    const QMargins frame = knownFrame();
    centre(window, frame);
    if (frame.isNull())
        new CentreInFrame(window);
}

}  // namespace sonorix
