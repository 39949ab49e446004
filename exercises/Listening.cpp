#include "exercises/Listening.h"

#include "exercises/ExerciseHost.h"
#include "sound/Player.h"
#include "widgets/ListenButton.h"

#include <QEvent>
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
