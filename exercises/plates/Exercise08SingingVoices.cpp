/*
 * Builds the singing-voices window on PlateWindow, which makes the plates and slot keys from the
 * tables and handles choosing, placing and judging. The constructor adds the captions and
 * listening buttons, and painting replaces the base's slot outlines with the strokes of the table.
 */
#include "exercises/plates/Exercise08SingingVoices.h"

#include "exercises/Listening.h"
#include "exercises/plates/PlateWindow.h"
#include "widgets/ListenButton.h"

#include <QPainter>

namespace sonorix::singing_voices {

namespace {

class SingingVoicesWindow : public PlateWindow {
public:
    explicit SingingVoicesWindow(ExerciseHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize, plateLook(13)})
    {
        for (const LabelSpec& group : GroupLabels)
            fittedLabel(this, group,
                        TextLook{.pixelSize = group.pixelSize,
                                 .bold = true,
                                 .text = NamedColour::Background,
                                 .alignment = Qt::AlignHCenter | Qt::AlignTop});
        for (const LabelSpec& range : RangeLabels)
            fittedLabel(this, range, TextLook{.pixelSize = range.pixelSize, .bold = true, .text = NamedColour::Maroon});
        // After the slots for the keyboard, top to bottom.
        auto* listening = new Listening(this, host);
        for (const ListenSpot& spot : ListenSpots) {
            // A null from add leaves the row without a button, so there is nothing to put in the
            // tab order.
            if (ListenButton* button =
                    listening->add(sound::voicePhrase(spot.voice), QString::fromUtf8(spot.description), spot.place))
                addTabStop(button);
        }
    }

protected:
    // The whole table, the slots' outlines among its strokes.
    void paintSurface(QPainter& painter, const QRegion&) override
    {
        // A stroke has room for five points but may use fewer: a bracket with count 3 passes its
        // first three, or the line would run on through the unused ones.
        for (const Stroke& stroke : Table)
            drawPath(painter, std::span(stroke.points).first(std::size_t(stroke.count)));
    }
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new SingingVoicesWindow(host); }

}  // namespace sonorix::singing_voices
