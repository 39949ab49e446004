#include "widgets/DropDownList.h"

#include "widgets/Face.h"
#include "widgets/Focus.h"
#include "widgets/Palette.h"
#include "widgets/Utf8.h"

#include <QAbstractItemView>
#include <QHash>
#include <QKeyEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <utility>

namespace sonorix {

namespace {

constexpr int EntryHeight = 16;

// A window of two dozen lists offers the same few dozen entries in each, and
// every opening of it again: the texts are converted once a run.
const QStringList& entryTexts(std::span<const std::string_view> entries)
{
    static QHash<std::pair<const std::string_view*, std::size_t>, QStringList> converted;
    QStringList& texts = converted[{entries.data(), entries.size()}];
    if (texts.isEmpty())
        for (std::string_view entry : entries)
            texts << toQString(entry);
    return texts;
}

class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), EntryHeight};
    }
};

}  // namespace

DropDownList::DropDownList(QWidget* parent, const ListSpec& spec) : QComboBox(parent)
{
    setObjectName(QString::fromLatin1(spec.control));
    setGeometry(spec.at.x, spec.at.y, ListSize.width, ListSize.height);
    setFont(uiFont(13));
    setFocusPolicy(Qt::StrongFocus);
    // All at once: the model announces one insertion, not one per entry.
    addItems(entryTexts(spec.entries));
    setCurrentIndex(-1);
    setBackgroundColour(NamedColour::InactiveCaption);
}

void DropDownList::setBackgroundColour(NamedColour background)
{
    background_ = colour(background);
    // The open list takes the colour too.
    const Colours colours{background_, palette().color(QPalette::Text), background_};
    setColours(this, colours);
    if (popupMade_)
        setColours(view(), colours);
    update();
}

void DropDownList::setSign(VerdictSign sign)
{
    if (sign == sign_)
        return;
    sign_ = sign;
    update();
}

QRect DropDownList::field() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QRect DropDownList::signPlace() const { return signPlaceAtRight(field()); }

void DropDownList::showPopup()
{
    // The open list is made on first use: a window of two dozen lists would
    // otherwise build two dozen hidden popups before its first frame.
    if (!popupMade_) {
        popupMade_ = true;
        setItemDelegate(new EntryDelegate(this));
        view()->window()->setFont(font());
        view()->setFont(font());
        setColours(view(), {background_, palette().color(QPalette::Text), background_});
    }
    QComboBox::showPopup();
}

void DropDownList::changeEvent(QEvent* event)
{
    // A combo box hands a new font on to its popup, building the popup to do
    // so; until the popup is first opened there is none to tell (showPopup
    // gives it the font then). The closed list only needs repainting.
    if (event->type() == QEvent::FontChange && !popupMade_) {
        QWidget::changeEvent(event);
        update();
        return;
    }
    QComboBox::changeEvent(event);
}

void DropDownList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Styles shade a closed list like a button; its colour is a mark the pupil
    // reads, so the field shows it exactly.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, background_);
    if (sign_ == VerdictSign::None) {
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        if (hasFocus())
            paintFocusRing(painter, rect());
        return;
    }
    // The entry is drawn in the field left of the sign, narrowed if it must be:
    // the style lays the field out from the control's width, so that width shrinks.
    const QRect place = signPlaceAtRight(field);
    const int cut = field.right() + 1 - (place.left() - SignGap);
    painter.setFont(fontBesideSign(font(), option.currentText, field.width() - cut - 2));
    QStyleOptionComboBox beside = option;
    beside.rect.setWidth(option.rect.width() - cut);
    painter.drawControl(QStyle::CE_ComboBoxLabel, beside);
    paintVerdictSign(painter, place, sign_);
    if (hasFocus())
        paintFocusRing(painter, rect());
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    // A turn of the wheel is no answer: a closed list keeps its entry, and
    // the window gets the wheel.
    event->ignore();
}

void DropDownList::keyPressEvent(QKeyEvent* event)
{
    // Keys that would step a closed list through its entries open it
    // instead: the entry is picked in the open list, by Return or a click,
    // and walking past the others picks none of them.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            showPopup();
            event->accept();
            return;
        }
        break;
    default:
        if (const QString text = event->text(); !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
            // Typing finds an entry in the open list, as it would in the closed one.
            showPopup();
            view()->keyboardSearch(text);
            event->accept();
            return;
        }
        break;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace sonorix
