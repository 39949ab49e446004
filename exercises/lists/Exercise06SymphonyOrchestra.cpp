/*
 * Adds frames, headings and spoken names to a list window whose lists fall into four sections.
 * Frames are matched to lists by position alone, while names follow the ranges in Sections.
 */
#include "exercises/lists/Exercise06SymphonyOrchestra.h"

#include "exercises/lists/ListWindow.h"
#include "rules/Colours.h"
#include "widgets/TextLabel.h"
#include "widgets/Utf8.h"

#include <QFrame>

namespace sonorix::symphony_orchestra {

namespace {

class SymphonyOrchestraWindow : public ListWindow {
public:
    explicit SymphonyOrchestraWindow(ExerciseHost& host)
        : ListWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists)
    {
        for (const FrameSpec& spec : Frames) {
            auto* frame = new QFrame(this);
            frame->setObjectName(QString::fromLatin1(spec.control));
            frame->setFrameStyle(QFrame::Box | QFrame::Raised);
            frame->setGeometry(spec.place.left, spec.place.top, spec.place.width, spec.place.height);
            // A new child widget is stacked above its older siblings, and the base class has
            // already made the lists; unlowered, the frame would lie over them and take their
            // clicks.
            frame->lower();  // behind the lists it frames
        }
        for (const HeadingSpec& heading : Headings)
            fittedLabel(this, heading.label,
                        TextLook{.pixelSize = heading.pixelSize,
                                 .bold = true,
                                 .text = NamedColour::Background,
                                 .alignment = Qt::AlignHCenter | Qt::AlignTop});
        // Sections and SectionNames run in parallel. Numbering restarts in each section: the
        // second begins at list index 4, so that list is spoken as instrument 1 of the percussion
        // group.
        for (std::size_t g = 0; g < Sections.size(); ++g)
            for (int i = 0; i < Sections[g].listCount(); ++i)
                list(Sections[g].firstList + i)
                    ->setAccessibleName(QStringLiteral("%1, инструмент %2").arg(toQString(SectionNames[g])).arg(i + 1));
    }
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new SymphonyOrchestraWindow(host); }

}  // namespace sonorix::symphony_orchestra
