#pragma once
// What the windows of the plate exercises 3, 5, 8 and 10 share: their plates,
// built from the exercise's tables, a press on the surface handed to the
// rules, the plates moved and coloured as the rules say, the slots outlined.

#include "exercises/ExerciseWindow.h"
#include "exercises/PlateRules.h"

#include <span>
#include <vector>

class QLabel;
class QPainter;

namespace sonorix {

struct PlateLayout {
    std::span<const char* const> controls;  // by plate number
    Size size;
    TextLook look;
};

class PlateWindow : public ExerciseWindow {
    Q_OBJECT
public:
    PlateWindow(QuizHost& host, int number, const ExerciseLayout& layout, const PlateExercise& exercise,
                const PlateLayout& plates);

    std::uint8_t answeredCount() const override { return rules_.answeredCount(); }
    int correctCount() override { return rules_.correctCount(); }
    // Each plate clLime or clRed, as the rules judge it.
    void showErrors() override;
    // Every plate back in clInactiveCaption, on its right slot.
    void showAnswers() override;

protected:
    const PlateRules& rules() const { return rules_; }
    void surfacePressed(Point at) override;
    // Outlines every slot with a black pen 1 pixel wide.
    void paintEvent(QPaintEvent* event) override;

private:
    void movePlates();

    PlateRules rules_;
    std::vector<StaticText*> plates_;
};

// A slot's closed outline, corner to corner, with the painter's pen.
void drawOutline(QPainter& painter, const Outline& outline);

}  // namespace sonorix
