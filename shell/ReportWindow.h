#pragma once
// The report of one acceptance: right and wrong counts, and three buttons
// that act back on the exercise named by the report's own title.

#include "rules/Standing.h"

#include <QWidget>

class QLabel;

namespace sonorix {

enum class ReportAction { RestartExercise, ShowErrors, ShowAnswers };

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow();

    // The acceptance reported on: its counts are shown, and "Показать ошибки"
    // brings back and marks the answers it judged.
    void setJudged(JudgedAnswers judged);
    const JudgedAnswers& judged() const { return judged_; }
    void setCounts(int correct, int wrong);

signals:
    // Raised before the report's own follow-up (closing itself after a restart).
    void actionRequested(sonorix::ReportWindow& report, sonorix::ReportAction action);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* correct_;
    QLabel* wrong_;
    JudgedAnswers judged_;
};

}  // namespace sonorix
