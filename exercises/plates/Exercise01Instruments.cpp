#include "exercises/plates/Exercise01Instruments.h"

#include "exercises/Listening.h"
#include "exercises/plates/PlateWindow.h"
#include "widgets/AnswerMarks.h"
#include "widgets/Icons.h"
#include "widgets/ListenButton.h"
#include "widgets/Picture.h"

namespace sonorix::instruments {

namespace {

QString pictureDescription(const char* control)
{
    for (const PictureSpec& picture : Pictures)
        if (std::string_view(picture.control) == control)
            return QString::fromUtf8(picture.description);
    return {};
}

// Seven plates onto the slots under the pictures; "Показать ошибки" shows
// beside each slot whether its plate is right. It starts again in its own window.
class InstrumentsWindow : public PlateWindow {
public:
    explicit InstrumentsWindow(ExerciseHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize, plateLook(11),
                                  [](std::size_t slot) {
                                      return QStringLiteral("Поле для таблички: ") +
                                             pictureDescription(SlotPictures[slot]);
                                  },
                                  true}),
          marks_(this, Marks, MarkSize),
          listening_(new Listening(this, host))
    {
        setWindowIcon(runIcon(QStringLiteral(":/assets/icons/exercise1.svg")));
        for (const PictureSpec& picture : Pictures)
            new Picture(this, picture.control, QString::fromLatin1(picture.resource),
                        QString::fromUtf8(picture.description), picture.place);
        // Over their pictures; after the slots for the keyboard, in the pictures' order.
        for (const ListenSpot& spot : ListenSpots) {
            if (ListenButton* button = listening_->add(sound::instrumentPhrase(spot.instrument),
                                                       pictureDescription(spot.picture), spot.place))
                addTabStop(button);
        }
        // The marks when they are shown, after the slots, in the slots' order.
        for (std::size_t s : slotOrder())
            addTabStop(marks_[s]);
    }

    bool restartsInPlace() const override { return true; }

protected:
    // The marks, not the plates, tell right and wrong, one at each slot.
    void markVerdicts(const Verdicts& verdicts) override { marks_.show(verdicts.right); }
    void unmarkVerdicts() override { marks_.hide(); }
    void resetAnswers() override
    {
        rules().restart(RestartHomes);
        movePlates();
        pendingChanged();
    }

private:
    AnswerMarks marks_;
    Listening* listening_;
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new InstrumentsWindow(host); }

}  // namespace sonorix::instruments
