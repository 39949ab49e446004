/*
 * Turns colour names into fixed RGB values and gives widgets palettes built from them.
 * setBackground and setTextColour each replace one colour, read the other two back from the
 * widget's present palette and hand all three to setColours. They can therefore be called in
 * either order, and neither undoes the other.
 */
#include "widgets/Palette.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <map>
#include <tuple>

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
    case NamedColour::White: return QColor(255, 255, 255);
    }
    return {};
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
    // Keyed by value, not name: Black and WindowText are both 0, 0, 0, so they lead to the same
    // palette.
    const auto key = std::make_tuple(colours.window.rgba(), colours.text.rgba(), colours.base.rgba());
    auto found = palettes.find(key);
    if (found == palettes.end()) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, colours.window);
        palette.setColor(QPalette::Base, colours.base);
        // With no group given, setColor covers the disabled group too, so disabled text keeps this
        // colour instead of turning grey.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, colours.text);
        // Setting a brush to itself changes no colour but marks the role as set. Without this,
        // unset roles would be filled in from the parent or the application, and the widget's
        // palette would no longer be the shared one.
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

void setBackground(QWidget* widget, NamedColour name)
{
    applyColours(widget, colour(name), widget->palette().color(QPalette::WindowText));
    // A plain child widget does not paint its Window colour unless this is on.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, NamedColour name)
{
    applyColours(widget, widget->palette().color(QPalette::Window), colour(name));
}

}  // namespace sonorix
