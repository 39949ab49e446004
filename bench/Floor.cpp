/*
 * Turns a live widget tree into a flat list of stock controls, and such a list back into a bare
 * window. floorOf settles the layouts, then walks the tree and records places relative to the
 * window, not to each parent, so buildFloor can make every control a direct child. List order
 * becomes creation order and so stacking order. floorMenu fills the same structure from constants,
 * and the stream operators carry it field by field in one shared order.
 */
#include "bench/Floor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <array>

namespace sonorix::bench {

namespace {

using Kind = FloorControl::Kind;

// Children placed by a layout have their final geometry only once it ran.
void activateLayouts(QWidget& widget)
{
    // The parent's layout runs first because it sets the sizes that the children's own layouts
    // then divide; the other order would divide stale sizes.
    if (QLayout* layout = widget.layout())
        layout->activate();
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        activateLayouts(*child);
}

// Walks depth first and appends a group box before what it holds, so the rebuilt box lies beneath
// its controls. parentHidden is handed down because the flat list drops the parent that would have
// hidden them.
void collect(QWidget& window, QWidget& parent, bool parentHidden, QList<FloorControl>& controls)
{
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        FloorControl control;
        control.geometry = QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
        // isHidden reports an explicit hide only, so controls of a window not yet shown still
        // count as visible; isVisible would be false for all of them.
        control.hidden = parentHidden || child->isHidden();
        bool descend = false;
        // The order of the casts matters: check boxes and radio buttons are also QAbstractButton,
        // and tables and labels are also QFrame, so the base classes are tried after them.
        if (auto* list = qobject_cast<QComboBox*>(child)) {
            control.kind = Kind::ComboBox;
            for (int i = 0; i < list->count(); ++i)
                control.entries << list->itemText(i);
        } else if (auto* table = qobject_cast<QTableWidget*>(child)) {
            control.kind = Kind::Table;
            control.columns = table->columnCount();
            // A cell with no item gives an empty string, which keeps later cells in step: with 3
            // columns, cell (1, 0) is always entry 3.
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    control.entries << (table->item(r, c) ? table->item(r, c)->text() : QString());
        } else if (auto* box = qobject_cast<QCheckBox*>(child)) {
            control.kind = Kind::CheckBox;
            control.text = box->text();
        } else if (auto* radio = qobject_cast<QRadioButton*>(child)) {
            control.kind = Kind::RadioButton;
            control.text = radio->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            control.kind = Kind::PushButton;
            control.text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            control.kind = Kind::Label;
            control.text = label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
            control.kind = Kind::GroupBox;
            control.text = group->title();
            descend = true;
        } else if (qobject_cast<QFrame*>(child)) {
            control.kind = Kind::Frame;
        } else {
            // Pictures, and plain containers whose controls count one by one.
            collect(window, *child, control.hidden, controls);
            continue;
        }
        controls << control;
        if (descend)
            collect(window, *child, control.hidden, controls);
    }
}

QWidget* build(const FloorControl& control, QWidget* window)
{
    switch (control.kind) {
    case Kind::Label: return new QLabel(control.text, window);
    case Kind::Frame: {
        auto* frame = new QFrame(window);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case Kind::PushButton: return new QPushButton(control.text, window);
    case Kind::CheckBox: return new QCheckBox(control.text, window);
    case Kind::RadioButton: return new QRadioButton(control.text, window);
    case Kind::ComboBox: {
        auto* list = new QComboBox(window);
        list->addItems(control.entries);
        // Adding to an empty combo box selects its first entry; -1 clears that, as the selection
        // is not recorded.
        list->setCurrentIndex(-1);
        return list;
    }
    case Kind::GroupBox: return new QGroupBox(control.text, window);
    case Kind::Table: {
        // At least one column keeps the divisions below defined when a table had none; it then has
        // no entries and so no rows. Six entries in 3 columns give 2 rows, and entry 4 goes to row
        // 1, column 1.
        const int columns = qMax(1, control.columns);
        auto* table = new QTableWidget(int(control.entries.size()) / columns, columns, window);
        for (int i = 0; i < control.entries.size(); ++i)
            table->setItem(i / columns, i % columns, new QTableWidgetItem(control.entries[i]));
        return table;
    }
    }
    // Reached when a stream supplied a kind outside the enumeration; an empty widget then holds
    // the place.
    return new QWidget(window);
}

}  // namespace

FloorWindow floorOf(QWidget& window)
{
    FloorWindow floor;
    floor.client = window.size();
    floor.title = window.windowTitle();
    activateLayouts(window);
    collect(window, window, false, floor.controls);
    return floor;
}

QWidget* buildFloor(const FloorWindow& floor)
{
    auto* window = new QWidget;
    // timeFloorStart recognises floor windows by this name.
    window->setObjectName(QStringLiteral("Floor"));
    window->setWindowTitle(floor.title);
    window->setFixedSize(floor.client);
    if (floor.background.isValid()) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, floor.background);
        window->setPalette(palette);
    }
    for (const FloorControl& control : floor.controls) {
        QWidget* widget = build(control, window);
        widget->setGeometry(control.geometry);
        if (control.hidden)
            widget->hide();
    }
    return window;
}

