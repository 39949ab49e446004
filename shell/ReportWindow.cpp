#include "shell/ReportWindow.h"

#include "widgets/Look.h"
#include "widgets/PushButton.h"
#include "widgets/TextLabel.h"
#include "widgets/VerdictSign.h"

#include <QKeyEvent>

namespace sonorix {

namespace {

// The frame leaves 13 pixels between the counts and its inner edge.
constexpr int ReportSignSide = 13;

TextLook countLook(NamedColour background)
{
    return TextLook{.pixelSize = 13, .background = background};
}

}  // namespace

ReportWindow::ReportWindow() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Отчет по упражнению"));
    makeFixedWindow(this, 292, 243);
    setBackground(this, NamedColour::InactiveCaption);
    setFont(uiFont(11));

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("CountsFrame"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(42, 19, 200, 70);

    new TextLabel(this, "CorrectHeading", QStringLiteral("ВЕРНЫХ ОТВЕТОВ"), Place{59, 30, 153, 20},
                   countLook(NamedColour::Lime));
    correct_ = new TextLabel(this, "CorrectCount", QStringLiteral("7"), Place{212, 30, 14, 20},
                              countLook(NamedColour::Lime));
    new TextLabel(this, "WrongHeading", QStringLiteral("НЕВЕРНЫХ ОТВЕТОВ"), Place{60, 57, 153, 20},
                   countLook(NamedColour::Red));
    wrong_ = new TextLabel(this, "WrongCount", QStringLiteral("7"), Place{212, 57, 14, 20},
                            countLook(NamedColour::Red));
    // Each count's colour told by its shape too, in the frame's room right of the count.
    new SignBadge(this, "CorrectSign", QRect(227, 33, ReportSignSide, ReportSignSide), VerdictSign::Right);
    new SignBadge(this, "WrongSign", QRect(227, 60, ReportSignSide, ReportSignSide), VerdictSign::Wrong);

    auto* restart = new PushButton(this, "RestartButton", QStringLiteral("Начать сначала"), Place{42, 121, 200, 30}, 13,
                                 true, NamedColour::Navy);
    auto* errors = new PushButton(this, "ShowErrorsButton", QStringLiteral("Показать ошибки"), Place{42, 158, 200, 30}, 13,
                                true, NamedColour::Navy);
    auto* answers = new PushButton(this, "ShowAnswersButton", QStringLiteral("Показать ответы"), Place{42, 200, 200, 30},
                                 13, true, NamedColour::Navy);

    connect(restart, &QPushButton::clicked, this, [this] {
        emit actionRequested(*this, ReportAction::RestartExercise);
        close();
    });
    connect(errors, &QPushButton::clicked, this, [this] { emit actionRequested(*this, ReportAction::ShowErrors); });
    connect(answers, &QPushButton::clicked, this, [this] {
        errorsShown_ = false;
        emit actionRequested(*this, ReportAction::ShowAnswers);
    });
}

void ReportWindow::setCounts(int correct, int wrong)
{
    correct_->setText(QString::number(correct));
    correct_->setAccessibleName(correct_->text());
    wrong_->setText(QString::number(wrong));
    wrong_->setAccessibleName(wrong_->text());
}

void ReportWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace sonorix
