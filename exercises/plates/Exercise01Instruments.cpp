#include "exercises/plates/Exercise01Instruments.h"

#include "exercises/Listening.h"
#include "exercises/plates/PlateWindow.h"
#include "widgets/AnswerMarks.h"
#include "widgets/ListenButton.h"
#include "widgets/Look.h"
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

// Seven plates onto the slots under the pictures; a slot's mark is ticked
// while its own plate stands on it, and "Показать ошибки" shows the marks.
// It starts again in its own window.
class InstrumentsWindow : public PlateWindow {
public:
    explicit InstrumentsWindow(ExerciseHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize,
                                  plateLook(11),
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

    void showErrors() override
    {
        tickStandingPlates();
        marks_.show();
    }

    void showAnswers() override
    {
        marks_.hide();
        rules().showAnswers();
        movePlates();
    }

    bool restartsInPlace() const override { return true; }
    void restartInPlace() override
    {
        marks_.reset();
        rules().restart(RestartHomes);
        movePlates();
        pendingChanged();
    }

protected:
    // A plate moved off its right slot takes the tick with it.
    void placed(const Placement&) override { tickStandingPlates(); }

private:
    void tickStandingPlates()
    {
        for (std::size_t s = 0; s < marks_.size(); ++s)
            marks_[s]->setChecked(rules().slotRight(int(s)));
    }

    AnswerMarks marks_;
    Listening* listening_;
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new InstrumentsWindow(host); }

}  // namespace sonorix::instruments
