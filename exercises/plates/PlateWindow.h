#pragma once
// What the windows of the plate exercises 1, 3, 5, 8 and 10 share: their
// plates, built from the exercise's tables, a press on the surface handed to
// the rules, the plates moved and coloured as the rules say, the slots
// outlined and reachable by the keyboard.

#include "exercises/ExerciseWindow.h"
#include "rules/PlateRules.h"
#include "widgets/TextLabel.h"

#include <QRect>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QPainter;
class QRegion;

namespace sonorix {

struct PlateLayout {
    std::span<const char* const> controls;  // by plate number
    Size size;
    TextLook look;
    // What the keyboard calls slot s; by default "Поле для таблички <s + 1>".
    std::function<QString(std::size_t slot)> slotName = {};
    // Whether the keyboard visits the slots row by row from the left rather than in table order.
    bool slotsInReadingOrder = false;
};

// A plate's look: a framed, centred text on the plate colour.
inline TextLook plateLook(int pixelSize, bool bold = false, bool handCursor = true)
{
    return TextLook{.pixelSize = pixelSize,
                    .bold = bold,
                    .background = NamedColour::InactiveCaption,
                    .frame = Frame::Single,
                    .alignment = Qt::AlignCenter,
                    .handCursor = handCursor};
}

class PlateWindow : public ExerciseWindow {
    Q_OBJECT
public:
    PlateWindow(ExerciseHost& host, int number, const ExerciseLayout& layout, const PlateExercise& exercise,
                const PlateLayout& plates);

    Standing standing() const override { return rules_.standing(); }
    bool complete(const Standing& standing) const override { return rules_.complete(standing); }
    Verdicts judge(const Standing& standing) const override { return rules_.judge(standing); }

    void showSharedState() override { showChosen(); }

protected:
    const PlateRules& rules() const { return rules_; }
    PlateRules& rules() { return rules_; }
    // The slots in the order the keyboard visits them.
    const std::vector<std::size_t>& slotOrder() const { return slotOrder_; }
    void putStanding(const Standing& standing) override;
    Standing key() const override { return rules_.key(); }
    // Each plate clLime or clRed, as it stands right or wrong.
    void markVerdicts(const Verdicts& verdicts) override;
    // Every plate back in clInactiveCaption.
    void unmarkVerdicts() override;
    void movePlates();
    // The pending plate may have changed: every window sharing it shows which it is.
    void pendingChanged();

    void surfacePressed(Point at) override;
    // The sign round the chosen plate, then the surface.
    void paintEvent(QPaintEvent* event) final;
    // What the window draws on its own surface: by default it outlines every
    // slot with a black pen 1 pixel wide. `dirty` is what needs drawing.
    virtual void paintSurface(QPainter& painter, const QRegion& dirty);

private:
    // The pending plate drawn as chosen, the others plain.
    void showChosen();
    // The sign around the chosen plate follows it, or goes.
    void moveChosenSign();

    PlateRules rules_;
    std::vector<TextLabel*> plates_;
    std::vector<std::size_t> slotOrder_;
    QRect chosenSign_;  // where the sign around the chosen plate is drawn; empty when none is
};

// A slot's closed outline, corner to corner, one pixel wide in black.
void drawOutline(QPainter& painter, const Outline& outline);
// A path one pixel wide in black through the points.
void drawPath(QPainter& painter, std::span<const Point> points);

}  // namespace sonorix
