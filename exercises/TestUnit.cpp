#include "exercises/TestUnit.h"

#include "app/Look.h"
#include "exercises/ExerciseWindow.h"

#include <QPaintEvent>
#include <QPainter>

#include <vector>

namespace sonorix::exercise1 {

namespace {

class TTestForm : public ExerciseWindow {
public:
    explicit TTestForm(QuizHost& host)
        : ExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}),
          rules_(Exercise, host.unitStates().of<PlateUnitState>(Number))
    {
        setWindowIcon(runIcon(QStringLiteral(":/assets/icons/exercise1.svg")));
        for (const PictureSpec& picture : Pictures)
            new Picture(this, picture.control, QString::fromLatin1(picture.resource),
                        QString::fromUtf8(picture.description), picture.place);
        for (std::size_t s = 0; s < Marks.size(); ++s) {
            const MarkSpec& mark = Marks[s];
            auto* box = new Mark(this, mark.control, QStringLiteral("Отметка верного ответа %1").arg(s + 1),
                                 Place{mark.at.x, mark.at.y, MarkSize.width, MarkSize.height});
            box->hide();
            marks_.push_back(box);
        }
        for (std::size_t p = 0; p < Plates.size(); ++p) {
            const PlateSpec& plate = Plates[p];
            auto* text = new StaticText(
                this, PlateControls[p], QString::fromUtf8(plate.text.data(), qsizetype(plate.text.size())),
                Place{plate.home.x, plate.home.y, PlateSize.width, PlateSize.height},
                TextLook{.background = NamedColour::InactiveCaption,
                         .frame = Frame::Single,
                         .alignment = Qt::AlignCenter,
                         .handCursor = true});
            connect(text, &StaticText::clicked, this, [this, p] { rules_.choosePlate(int(p)); });
            plates_.push_back(text);
        }
    }

    std::uint8_t answeredCount() const override { return rules_.answeredCount(); }
    int correctCount() override { return rules_.correctCount(); }

    void showErrors() override
    {
        for (Mark* mark : marks_)
            mark->show();
    }

    void showAnswers() override
    {
        for (Mark* mark : marks_)
            mark->hide();
        rules_.showAnswers();
        movePlates();
    }

    bool restartsInPlace() const override { return true; }
    void restartInPlace() override
    {
        for (Mark* mark : marks_) {
            mark->hide();
            mark->setChecked(false);
        }
        rules_.restart(RestartHomes);
        movePlates();
    }

protected:
    void surfacePressed(Point at) override
    {
        if (const std::optional<Placement> placed = rules_.press(at)) {
            if (placed->right)
                marks_[std::size_t(placed->slot)]->setChecked(true);
            movePlates();
        }
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        for (const SlotSpec& slot : Slots) {
            const Outline& o = slot.outline;
            // A moved plate repaints only where it was and where it lands;
            // stroking the outlines outside that was a third of a placement.
            if (!event->region().intersects(QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom))))
                continue;
            const QPoint corners[] = {{o.left, o.top}, {o.right, o.top}, {o.right, o.bottom}, {o.left, o.bottom}};
            painter.drawPolygon(corners, 4);
        }
    }

private:
    void movePlates()
    {
        for (std::size_t p = 0; p < plates_.size(); ++p) {
            const Point at = rules_.platePosition(int(p));
            plates_[p]->move(at.x, at.y);
        }
    }

    PlateRules rules_;
    std::vector<Mark*> marks_;
    std::vector<StaticText*> plates_;
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm(host); }

}  // namespace sonorix::exercise1
