#pragma once
// What keeps an exam-day run whole under a window manager made for ordinary
// desktops (a window it iconifies comes back at once, as every window of the
// quiz does): a click beside an open exercise leaves it the keyboard, and no
// key reaches a control of the menu that a window of the run covers, where
// the pupil cannot see what it would press; and while an exercise covers the
// menu's buttons, they stand where the screen is free of it, so "РЕЗУЛЬТАТЫ"
// stays in reach.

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
    bool coversButtons(const QRect& place) const;
    void placeButtons();

    QWidget& menu_;
    std::vector<QPointer<QWidget>> windows_;
    QPointer<QWidget> lastActive_;     // the window of the run that last had the keyboard
    std::vector<QPoint> buttonHomes_;  // each button's place in the menu, from its title
    bool placing_ = false;             // a new place for the buttons is asked for already
};

}  // namespace sonorix
