#include "widgets/Look.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace sonorix {

QString toQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QColor colour(NamedColour name)
{
    switch (name) {
    case NamedColour::Window: return QColor(240, 202, 166);
    case NamedColour::InactiveCaption: return QColor(191, 205, 219);
    case NamedColour::Background: return QColor(58, 110, 165);
    case NamedColour::WindowText: return QColor(0, 0, 0);
    case NamedColour::Black: return QColor(0, 0, 0);
    case NamedColour::Lime: return QColor(0, 255, 0);
    case NamedColour::Red: return QColor(255, 0, 0);
    case NamedColour::Green: return QColor(0, 128, 0);
    case NamedColour::Maroon: return QColor(128, 0, 0);
    case NamedColour::Navy: return QColor(0, 0, 128);
    case NamedColour::Purple: return QColor(128, 0, 128);
    case NamedColour::Teal: return QColor(0, 128, 128);
    case NamedColour::White: return QColor(255, 255, 255);
    }
    return {};
}

namespace {

// The face every text is drawn in, chosen by measuring every text of every
// window against its box (docs/fonts.md). It is compiled into the program
// from the packaged files, so every machine draws the same widths whatever
// fonts its desktop has.
constexpr char FaceFamily[] = "PT Sans Narrow";
// Its own width: a condensed cut. Qt reads a font's stretch against a face
// of normal width (100) and widens a condensed face to reach it.
constexpr int FaceStretch = QFont::Condensed;

bool faceHeld = false;
bool faceRegistered = false;

// Registered on first use unless held, by name and from the program's own
// resources: no search through the system's families, and no other copy of the face.
const QStringList& faceFamilies()
{
    static const QStringList families{QString::fromLatin1(FaceFamily)};
    if (!faceHeld)
        registerFace();
    return families;
}

}  // namespace

void holdFace() { faceHeld = true; }

void registerFace()
{
    if (std::exchange(faceRegistered, true))
        return;
    // The first font added starts fontconfig and reads the system's fonts:
    // the largest single cost of the start.
    for (const char* file : {":/face/regular.ttf", ":/face/bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    faceHeld = false;
}

QString faceFamily() { return faceFamilies().front(); }

QFont uiFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(faceFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Letters fitted to the pixel grid only in height: a desktop set to full
    // hinting would otherwise round every advance and widen the texts the
    // layouts were measured with.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont narrowed(QFont font, int percent)
{
    font.setStretch(percent * FaceStretch / 100);
    return font;
}

void useFaceThroughout()
{
    // What sets no font of its own, the question box above all, takes the
    // application's: the face at the windows' default 11 pixels.
    QApplication::setFont(uiFont(11));
}

namespace {

void applyColours(QWidget* widget, const QColor& window, const QColor& text)
{
    setColours(widget, {window, text, widget->palette().color(QPalette::Base)});
}

}  // namespace

// Widgets with the same colours share one fully specified palette. The style
// caches what it draws under the palette's key, so a fresh palette for every
// new window would fill that cache with copies of the same buttons.
void setColours(QWidget* widget, const Colours& colours)
{
    static std::map<std::tuple<QRgb, QRgb, QRgb>, QPalette> palettes;
    const auto key = std::make_tuple(colours.window.rgba(), colours.text.rgba(), colours.base.rgba());
    auto found = palettes.find(key);
    if (found == palettes.end()) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, colours.window);
        palette.setColor(QPalette::Base, colours.base);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, colours.text);
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                palette.setBrush(g, r, palette.brush(g, r));
            }
        found = palettes.emplace(key, palette).first;
    }
    widget->setPalette(found->second);
}

QIcon runIcon(const QString& resource)
{
    // Kept by the application object, so it goes before the icon plugin does.
    QCoreApplication* application = QCoreApplication::instance();
    const QByteArray key = "sonorix-icon:" + resource.toUtf8();
    const QVariant kept = application->property(key.constData());
    if (kept.isValid())
        return kept.value<QIcon>();
    const QIcon icon(resource);
    application->setProperty(key.constData(), icon);
    return icon;
}

void setBackground(QWidget* widget, NamedColour name)
{
    applyColours(widget, colour(name), widget->palette().color(QPalette::WindowText));
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, NamedColour name)
{
    applyColours(widget, widget->palette().color(QPalette::Window), colour(name));
}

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
    const QPoint corner = area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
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
