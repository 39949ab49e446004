#include "exercises/TestUnit7.h"

#include "app/Look.h"
#include "exercises/BoxRules.h"
#include "exercises/ExerciseWindow.h"
#include "exercises/Verdict.h"

#include <QCheckBox>
#include <QFontMetrics>

#include <vector>

namespace sonorix::exercise7 {

namespace {

// No face is narrowed further than this, readability first.
constexpr int NarrowestStretch = 75;

// A composer's box. The whole coloured band takes the click, as the pupil
// expects from what they see, not only the square and the letters.
class ComposerBox : public QCheckBox {
public:
    ComposerBox(QWidget* parent, const BoxSpec& spec) : QCheckBox(QString::fromUtf8(spec.caption), parent)
    {
        setObjectName(QString::fromLatin1(spec.control));
        setAccessibleName(text());
        setFont(uiFont(CaptionPixelSize));
        setTextColour(this, NamedColour::WindowText);
        // A button fills with its button colour; this one shows the band colour it is given.
        setBackgroundRole(QPalette::Window);
        setBackground(this, NamedColour::InactiveCaption);
        setGeometry(spec.at.x, spec.at.y, spec.width, BoxHeight);
    }

protected:
    bool hitButton(const QPoint& at) const override { return rect().contains(at); }
};

// The fallback face is much wider than "MS Sans Serif": narrow all the
// captions alike, just enough that no composer's name is cut short.
void fitCaptions(const std::vector<ComposerBox*>& boxes)
{
    const QFont full = boxes.front()->font();
    const auto narrowedTo = [&full](int stretch) {
        QFont font = full;
        font.setStretch(stretch);
        return font;
    };
    int stretch = 100;
    for (ComposerBox* box : boxes) {
        // What the box needs besides the caption itself: the square and the gaps.
        const int besidesCaption = box->sizeHint().width() - box->fontMetrics().horizontalAdvance(box->text());
        const auto fits = [&](int s) {
            return besidesCaption + QFontMetrics(narrowedTo(s)).horizontalAdvance(box->text()) <= box->width();
        };
        while (stretch > NarrowestStretch && !fits(stretch))
            --stretch;
    }
    if (stretch == 100)
        return;
    for (ComposerBox* box : boxes)
        box->setFont(narrowedTo(stretch));
}

class TTestForm7 : public ExerciseWindow {
public:
    explicit TTestForm7(QuizHost& host)
        : ExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}), rules_(Key)
    {
        for (const BoxSpec& spec : Boxes) {
            new Picture(this, spec.portraitControl, QString::fromLatin1(spec.portrait),
                        QStringLiteral("Портрет: ") + QString::fromUtf8(spec.caption), spec.portraitPlace);
            boxes_.push_back(new ComposerBox(this, spec));
        }
        fitCaptions(boxes_);
        // The base window made its buttons first; the pupil meets the boxes first.
        QWidget* back = findChild<QWidget*>(QStringLiteral("JvXPButton2"));
        QWidget* accept = findChild<QWidget*>(QStringLiteral("JvXPButton1"));
        for (std::size_t i = 1; i < boxes_.size(); ++i)
            setTabOrder(boxes_[i - 1], boxes_[i]);
        setTabOrder(boxes_.back(), back);
        setTabOrder(back, accept);
        // The chain is a ring, so it also has to be told where to begin.
        boxes_.front()->setFocus();
    }

    // The ticks are the answers as they stand: there is nothing to count.
    std::uint8_t answeredCount() const override { return 0; }

    int correctCount() override
    {
        std::array<bool, Boxes.size()> ticks{};
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            ticks[i] = boxes_[i]->isChecked();
        return rules_.accept(ticks);
    }

    void showErrors() override
    {
        // The flags as the acceptances left them, not the ticks as they are now.
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const bool right = rules_.itemRight(int(i));
            setBackground(boxes_[i], right ? NamedColour::Lime : NamedColour::Red);
            setVerdict(boxes_[i], right);
        }
    }

    void showAnswers() override
    {
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            setBackground(boxes_[i], NamedColour::InactiveCaption);
            clearVerdict(boxes_[i]);
            boxes_[i]->setChecked(rules_.rightTick(int(i)));
        }
    }

private:
    BoxRules rules_;
    std::vector<ComposerBox*> boxes_;
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm7(host); }

}  // namespace sonorix::exercise7
