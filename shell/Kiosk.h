#pragma once
// What keeps an exam-day run whole under a window manager made for ordinary
// desktops: a window it iconifies comes back at once, so the screen never
// goes blank, and no key reaches a control of the menu that a window of the
// run covers, where the pupil cannot see what it would press; the keyboard
// goes back to the window over it.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace sonorix {

class Kiosk : public QObject {
    Q_OBJECT
public:
    explicit Kiosk(QWidget& menu);
    // A window of the run, from when it is made until it goes.
    void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* windowOver(const QWidget* control) const;
    void handBackKeyboard();
    void restore(QWidget* window);

    QWidget& menu_;
    std::vector<QPointer<QWidget>> windows_;
    QPointer<QWidget> lastActive_;  // the window of the run that last had the keyboard
};

}  // namespace sonorix
