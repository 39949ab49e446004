#include "exercises/Listening.h"

#include "exercises/ExerciseHost.h"
#include "sound/Player.h"
#include "widgets/ListenButton.h"

#include <QEvent>
#include <QMessageBox>
#include <QWidget>

namespace sonorix {

Listening::Listening(QWidget* window, ExerciseHost& host) : QObject(window), window_(window), host_(host)
{
    window->installEventFilter(this);
}

ListenButton* Listening::add(const sound::Phrase& phrase, const QString& description, Place place)
{
    if (host_.soundPlayer() == nullptr)
        return nullptr;
    auto* button = new ListenButton(window_, description, place);
    button->setObjectName(QStringLiteral("Listen") + QString::number(++count_));
    connect(button, &ListenButton::clicked, this, [this, &phrase] {
        // Asked again at each press: the output may have been found missing since.
        if (sound::Player* player = host_.soundPlayer())
            lastPress_ = player->play(phrase);
    });
    return button;
}

bool Listening::soundLost(bool tell)
{
    for (ListenButton* button : window_->findChildren<ListenButton*>())
        button->hide();
    if (!tell || lastPress_ == 0 || !window_->isVisible())
        return false;
    auto* box = new QMessageBox(QMessageBox::Information, window_->windowTitle(),
                                QStringLiteral("Звук на этом компьютере недоступен."), QMessageBox::Ok, window_);
    box->setObjectName(QStringLiteral("SoundLost"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();  // over its window only; the quiz goes on
    return true;
}

bool Listening::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the window stops its sound, but not a sound another window started since.
    if (watched == window_ && event->type() == QEvent::Hide && lastPress_ != 0) {
        if (sound::Player* player = host_.soundPlayer(); player != nullptr && player->lastPress() == lastPress_)
            player->stop();
        lastPress_ = 0;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sonorix
