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
    auto* back = new XPButton(this, "JvXPButton2", QStringLiteral("ВЕРНУТЬСЯ В МЕНЮ"), layout.backButton, 13, false,
                              NamedColour::Maroon);
    auto* accept = new XPButton(this, "JvXPButton1", QStringLiteral("ПРИНЯТЬ"), layout.acceptButton, 13, false,
                                NamedColour::Maroon);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    connect(accept, &QPushButton::clicked, this, [this] { host_.acceptAnswers(*this); });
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
