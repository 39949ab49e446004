/*
 * Gives the windows their shared look: named colours, one interface font family, cached icons, and
 * fixed, centred window frames. The two palette setters turn a name into RGB through colour() and
 * change a copy of the widget's palette, so roles set earlier survive. The font family and the
 * icons are looked up on first use and kept, which needs the application object to exist by then.
 */
#include "app/Look.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace sonorix {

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
    }
    // A value with no case above yields an invalid QColor.
    return {};
}

namespace {

// Asked once: looking a family up by name is what costs, not using it.
// The installed families are read in one go; QFontDatabase::hasFamily would
// run fontconfig's alias substitution for every candidate, a few
// milliseconds of start-up for names that are not aliases anyway.
const QString& fontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        // The order is the preference: the first installed name wins, and the system's general
        // font serves only when none is found.
        for (const char* candidate : {"MS Sans Serif", "DejaVu Sans", "Liberation Sans"})
            if (installed.contains(QString::fromLatin1(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

}  // namespace

QFont uiFont(int pixelSize, bool bold)
{
    QFont font(fontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QIcon runIcon(const QString& resource)
{
    // Kept by the application object, so it goes before the icon plugin does.
    QCoreApplication* application = QCoreApplication::instance();
    const QByteArray key = "sonorix-icon:" + resource.toUtf8();
    const QVariant kept = application->property(key.constData());
    // Even a null icon is stored as a valid QVariant, so a resource that failed to load is not
    // tried again.
    if (kept.isValid())
        return kept.value<QIcon>();
    const QIcon icon(resource);
    application->setProperty(key.constData(), icon);
    return icon;
}

void setBackground(QWidget* widget, NamedColour name)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour(name));
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, NamedColour name)
{
    QPalette palette = widget->palette();
    const QColor text = colour(name);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

void makeFixedWindow(QWidget* window, int width, int height)
{
    // Changing the flags hides a visible window, so call this before show().
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a free area of 1920 by 1040 at the origin, center() is (959, 519), so a 600 by 400
        // window goes to (659, 319).
        window->move(area.center() - QPoint(width / 2, height / 2));
    }
}

}  // namespace sonorix
