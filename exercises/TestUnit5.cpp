/*
 * Sets up a plate exercise whose slots stand among bold scheme labels, with all placing and
 * judging done by PlateWindow.
 */
#include "exercises/TestUnit5.h"

#include "exercises/PlateWindow.h"

namespace sonorix::exercise5 {

namespace {

class TTestForm5 : public PlateWindow {
public:
    // The base constructor has made the plates and slot keys by the time the body runs, so the
    // labels are added after them.
    explicit TTestForm5(QuizHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize,
                                  TextLook{.pixelSize = 13,
                                           .background = NamedColour::InactiveCaption,
                                           .frame = Frame::Single,
                                           .alignment = Qt::AlignCenter,
                                           .handCursor = true}})
    {
        // Each label brings its own text size from the table, while the weight and colour are
        // common to all.
        for (const LabelSpec& scheme : Schemes)
            fittedLabel(this, scheme, TextLook{.pixelSize = scheme.pixelSize, .bold = true, .text = NamedColour::Background});
    }
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm5(host); }

}  // namespace sonorix::exercise5
