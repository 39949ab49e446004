/*
 * Sets up a plate exercise laid out as a ruled table, with group labels and range labels in
 * different colours. PlateWindow places and judges the plates, while the lines on the surface are
 * drawn here from a table of strokes.
 */
#include "exercises/TestUnit8.h"

#include "exercises/PlateWindow.h"

#include <QPainter>

namespace sonorix::exercise8 {

namespace {

class TTestForm8 : public PlateWindow {
public:
    explicit TTestForm8(QuizHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize,
                                  TextLook{.pixelSize = 13,
                                           .background = NamedColour::InactiveCaption,
                                           .frame = Frame::Single,
                                           .alignment = Qt::AlignCenter,
                                           .handCursor = true}})
    {
        for (const LabelSpec& group : GroupLabels)
            fittedLabel(this, group, TextLook{.pixelSize = group.pixelSize, .bold = true, .text = NamedColour::Background});
        for (const LabelSpec& range : RangeLabels)
            fittedLabel(this, range, TextLook{.pixelSize = range.pixelSize, .bold = true, .text = NamedColour::Maroon});
    }

protected:
    // Replaces the base's painting without calling it, so a slot has an outline only where the
    // strokes draw one.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        for (const Stroke& stroke : Table) {
            // Room for five points, so no stroke may have more. drawPolyline does not join the
            // ends: a closed rectangle takes four corners and the first one again.
            QPoint points[5];
            for (int i = 0; i < stroke.count; ++i)
                points[i] = QPoint(stroke.points[std::size_t(i)].x, stroke.points[std::size_t(i)].y);
            painter.drawPolyline(points, stroke.count);
        }
    }
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm8(host); }

}  // namespace sonorix::exercise8
