#pragma once
// A yes-or-no question asked over the window it is about: centred on that
// window, inside the screen, its question wrapped in lines of even length
// rather than a long line and a lone last word.

#include <QMessageBox>
#include <QPointer>

namespace sonorix {

class QuestionBox : public QMessageBox {
    Q_OBJECT
public:
    QuestionBox(const QString& question, QWidget* over);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void balanceLines();
    void fitToText();
    void centreOver();

    QPointer<QWidget> over_;
    int textWidth_ = 0;  // once balanced; the box then sizes itself to it
};

}  // namespace sonorix
