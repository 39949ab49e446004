/*
 * Puts the portraits, composer names and right-answer marks around the plates and slots that
 * PlateWindow runs from the exercise's tables. The constructor adds the fixed content once;
 * afterwards the window only shows or hides its marks when verdicts come and go.
 */
#include "exercises/plates/Exercise03ComposersAndWorks.h"

#include "exercises/plates/PlateWindow.h"
#include "rules/Colours.h"
#include "widgets/AnswerMarks.h"
#include "widgets/Picture.h"
#include "widgets/TextFitting.h"
#include "widgets/Utf8.h"

namespace sonorix::composers_and_works {

namespace {

class ComposersAndWorksWindow : public PlateWindow {
public:
    // The base is initialised before marks_, so the plate window already exists when the marks
    // receive it as their first argument.
    explicit ComposersAndWorksWindow(ExerciseHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize, plateLook(11)}),
          marks_(this, Marks, MarkSize)
    {
        for (const PictureSpec& portrait : Portraits)
            new Picture(this, portrait.control, QString::fromLatin1(portrait.resource),
                        QString::fromUtf8(portrait.description), portrait.place);
        for (const LabelSpec& composer : Composers) {
            // Looks clickable, as it always did, but choosing a composer does nothing.
            auto* name = new TextLabel(this, composer.control, toQString(composer.text), composer.place,
                                       TextLook{.pixelSize = composer.pixelSize,
                                                .bold = true,
                                                .background = NamedColour::Window,
                                                .handCursor = true});
            // The boxes have fixed widths from the table, 89 px for ЧАЙКОВСКИЙ for instance, so
            // the text is fitted to the box rather than the box to the text.
            condenseToFit(name);
        }
        // Marks is in slot order, top to bottom, so plain index order is also the reading order
        // for the keyboard. Exercise 1 goes through slotOrder() instead, as its slot table starts
        // with the organ.
        for (std::size_t s = 0; s < marks_.size(); ++s)
            addTabStop(marks_[s]);
    }

protected:
    // A mark beside every slot says whether one of its composer's works stands on it.
    void markVerdicts(const Verdicts& verdicts) override { marks_.show(verdicts.right); }
    void unmarkVerdicts() override { marks_.hide(); }

private:
    // Index s is the mark of slot s, so Marks and Slots must stay in step.
    AnswerMarks marks_;
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new ComposersAndWorksWindow(host); }

}  // namespace sonorix::composers_and_works
