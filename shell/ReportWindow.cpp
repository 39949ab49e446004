#include "shell/ReportWindow.h"

#include "widgets/Look.h"
#include "widgets/PushButton.h"
#include "widgets/TextLabel.h"

#include <QKeyEvent>

namespace sonorix {

namespace {

TextLook countLook(NamedColour background)
{
    return TextLook{.pixelSize = 13, .background = background};
}

// The counts start where the layout puts them and run to just inside the
// frame, room for three digits; the headings keep their text off the
// coloured box's left edge.
constexpr int CountLeft = 212;
constexpr int CountWidth = 26;
constexpr int HeadingIndent = 3;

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

    auto* correctHeading = new TextLabel(this, "CorrectHeading", QStringLiteral("ВЕРНЫХ ОТВЕТОВ"),
                                         Place{59, 30, 153, 20}, countLook(NamedColour::Lime));
    correct_ = new TextLabel(this, "CorrectCount", QStringLiteral("7"), Place{CountLeft, 30, CountWidth, 20},
                              countLook(NamedColour::Lime));
    auto* wrongHeading = new TextLabel(this, "WrongHeading", QStringLiteral("НЕВЕРНЫХ ОТВЕТОВ"),
                                       Place{60, 57, 153, 20}, countLook(NamedColour::Red));
    wrong_ = new TextLabel(this, "WrongCount", QStringLiteral("7"), Place{CountLeft, 57, CountWidth, 20},
                            countLook(NamedColour::Red));
    for (QLabel* heading : {correctHeading, wrongHeading})
        heading->setIndent(HeadingIndent);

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
