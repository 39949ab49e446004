#include "exercises/ListWindow.h"

#include "app/Look.h"
#include "exercises/Verdict.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QWheelEvent>

namespace sonorix {

namespace {

constexpr int EntryHeight = 16;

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
    for (std::string_view entry : spec.entries)
        addItem(toQString(entry));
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
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel over a list the pupil is not working in must not change an answer.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

ListExerciseWindow::ListExerciseWindow(QuizHost& host, int number, const ExerciseLayout& layout,
                                       const ListExercise& exercise, std::span<const ListSpec> lists,
                                       ButtonFocus buttonFocus)
    : ExerciseWindow(host, number, layout), rules_(exercise, host.unitStates().of<ListUnitState>(number))
{
    for (std::size_t k = 0; k < lists.size(); ++k) {
        auto* box = new DropDownList(this, lists[k]);
        // Only the pupil's picks: setting an entry from the program raises nothing here.
        connect(box, &QComboBox::activated, this, [this, k, box] { rules_.pick(int(k), box->currentIndex()); });
        lists_.push_back(box);
    }

    auto* back = findChild<QWidget*>(QStringLiteral("JvXPButton2"));
    auto* accept = findChild<QWidget*>(QStringLiteral("JvXPButton1"));
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (DropDownList* box : lists_)
        chain(box);
    if (buttonFocus == ButtonFocus::BackFirst) {
        chain(back);
        chain(accept);
    } else {
        chain(accept);
        chain(back);
    }
    if (!lists_.empty())
        lists_.front()->setFocus();
}

void ListExerciseWindow::showErrors()
{
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        const bool right = rules_.itemRight(int(k));
        lists_[k]->setBackgroundColour(right ? NamedColour::Lime : NamedColour::Red);
        setVerdict(lists_[k], right);
    }
}

void ListExerciseWindow::showAnswers()
{
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        lists_[k]->setBackgroundColour(NamedColour::InactiveCaption);
        clearVerdict(lists_[k]);
        lists_[k]->setCurrentIndex(rules_.answerEntry(int(k)));
    }
}


}  // namespace sonorix
