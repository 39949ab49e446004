/*
 * Works out the characters a caption shows and asks a control's own style, through an option
 * filled from that control, for the rectangle its text gets.
 */
#include "ShownText.h"

#include "Driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace sonorix::test {

QString shownText(QString caption)
{
    // Doubled ampersands are parked as U+0001 so that removing the single ones spares them: "A &&
    // &B" ends as "A & B".
    caption.replace(QLatin1String("&&"), QStringLiteral("\u0001"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(1), QLatin1Char('&'));
    return caption;
}

QRect buttonTextArea(const QAbstractButton* button)
{
    if (!button) {
        fail(QStringLiteral("no button to find the text of"));
        return {};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // A button that is neither a check box nor a radio button is measured as a push button.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        // A style may reserve room for a default button's frame, which shrinks the contents.
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    }
    return button->style()->subElementRect(contents, &option, button);
}

QRect listEntryArea(const QComboBox* list)
{
    if (!list) {
        fail(QStringLiteral("no list to find the entry of"));
        return {};
    }
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    // The frame flag matters because a style can inset the field by the frame's width.
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .adjusted(1, 0, -1, 0);
}

}  // namespace sonorix::test
