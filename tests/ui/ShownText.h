#pragma once
// Where a control draws its text and what it draws, as the style lays it
// out: the texts tests and the face benchmark measure against their room.

#include <QRect>
#include <QString>

class QAbstractButton;
class QComboBox;

namespace sonorix::test {

// A caption as drawn: "&Да" underlines the Д and shows no ampersand.
QString shownText(QString caption);

// The part of a push button, check box or radio button its caption is drawn
// in; for no button, a null rectangle and a failed test.
QRect buttonTextArea(const QAbstractButton* button);

// The part of a closed list its entry is drawn in: a pixel in from either
// side of its field. For no list, a null rectangle and a failed test.
QRect listEntryArea(const QComboBox* list);

}  // namespace sonorix::test
