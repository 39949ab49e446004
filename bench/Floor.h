#pragma once
// The floor the program is measured against: bare Qt windows with the same
// controls at the same places, built of stock widgets in the toolkit's
// default look, with no pictures, painting, fonts or palettes of our own.

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QDataStream;
class QWidget;

namespace sonorix::bench {

struct FloorControl {
    enum class Kind : int { Label, Frame, PushButton, CheckBox, RadioButton, ComboBox, GroupBox, Table };
    Kind kind = Kind::Label;
    QRect geometry;  // client coordinates of the window
    QString text;
    QStringList entries;  // list entries, or table cells row by row
    int columns = 0;      // tables only
    bool hidden = false;
};

struct FloorWindow {
    QSize client;
    QString title;
    QColor background;  // invalid: the toolkit's default
    QList<FloorControl> controls;
};

// The controls of a real window, read from its widget tree; pictures and
// anything else that is not a stock control are left out.
FloorWindow floorOf(QWidget& window);

// A new top-level window with those controls, every one a direct child.
QWidget* buildFloor(const FloorWindow& floor);

// The main menu's floor: its size, its number of controls and their texts,
// fixed here so the floor program needs nothing of the program's code.
FloorWindow floorMenu();

// A point of the menu's bare surface: a watcher outside the process knows
// the first frame is up once it shows the menu's background colour there.
// The floor menu shares that one colour so the same watch serves both.
constexpr int MenuProbeX = 10;
constexpr int MenuProbeY = 200;
constexpr QRgb MenuBackground = 0xF0CAA6;

QDataStream& operator<<(QDataStream& out, const FloorWindow& floor);
QDataStream& operator>>(QDataStream& in, FloorWindow& floor);

}  // namespace sonorix::bench
