#pragma once
// The report of one acceptance: right and wrong counts, and three buttons
// that act back on the exercise named by the report's own title.

#include <QWidget>

class QLabel;

namespace sonorix {

enum class ReportAction { RestartExercise, ShowErrors, ShowAnswers };

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow();

    void setCounts(int correct, int wrong);
    bool errorsShown() const { return errorsShown_; }
    void setErrorsShown(bool shown) { errorsShown_ = shown; }

signals:
    // Raised before the report's own follow-up (closing itself after a restart).
    void actionRequested(sonorix::ReportWindow& report, sonorix::ReportAction action);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* correct_;
    QLabel* wrong_;
    bool errorsShown_ = false;
};

}  // namespace sonorix
