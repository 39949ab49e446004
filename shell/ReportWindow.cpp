#include "shell/ReportWindow.h"

#include "widgets/Face.h"
#include "widgets/Palette.h"
#include "widgets/PushButton.h"
#include "widgets/TextLabel.h"
#include "widgets/VerdictSign.h"
#include "widgets/WindowFrame.h"

#include <QFontMetricsF>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace sonorix {

namespace {

// The frame leaves 13 pixels between the counts and its inner edge.
constexpr int ReportSignSide = 13;

TextLook countLook(NamedColour background) { return TextLook{.pixelSize = 13, .background = background}; }

// A count's digits start where the layout puts them (212) while they fit
// before the sign; its box begins a little further left, under the end of
// its heading's box of the same colour, so that three digits move left
// into it rather than under the sign. The headings keep their text off the
// coloured box's left edge.
constexpr int CountDigitsLeft = 212;
constexpr int CountLeft = 206;
constexpr int CountWidth = 227 - CountLeft - 1;
constexpr int HeadingIndent = 3;

void showCount(QLabel* count, int value)
{
    count->setText(QString::number(value));
    count->setAccessibleName(count->text());
    // A left margin, not an indent: a label indents from its top as well.
    const qreal spare = count->width() - QFontMetricsF(count->font()).horizontalAdvance(count->text());
    count->setContentsMargins(std::clamp(int(spare), 0, CountDigitsLeft - CountLeft), 0, 0, 0);
}

}  // namespace

ReportWindow::ReportWindow() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Отчёт по упражнению"));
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
    auto* wrongHeading = new TextLabel(this, "WrongHeading", QStringLiteral("НЕВЕРНЫХ ОТВЕТОВ"), Place{60, 57, 153, 20},
                                       countLook(NamedColour::Red));
    wrong_ = new TextLabel(this, "WrongCount", QStringLiteral("7"), Place{CountLeft, 57, CountWidth, 20},
                           countLook(NamedColour::Red));
    for (QLabel* heading : {correctHeading, wrongHeading})
        heading->setContentsMargins(HeadingIndent, 0, 0, 0);
    setCounts(7, 7);  // the layout's design text
    // Each count's colour told by its shape too, in the frame's room right of the count.
    new SignBadge(this, "CorrectSign", QRect(227, 33, ReportSignSide, ReportSignSide), VerdictSign::Right);
    new SignBadge(this, "WrongSign", QRect(227, 60, ReportSignSide, ReportSignSide), VerdictSign::Wrong);

    auto* restart = new PushButton(this, "RestartButton", QStringLiteral("Начать сначала"), Place{42, 121, 200, 30}, 13,
                                   true, NamedColour::Navy);
    auto* errors = new PushButton(this, "ShowErrorsButton", QStringLiteral("Показать ошибки"), Place{42, 158, 200, 30},
                                  13, true, NamedColour::Navy);
    auto* answers = new PushButton(this, "ShowAnswersButton", QStringLiteral("Показать ответы"),
                                   Place{42, 200, 200, 30}, 13, true, NamedColour::Navy);

    connect(restart, &QPushButton::clicked, this, [this] {
        emit actionRequested(*this, ReportAction::RestartExercise);
        close();
    });
    connect(errors, &QPushButton::clicked, this, [this] { emit actionRequested(*this, ReportAction::ShowErrors); });
    connect(answers, &QPushButton::clicked, this, [this] { emit actionRequested(*this, ReportAction::ShowAnswers); });
}

void ReportWindow::setJudged(JudgedAnswers judged)
{
    judged_ = std::move(judged);
    setCounts(judged_.verdicts.correct(), judged_.verdicts.total() - judged_.verdicts.correct());
}

void ReportWindow::setCounts(int correct, int wrong)
{
    showCount(correct_, correct);
    showCount(wrong_, wrong);
}

void ReportWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace sonorix
