#pragma once
// The question asked when "ПРИНЯТЬ" finds an answer missing, over the window
// it is about: centred on that window, inside the screen, its question
// wrapped in lines of even length rather than a long line and a lone last
// word, and buttons that say what they do.

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace sonorix {

class QuestionBox : public QDialog {
    Q_OBJECT
public:
    enum class Answer { GoBack, CloseUnjudged };

    QuestionBox(const QString& question, QWidget* over);

    // Shown modally until answered. Escape, Return and the close box go back:
    // nothing is lost by a stray key.
    Answer ask();

    QString question() const;
    QLabel* questionLabel() const { return text_; }
    QPushButton* button(Answer answer) const { return answer == Answer::GoBack ? goBack_ : closeUnjudged_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void balanceLines();
    void centreOver();

    QPointer<QWidget> over_;
    QLabel* text_;
    QPushButton* goBack_;
    QPushButton* closeUnjudged_;
};

}  // namespace sonorix
