#include "exercises/TestUnit3.h"

#include "exercises/PlateWindow.h"
#include "exercises/Verdict.h"

#include <vector>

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
                                           .handCursor = true}})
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
        for (std::size_t s = 0; s < Marks.size(); ++s) {
            const MarkSpec& mark = Marks[s];
            auto* box = new Mark(this, mark.control, QStringLiteral("Отметка верного ответа %1").arg(s + 1),
                                 Place{mark.at.x, mark.at.y, MarkSize.width, MarkSize.height});
            box->hide();
            // A shown mark that the pupil toggles says what it shows now.
            connect(box, &QCheckBox::toggled, this, [box](bool ticked) {
                if (!box->isHidden())
                    setVerdict(box, ticked);
            });
            marks_.push_back(box);
        }
    }

    // A ticked mark beside every slot that received one of its composer's works.
    void showErrors() override
    {
        for (std::size_t s = 0; s < marks_.size(); ++s) {
            if (rules().slotRight(int(s)))
                marks_[s]->setChecked(true);
            marks_[s]->show();
            setVerdict(marks_[s], marks_[s]->isChecked());
        }
    }

    void showAnswers() override
    {
        for (Mark* mark : marks_) {
            mark->hide();
            clearVerdict(mark);
        }
        PlateWindow::showAnswers();
    }

private:
    std::vector<Mark*> marks_;
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm3(host); }

}  // namespace sonorix::exercise3
