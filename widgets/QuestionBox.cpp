#include "widgets/QuestionBox.h"

#include "widgets/Focus.h"
#include "widgets/Utf8.h"
#include "widgets/WindowFrame.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace sonorix {

namespace {

// As wide as a message box lets its text grow before it wraps.
constexpr int WidestText = 420;
constexpr int IconSide = 32;

}  // namespace

QuestionBox::QuestionBox(const QString& question, QWidget* over) : QDialog(nullptr), over_(over)
{
    // No parent: the box must outlive whatever happens to the window it asks
    // about while it waits for the answer in its own event loop.
    setObjectName(QStringLiteral("Question"));
    setWindowTitle(toQString(ProgramName));
    keepOnScreen(this);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("QuestionIcon"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(IconSide, IconSide));
    icon->setAlignment(Qt::AlignTop);
    text_ = new QLabel(question, this);
    text_->setObjectName(QStringLiteral("QuestionText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    setAccessibleName(question);

    auto* buttons = new QDialogButtonBox(this);
    goBack_ = buttons->addButton(QStringLiteral("Вернуться"), QDialogButtonBox::RejectRole);
    closeUnjudged_ = buttons->addButton(QStringLiteral("Закрыть без оценки"), QDialogButtonBox::DestructiveRole);
    goBack_->setObjectName(QStringLiteral("GoBackButton"));
    closeUnjudged_->setObjectName(QStringLiteral("CloseUnjudgedButton"));
    goBack_->setDefault(true);
    connect(goBack_, &QPushButton::clicked, this, &QDialog::reject);
    connect(closeUnjudged_, &QPushButton::clicked, this, &QDialog::accept);
    // The key that asked, still held, must not answer.
    for (QPushButton* button : {goBack_, closeUnjudged_})
        button->installEventFilter(this);

    auto* message = new QHBoxLayout;
    message->addWidget(icon, 0, Qt::AlignTop);
    message->addSpacing(10);
    message->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool QuestionBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        (isHeldPressKey(static_cast<QKeyEvent*>(event)) || isChordOnPressKey(static_cast<QKeyEvent*>(event))))
        return true;
    return QDialog::eventFilter(watched, event);
}

QuestionBox::Answer QuestionBox::ask() { return exec() == QDialog::Accepted ? Answer::CloseUnjudged : Answer::GoBack; }

QString QuestionBox::question() const { return text_->text(); }

void QuestionBox::showEvent(QShowEvent* event)
{
    balanceLines();
    QDialog::showEvent(event);
    centreOver();
    goBack_->setFocus(Qt::OtherFocusReason);  // Space too goes back, never closes the work unjudged
}

void QuestionBox::balanceLines()
{
    // The narrowest text width that keeps the number of lines the widest
    // gives: every line then carries its share of the question.
    const int wide = std::min(WidestText, text_->fontMetrics().horizontalAdvance(text_->text()) + 1);
    const int height = text_->heightForWidth(wide);
    const QFontMetrics metrics(text_->font());
    int longestWord = 0;
    for (const QString& word : text_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word) + 1);
    int narrow = std::max(wide / 3, longestWord) - 1;
    int enough = wide;
    while (narrow + 1 < enough) {
        const int middle = (narrow + enough) / 2;
        (text_->heightForWidth(middle) <= height ? enough : narrow) = middle;
    }
    text_->setFixedWidth(enough);
    adjustSize();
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
