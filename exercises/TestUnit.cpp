/*
 * Lets the pupil put plates into slots that each belong to a picture, by mouse or keyboard. A
 * click chooses a plate, a press on the surface has the rules place it, and a right placement
 * ticks the slot's mark there and then. Showing the errors therefore just reveals the marks, with
 * no judging left to do. After a placement, a restart or the showing of the answers, the plates
 * are moved to where the rules say they stand.
 */
#include "exercises/TestUnit.h"

#include "app/Look.h"
#include "exercises/AnswerMarks.h"
#include "exercises/ExerciseWindow.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace sonorix::exercise1 {

namespace {

// Compares the characters of the names, not their pointers, because one side is a string_view. A
// control with no picture gives an empty string, and the slot key's name then ends at its colon.
QString pictureDescription(const char* control)
{
    for (const PictureSpec& picture : Pictures)
        if (std::string_view(picture.control) == control)
            return QString::fromUtf8(picture.description);
    return {};
}

// Slot indexes as the eye reads them, row by row from the left: the order the keyboard visits them.
std::array<std::size_t, 7> slotsInReadingOrder()
{
    // The size is fixed at seven, so Slots needs at least seven entries, and an eighth would get
    // no key.
    std::array<std::size_t, 7> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        // Rows are told apart by the exact top edge: a slot at top 40, left 300 comes before one
        // at top 41, left 10, while two at top 40 go by their left edges.
        const Outline& p = Slots[a].outline;
        const Outline& q = Slots[b].outline;
        return p.top != q.top ? p.top < q.top : p.left < q.left;
    });
    return order;
}

class TTestForm : public ExerciseWindow {
public:
    explicit TTestForm(QuizHost& host)
        : ExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}),
          rules_(Exercise, host.unitStates().of<PlateUnitState>(Number)),
          marks_(this, Marks, MarkSize)
    {
        setWindowIcon(runIcon(QStringLiteral(":/assets/icons/exercise1.svg")));
        for (const PictureSpec& picture : Pictures)
            new Picture(this, picture.control, QString::fromLatin1(picture.resource),
                        QString::fromUtf8(picture.description), picture.place);
        for (std::size_t p = 0; p < Plates.size(); ++p) {
            const PlateSpec& plate = Plates[p];
            // The text is passed with its length, so it need not end in a null.
            auto* text = new StaticText(
                this, PlateControls[p], QString::fromUtf8(plate.text.data(), qsizetype(plate.text.size())),
                Place{plate.home.x, plate.home.y, PlateSize.width, PlateSize.height},
                TextLook{.background = NamedColour::InactiveCaption,
                         .frame = Frame::Single,
                         .alignment = Qt::AlignCenter,
                         .handCursor = true,
                         .keyboardClickable = true});
            connect(text, &StaticText::clicked, this, [this, p] { rules_.choosePlate(int(p)); });
            plates_.push_back(text);
        }
        // The keyboard's path: the plates, then the slots, then the marks when they are shown.
        QWidget* previous = plates_.back();
        const auto order = slotsInReadingOrder();
        for (std::size_t s : order) {
            // The key is numbered by the slot's table index, not by its turn in the reading order:
            // the slot at index 4 is key 5 even if it is visited first.
            SlotKey* key = addSlotKey(int(s) + 1,
                                      QStringLiteral("Поле для таблички: ") + pictureDescription(SlotPictures[s]),
                                      Slots[s].outline);
            key->stackUnder(marks_.front());  // under the marks and plates that stand in the slot
            setTabOrder(previous, key);
            previous = key;
        }
        // Marks share the slots' indexes, so the same order serves for both.
        for (std::size_t s : order) {
            setTabOrder(previous, marks_[s]);
            previous = marks_[s];
        }
    }

    std::uint8_t answeredCount() const override { return rules_.answeredCount(); }
    int correctCount() override { return rules_.correctCount(); }

    void showErrors() override { marks_.show(); }

    void showAnswers() override
    {
        marks_.hide();
        rules_.showAnswers();
        movePlates();
    }

    bool restartsInPlace() const override { return true; }
    void restartInPlace() override
    {
        // The widgets, their connections and the tab order outlive a restart. The rules must have
        // their new homes before movePlates reads the positions.
        marks_.reset();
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
            // A QRect made from two corner points includes both: left 10 and right 110 make it 101
            // pixels wide, so the right and bottom lines count as part of the slot.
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
    AnswerMarks marks_;
    std::vector<StaticText*> plates_;
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm(host); }

}  // namespace sonorix::exercise1