FloorWindow floorMenu()
{
    const auto control = [](Kind kind, QRect geometry, const char* text) {
        FloorControl made;
        made.kind = kind;
        made.geometry = geometry;
        made.text = QString::fromUtf8(text);
        return made;
    };
    FloorWindow floor;
    floor.client = QSize(572, 408);
    // fromRgb ignores the alpha byte, which is zero in this constant, and gives an opaque colour.
    // The probe point (10, 200) stays bare: the labels end at y = 56 and everything else starts at
    // x = 35 or beyond.
    floor.background = QColor::fromRgb(MenuBackground);
    floor.controls << control(Kind::Label, QRect(0, 0, 572, 28), "ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ")
                   << control(Kind::Label, QRect(0, 28, 572, 28), "8 КЛАСС")
                   << control(Kind::GroupBox, QRect(35, 66, 503, 278), "");
    // The menu's own texts, the same glyphs to lay out; written here, as the
    // floor links nothing of the program's.
    const std::array<const char*, 12> items{
        "Упражнение 1.   Музыкальные инструменты.",
        "Упражнение 2.   Мастера и виды искусства.",
        "Упражнение 3.   Композиторы и их творения.",
        "Упражнение 4.   Художники и их творения.",
        "Упражнение 5.   Музыкальные формы.",
        "Упражнение 6.   Симфонический оркестр.",
        "Упражнение 7.   Кружок «Могучая кучка».",
        "Упражнение 8.   Названия певческих голосов.",
        "Упражнение 9.   Средства музыкальной выразительности.",
        "Упражнение 10.   Виды искусств.",
        "Упражнение 11.   Музыкальные термины.",
        "Упражнение 12.   Русские композиторы.",
    };
    for (int i = 0; i < int(items.size()); ++i)
        floor.controls << control(Kind::RadioButton, QRect(43, 70 + 22 * i, 487, 22), items[std::size_t(i)]);
    // The start button is looked up by its exact text, so the first entry must match what the
    // lookups compare with.
    const std::array<const char*, 4> buttons{"СТАРТ", "ВЫХОД", "РЕЗУЛЬТАТЫ", "О ПРОГРАММЕ"};
    for (int i = 0; i < int(buttons.size()); ++i)
        floor.controls << control(Kind::PushButton, QRect(35 + 128 * i, 355, 120, 42), buttons[std::size_t(i)]);
    return floor;
}

QDataStream& operator<<(QDataStream& out, const FloorWindow& floor)
{
    out << floor.client << floor.title << floor.background << qint32(floor.controls.size());
    for (const FloorControl& c : floor.controls)
        out << qint32(c.kind) << c.geometry << c.text << c.entries << qint32(c.columns) << c.hidden;
    return out;
}

QDataStream& operator>>(QDataStream& in, FloorWindow& floor)
{
    qint32 count = 0;
    in >> floor.client >> floor.title >> floor.background >> count;
    floor.controls.clear();
    // The status test ends the loop when the data runs out, whatever number count promised.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        FloorControl c;
        qint32 kind = 0;
        qint32 columns = 0;
        in >> kind >> c.geometry >> c.text >> c.entries >> columns >> c.hidden;
        c.kind = Kind(kind);
        c.columns = columns;
        floor.controls << c;
    }
    return in;
}

}  // namespace sonorix::bench
