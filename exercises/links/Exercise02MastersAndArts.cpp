/*
 * Builds a window in which a master on the left is joined to a kind of art on the right by two
 * clicks: the first chooses the master, the second links it. The answers live in rules_; the
 * window keeps no copy of them and draws what rules_ reports. The lines and the band round the
 * chosen master are painted, not widgets, so a change of state needs both a repaint and new
 * descriptions for the screen reader. Masters are addressed by number, not by their row on the
 * screen.
 */
#include "exercises/links/Exercise02MastersAndArts.h"

#include "exercises/ExerciseWindow.h"
#include "widgets/Mark.h"
#include "widgets/Palette.h"
#include "widgets/TextFitting.h"
#include "widgets/TextLabel.h"
#include "widgets/Utf8.h"
#include "widgets/Verdict.h"

#include <QPainter>
#include <QRegion>

#include <optional>

namespace sonorix::masters_and_arts {

namespace {

// What a screen reader adds to the master chosen to be linked next.
constexpr const char* ChosenMasterWord = "выбран";
// The sign of the chosen master: a navy band round its end point, as round a chosen plate.
constexpr int ChosenSignWidth = 2;

class MastersAndArtsWindow : public ExerciseWindow {
public:
    explicit MastersAndArtsWindow(ExerciseHost& host)
        : ExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}), rules_(Exercise)
    {
        const TextLook masterLook{.pixelSize = 13,
                                  .bold = true,
                                  .text = NamedColour::Navy,
                                  .frame = Frame::Sunken,
                                  .alignment = Qt::AlignCenter};
        for (const MasterSpec& master : Masters) {
            const QString name = toQString(master.name);
            condenseToFit(new TextLabel(this, master.nameControl, name, master.namePlace, masterLook));
            const QByteArray control = "Master" + QByteArray::number(master.number);
            Mark* endPoint = new Mark(this, control.constData(), name, master.endPoint);
            // Rows come in screen order, which is not number order: the first row is master 12, so
            // its end point goes to slot 11. Every number from 1 to 13 occurs once in the table,
            // so no slot stays null.
            masterEnds_[std::size_t(master.number - 1)] = endPoint;
            addTabStop(endPoint);
            // Choosing a master is not yet an answer, so pupilAnswered is not called here.
            // Clearing the tick does not run this handler again, as Qt emits clicked for a click
            // and not for setChecked.
            connect(endPoint, &QCheckBox::clicked, this, [this, endPoint, number = master.number] {
                endPoint->setChecked(false);  // an end point is only ever clicked, never ticked
                rules_.chooseMaster(number);
                showChosen();
            });
        }
        for (std::size_t k = 0; k < Kinds.size(); ++k) {
            const KindSpec& kind = Kinds[k];
            const QString name = toQString(kind.text);
            condenseToFit(new TextLabel(this, kind.textControl, name, kind.textPlace,
                                        TextLook{.pixelSize = 13,
                                                 .bold = true,
                                                 .text = kind.colour,
                                                 .background = NamedColour::Window,
                                                 .frame = Frame::Sunken,
                                                 .alignment = Qt::AlignCenter}));
            Mark* endPoint = new Mark(this, kind.endPointControl, name, kind.endPoint);
            // Kinds count from 1, so index 0 is passed on as kind 1. When linkTo returns false
            // nothing is redrawn or reported; an accepted link is painted first and then announced
            // through pupilAnswered.
            connect(endPoint, &QCheckBox::clicked, this, [this, endPoint, number = int(k) + 1] {
                endPoint->setChecked(false);
                if (rules_.linkTo(number)) {
                    showChosen();
                    update();
                    pupilAnswered();
                }
            });
            addTabStop(endPoint);
        }
    }

    Standing standing() const override { return rules_.standing(); }
    bool complete(const Standing& standing) const override { return rules_.complete(standing); }
    Verdicts judge(const Standing& standing) const override { return rules_.judge(standing); }

protected:
    // Replaces the answers as a whole without calling pupilAnswered, which in this window follows
    // only from a click on a kind.
    void putStanding(const Standing& standing) override
    {
        rules_.putStanding(standing);
        showChosen();
        update();
    }
    Standing key() const override { return rules_.key(); }

    // Each line green and solid where right, red and dashed where wrong; each
    // master's end point says the same.
    void markVerdicts(const Verdicts& verdicts) override
    {
        // Stored before the loop, because describe reads marked_ and would otherwise speak the
        // earlier state.
        marked_ = verdicts;
        for (std::size_t i = 0; i < masterEnds_.size(); ++i)
            describe(int(i) + 1);
        update();
    }

    void unmarkVerdicts() override
    {
        // Emptied before the loop for the same reason; paintEvent then goes back to black lines.
        marked_.reset();
        for (std::size_t i = 0; i < masterEnds_.size(); ++i)
            describe(int(i) + 1);
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (const int chosen = rules_.chosenMaster(); chosen != NoMaster) {
            const QRect end = masterEnds_[std::size_t(chosen - 1)]->geometry();
            // With a band of 2, an end point at 215, 72 of 10 by 26 gives an outer rectangle at
            // 213, 70 of 14 by 30. Taking the end point out of it leaves the band in separate
            // rectangles, so nothing is painted under the mark itself.
            const QRect outer = end.adjusted(-ChosenSignWidth, -ChosenSignWidth, ChosenSignWidth, ChosenSignWidth);
            for (const QRect& part : QRegion(outer).subtracted(QRegion(end)))
                painter.fillRect(part, colour(NamedColour::Navy));
        }
        // Smoothed: the links run at every angle, and unsmoothed they come out as stairs.
        painter.setRenderHint(QPainter::Antialiasing);
        for (int master = 1; master <= rules_.masterCount(); ++master) {
            const int kind = rules_.kindOf(master);
            // A master without a link has no line, and lineTo must not be asked for one.
            if (kind == NoAnswer)
                continue;
            NamedColour pen = NamedColour::Black;
            if (marked_)
                pen = marked_->right[std::size_t(master - 1)] ? NamedColour::Green : NamedColour::Red;
            painter.setPen(linkPen(pen, LineWidth));
            const Line& line = rules_.lineTo(master, kind);
            painter.drawLine(line.startX, line.startY, line.endX, line.endY);
        }
    }

private:
    static constexpr int LineWidth = 3;

    void showChosen()
    {
        // All masters are described again, not just the new choice, since the one chosen before
        // has to lose its word.
        for (std::size_t i = 0; i < masterEnds_.size(); ++i)
            describe(int(i) + 1);
        update();
    }

    // What a screen reader is told of a master's end point: the verdict of its
    // line while the lines are marked, and whether it is chosen.
    void describe(int master)
    {
        Mark* end = masterEnds_[std::size_t(master - 1)];
        QStringList words;
        if (marked_)
            words << QString::fromUtf8(marked_->right[std::size_t(master - 1)] ? RightVerdict : WrongVerdict);
        if (rules_.chosenMaster() == master)
            words << QString::fromUtf8(ChosenMasterWord);
        // With no words the join gives an empty string, which wipes the description set earlier.
        end->setAccessibleDescription(words.join(QStringLiteral(", ")));
    }

    LinkRules rules_;
    // Children of this window, which Qt deletes with it; the array only refers to them.
    std::array<Mark*, Masters.size()> masterEnds_{};  // by master number
    // Empty while the lines are not marked. The verdicts inside are indexed by master number minus
    // one, like masterEnds_.
    std::optional<Verdicts> marked_;
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new MastersAndArtsWindow(host); }

}  // namespace sonorix::masters_and_arts
