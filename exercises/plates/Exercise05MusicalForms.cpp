/*
 * Adds the five letter schemes as fixed labels to a plate window; placing, judging and marking
 * stay with PlateWindow, since nothing is overridden here.
 */
#include "exercises/plates/Exercise05MusicalForms.h"

#include "exercises/plates/PlateWindow.h"

namespace sonorix::musical_forms {

namespace {

class MusicalFormsWindow : public PlateWindow {
public:
    explicit MusicalFormsWindow(ExerciseHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize, plateLook(13)})
    {
        // Centring each text in its box puts it over its slot's middle: Scheme2 has 238 + 124 / 2
        // = 300, as has the slot, (195 + 405) / 2.
        for (const LabelSpec& scheme : Schemes)
            fittedLabel(this, scheme,
                        TextLook{.pixelSize = scheme.pixelSize,
                                 .bold = true,
                                 .text = NamedColour::Background,
                                 .alignment = Qt::AlignHCenter | Qt::AlignTop});
    }
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new MusicalFormsWindow(host); }

}  // namespace sonorix::musical_forms
