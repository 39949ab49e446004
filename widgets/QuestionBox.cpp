#include "widgets/QuestionBox.h"

#include "widgets/Focus.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace sonorix {

QuestionBox::QuestionBox(const QString& question, QWidget* over)
    : QMessageBox(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No), over_(over)
{
    // No parent: the box must outlive whatever happens to the window it asks
    // about while it waits for the answer in its own event loop.
    // The key that asked, still held, must not answer.
    for (QAbstractButton* button : buttons())
        button->installEventFilter(this);
}

bool QuestionBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isHeldPressKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QMessageBox::eventFilter(watched, event);
}

void QuestionBox::showEvent(QShowEvent* event)
{
    // The box sizes itself to its text when shown; it is placed after that,
    // and before it reaches the screen.
    QMessageBox::showEvent(event);
    balanceLines();
    centreOver();
}

bool QuestionBox::event(QEvent* event)
{
    // Left to itself the box sizes itself again, to its own wider text, on
    // every change of its layout.
    if (event->type() == QEvent::LayoutRequest && textWidth_ > 0) {
        const bool handled = QDialog::event(event);
        fitToText();
        return handled;
    }
    return QMessageBox::event(event);
}

void QuestionBox::balanceLines()
{
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !label->wordWrap())
        return;
    // The narrowest text width that keeps the number of lines: every line
    // then carries its share of the question.
    const int wide = label->width();
    const int height = label->heightForWidth(wide);
    // No narrower than its longest word, which would stick out.
    const QFontMetrics metrics(label->font());
    int longestWord = 0;
    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word) + 1);
    int narrow = std::max(wide / 3, longestWord) - 1;
    int enough = wide;
    while (narrow + 1 < enough) {
        const int middle = (narrow + enough) / 2;
        (label->heightForWidth(middle) <= height ? enough : narrow) = middle;
    }
    if (enough >= wide)
        return;
    textWidth_ = enough;
    fitToText();
}

void QuestionBox::fitToText()
{
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    label->setWordWrap(true);
    label->setFixedWidth(textWidth_);
    layout()->activate();
    const int width = layout()->totalMinimumSize().width();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

void QuestionBox::centreOver()
{
    const QScreen* screen = over_ ? over_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect window = over_ ? over_->frameGeometry() : area;
    QRect box(QPoint(), frameGeometry().size());
    box.moveCenter(window.center());
    // Inside the screen even when the window it asks about is not.
    box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() + 1 - box.width())));
    box.moveTop(std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() + 1 - box.height())));
    move(box.topLeft());
}

}  // namespace sonorix
