#include "rules/LinkRules.h"

#include <algorithm>
#include <cassert>

namespace sonorix {

namespace {

// Painting a line in the window's own colour is how the pupil's lines are taken away.
constexpr NamedColour Background = NamedColour::Window;

}  // namespace

LinkRules::LinkRules(const LinkExercise& exercise) : exercise_(exercise)
{
    assert(exercise.masters.size() <= MaxMasters && exercise.lines.size() == exercise.masters.size());
    for (std::size_t row = 0; row < exercise.masters.size(); ++row) {
        const int master = exercise.masters[row].number;
        assert(master >= 1 && master <= masterCount());
        rowOf_[index(master)] = row;
    }
}

void LinkRules::chooseMaster(int master)
{
    if (master < 1 || master > masterCount())
        return;
    // A linked master stays linked; several masters may wait at once.
    if (!linked_[index(master)])
        pending_[index(master)] = true;
}

void LinkRules::linkTo(int kind)
{
    if (kind < 1 || kind > KindCount)
        return;
    for (const MasterSpec& master : exercise_.masters) {
        const std::size_t i = index(master.number);
        if (!pending_[i])
            continue;
        const Line& line = lineTo(master.number, kind);
        draw(line);
        linked_[i] = true;
        pending_[i] = false;
        if (kind == master.rightKind)
            right_[i] = true;
        ++answered_;
        lines_[i] = line;
    }
}

void LinkRules::repaint(bool errorsShown)
{
    strokes_.clear();
    if (answered_ == 0)
        return;
    for (int master = 1; master <= masterCount(); ++master) {
        // Without errors shown the pen keeps whatever colour it was given last.
        if (errorsShown)
            colourPenBy(master);
        const Line& line = lines_[index(master)];
        if (line.hasNoZero())
            draw(line);
    }
}

void LinkRules::showErrors()
{
    // Empty lines too: they are points at (0, 0).
    for (int master = 1; master <= masterCount(); ++master) {
        colourPenBy(master);
        draw(lines_[index(master)]);
    }
}

void LinkRules::showAnswers()
{
    pen_.colour = Background;
    for (int master = 1; master <= masterCount(); ++master)
        draw(lines_[index(master)]);
    pen_.colour = NamedColour::Black;
    for (int master = 1; master <= masterCount(); ++master) {
        const int kind = exercise_.masters[rowOf_[index(master)]].rightKind;
        lines_[index(master)] = lineTo(master, kind);
    }
    for (int master = 1; master <= masterCount(); ++master)
        draw(lines_[index(master)]);
}

int LinkRules::correctCount() const
{
    return static_cast<int>(std::count(right_.begin(), right_.begin() + masterCount(), true));
}

const Line& LinkRules::lineTo(int master, int kind) const
{
    return exercise_.lines[rowOf_[index(master)]][static_cast<std::size_t>(kind - 1)];
}

void LinkRules::draw(const Line& line)
{
    // A stroke along the same path with the same width covers an earlier one
    // pixel for pixel (and where it is dashed, its gaps show the window, not
    // the earlier line), so only the latest is kept and the list stays small
    // however often errors and answers are shown.
    std::erase_if(strokes_, [&](const Stroke& s) { return s.line == line && s.pen.width == pen_.width; });
    strokes_.push_back(Stroke{line, pen_});
}

void LinkRules::colourPenBy(int master)
{
    pen_.colour = right_[index(master)] ? NamedColour::Green : NamedColour::Red;
}

}  // namespace sonorix
