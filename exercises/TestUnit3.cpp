/*
 * Has the pupil give works to composers by placing plates, with portraits and composer names
 * around the slots. Placing is left to PlateWindow, but errors are shown by marks beside the slots
 * instead of by colouring the plates. The marks are made after the base has built its plates and
 * keys.
 */
#include "exercises/TestUnit3.h"

#include "exercises/AnswerMarks.h"
#include "exercises/PlateWindow.h"


namespace sonorix::exercise3 {

namespace {

class TTestForm3 : public PlateWindow {
public:
    explicit TTestForm3(QuizHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize,
                                  TextLook{.background = NamedColour::InactiveCaption,
                                           .frame = Frame::Single,
                                           .alignment = Qt::AlignCenter,
                                           .handCursor = true}}),
          marks_(this, Marks, MarkSize)
    {
        for (const PictureSpec& portrait : Portraits)
            new Picture(this, portrait.control, QString::fromLatin1(portrait.resource),
                        QString::fromUtf8(portrait.description), portrait.place);
        for (const LabelSpec& composer : Composers) {
            // Looks clickable, as it always did, but choosing a composer does nothing.
            auto* name = new StaticText(this, composer.control, toQString(composer.text), composer.place,
                                        TextLook{.pixelSize = composer.pixelSize,
                                                 .bold = true,
                                                 .background = NamedColour::Window,
                                                 .handCursor = true});
            condenseToFit(name);
        }
    }

    // A ticked mark beside every slot that received one of its composer's works.
    void showErrors() override
    {
        // Mark s stands for slot s and is judged now, from where the plates lie, not at the moment
        // of placing. The base's showErrors is not called, so the plates keep their colour and get
        // no verdict.
        for (std::size_t s = 0; s < marks_.size(); ++s)
            if (rules().slotRight(int(s)))
                marks_[s]->setChecked(true);
        marks_.show();
    }

    // The marks go first, as they describe the pupil's placements and not the answers that the
    // base then puts in the slots.
    void showAnswers() override
    {
        marks_.hide();
        PlateWindow::showAnswers();
    }

private:
    AnswerMarks marks_;
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm3(host); }

}  // namespace sonorix::exercise3
