#include "exercises/ExerciseWindow.h"

#include "app/Look.h"

#include <QMouseEvent>

namespace sonorix {

ExerciseWindow::ExerciseWindow(QuizHost& host, int number, const ExerciseLayout& layout)
    : QWidget(nullptr), host_(host), number_(number)
{
    setObjectName(QStringLiteral("TestForm%1").arg(number));
    makeFixedWindow(this, layout.client.width, layout.client.height);
    setBackground(this, NamedColour::Window);
    setFont(uiFont(11));

    new StaticText(this, "Title", QString::fromUtf8(layout.heading), Place{0, 0, layout.client.width, 20},
                   TextLook{.pixelSize = 13,
                            .bold = true,
                            .frame = Frame::Single,
                            .alignment = Qt::AlignHCenter | Qt::AlignVCenter});
    backButton_ = new XPButton(this, "JvXPButton2", QStringLiteral("ВЕРНУТЬСЯ В МЕНЮ"), layout.backButton, 13, false,
                               NamedColour::Maroon);
    acceptButton_ = new XPButton(this, "JvXPButton1", QStringLiteral("ПРИНЯТЬ"), layout.acceptButton, 13, false,
                                 NamedColour::Maroon);
    connect(backButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(acceptButton_, &QPushButton::clicked, this, [this] { host_.acceptAnswers(*this); });
}

SlotKey* ExerciseWindow::addSlotKey(int number, const QString& accessibleName, Outline outline)
{
    auto* key = new SlotKey(this, QStringLiteral("Slot%1").arg(number), accessibleName, outline);
    connect(key, &QAbstractButton::clicked, this, [this, key] { surfacePressed(key->pressPoint()); });
    return key;
}

void ExerciseWindow::showEvent(QShowEvent* event)
{
    // The buttons are made before the exercise's own controls, yet the
    // keyboard meets them last: the answers first, then the two buttons in
    // the order the exercise gave them ("ВЕРНУТЬСЯ В МЕНЮ" first unless it
    // said otherwise).
    if (!buttonsPutLast_) {
        buttonsPutLast_ = true;
        const auto takesTab = [](QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
        const auto nextTabStop = [&](QWidget* from) {
            QWidget* w = from->nextInFocusChain();
            while (w != from && !takesTab(w))
                w = w->nextInFocusChain();
            return w;
        };
        QWidget* firstButton = nextTabStop(acceptButton_) == backButton_ ? static_cast<QWidget*>(acceptButton_)
                                                                           : backButton_;
        QWidget* secondButton = firstButton == acceptButton_ ? static_cast<QWidget*>(backButton_) : acceptButton_;
        QWidget* last = nullptr;
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
            if (w != backButton_ && w != acceptButton_ && takesTab(w))
                last = w;
        if (last) {
            setTabOrder(last, firstButton);
            setTabOrder(firstButton, secondButton);
        }
    }
    QWidget::showEvent(event);
}

void ExerciseWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Presses that a control let through (a hidden one, or a plain label) are not the surface's.
    if (childAt(at) == nullptr)
        surfacePressed(Point{at.x(), at.y()});
    event->accept();
}

}  // namespace sonorix
