#include "exercises/links/Exercise02MastersAndArts.h"

#include "exercises/ExerciseWindow.h"
#include "widgets/Look.h"
#include "widgets/Mark.h"
#include "widgets/TextFitting.h"
#include "widgets/TextLabel.h"
#include "widgets/Verdict.h"

#include <QPainter>
#include <QWindow>

namespace sonorix::masters_and_arts {

namespace {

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
            masterEnds_[std::size_t(master.number - 1)] = endPoint;
            addTabStop(endPoint);
            connect(endPoint, &QCheckBox::clicked, this, [this, endPoint, number = master.number] {
                endPoint->setChecked(false);  // an end point is only ever clicked, never ticked
                rules_.chooseMaster(number);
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
            connect(endPoint, &QCheckBox::clicked, this, [this, endPoint, number = int(k) + 1] {
                endPoint->setChecked(false);
                rules_.linkTo(number);
                update();
            });
            addTabStop(endPoint);
        }
    }

    std::uint8_t answeredCount() const override { return rules_.answeredCount(); }
    int correctCount() const override { return rules_.correctCount(); }
    bool coloursByReport() const override { return true; }

    void showErrors() override
    {
        rules_.showErrors();
        tellVerdicts(true);
        update();
    }

    void showAnswers() override
    {
        rules_.showAnswers();
        tellVerdicts(false);
        update();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The window system tells the window, not the widget, when it was
        // uncovered; a window being shown is exposed too.
        if (QWindow* handle = windowHandle())
            handle->installEventFilter(this);
        ExerciseWindow::showEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt keeps the window's pixels and would only copy them back; the
        // lines are redrawn from what is stored, as the pupil expects to see
        // them after uncovering the window.
        if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
            const bool coloured = host().latestReportShowsErrors();
            rules_.repaint(coloured);
            tellVerdicts(coloured);
            update();
        }
        return ExerciseWindow::eventFilter(watched, event);
    }

    // Paints what the rules say has been drawn since the last repaint, so
    // every paint, whole or partial, shows the same lines.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Smoothed: the links run at every angle, and unsmoothed they come out as stairs.
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Stroke& stroke : rules_.strokes()) {
            painter.setPen(linkPen(stroke.pen.colour, stroke.pen.width));
            painter.drawLine(stroke.line.startX, stroke.line.startY, stroke.line.endX, stroke.line.endY);
        }
    }

private:
    // Each master's end point says what the colour of its line says, for as long as the lines are coloured.
    void tellVerdicts(bool coloured)
    {
        for (std::size_t i = 0; i < masterEnds_.size(); ++i) {
            if (coloured)
                setVerdict(masterEnds_[i], rules_.right(int(i) + 1));
            else
                clearVerdict(masterEnds_[i]);
        }
    }

    LinkRules rules_;
    std::array<Mark*, Masters.size()> masterEnds_{};  // by master number
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new MastersAndArtsWindow(host); }

}  // namespace sonorix::masters_and_arts
