#include "exercises/boxes/Exercise07MightyHandful.h"

#include "exercises/ExerciseWindow.h"
#include "rules/BoxRules.h"
#include "widgets/Face.h"
#include "widgets/Focus.h"
#include "widgets/Palette.h"
#include "widgets/Picture.h"
#include "widgets/TextFitting.h"
#include "widgets/Verdict.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace sonorix::mighty_handful {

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

    void setBackgroundColour(NamedColour colour) { setBackground(this, colour); }
    // The tick or cross at the band's right end; the caption makes room for it.
    void setSign(VerdictSign sign)
    {
        if (sign == sign_)
            return;
        sign_ = sign;
        update();
    }
    VerdictSign sign() const { return sign_; }
    QRect signPlace() const { return signPlaceAtRight(rect()); }

protected:
    bool hitButton(const QPoint& at) const override { return rect().contains(at); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (sign_ != VerdictSign::None) {
            // The caption ends left of the sign, narrowed if it must be.
            const int limit = signPlace().left() - SignGap;
            const int captionLeft = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).left();
            painter.setFont(fontBesideSign(font(), text(), limit - captionLeft));
            option.fontMetrics = painter.fontMetrics();
            option.rect.setRight(limit - 1);
            painter.setClipRect(option.rect);  // cut short rather than drawn under the sign
        }
        painter.drawControl(QStyle::CE_CheckBox, option);
        painter.setClipping(false);
        paintVerdictSign(painter, signPlace(), sign_);
        if (hasFocus())
            paintFocusRing(painter, rect(), 0);
    }

private:
    VerdictSign sign_ = VerdictSign::None;
};

// Should a composer's name not fit its box, the font that narrows all the
// captions alike, just enough that none is cut short; the full font if all fit.
QFont fittedCaptionFont(const std::vector<ComposerBox*>& boxes, const QFont& full)
{
    QFont narrowest = full;
    for (ComposerBox* box : boxes) {
        // What the box needs besides the caption itself: the square and the gaps.
        const int besidesCaption = box->sizeHint().width() - box->fontMetrics().horizontalAdvance(box->text());
        const QFont fitted = narrowedToFit(full, box->text(), box->width() - besidesCaption, NarrowestStretch);
        if (fitted.stretch() != QFont::AnyStretch &&
            (narrowest.stretch() == QFont::AnyStretch || fitted.stretch() < narrowest.stretch()))
            narrowest = fitted;
    }
    return narrowest;
}

// The captions and their boxes are the same at every opening: they are
// measured once a run, for the face they are in.
void fitCaptions(const std::vector<ComposerBox*>& boxes)
{
    static std::optional<std::pair<QFont, QFont>> measured;  // the full font, the fitted one
    const QFont full = boxes.front()->font();
    if (!measured || measured->first != full)
        measured.emplace(full, fittedCaptionFont(boxes, full));
    if (measured->second.stretch() == QFont::AnyStretch)
        return;
    for (ComposerBox* box : boxes)
        box->setFont(measured->second);
}

class MightyHandfulWindow : public ExerciseWindow {
public:
    explicit MightyHandfulWindow(ExerciseHost& host)
        : ExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}), rules_(Key)
    {
        for (const BoxSpec& spec : Boxes) {
            new Picture(this, spec.portraitControl, QString::fromLatin1(spec.portrait),
                        QStringLiteral("Портрет: ") + QString::fromUtf8(spec.caption), spec.portraitPlace);
            boxes_.push_back(new ComposerBox(this, spec));
        }
        fitCaptions(boxes_);
        for (ComposerBox* box : boxes_) {
            addTabStop(box);
            connect(box, &QCheckBox::clicked, this, &MightyHandfulWindow::pupilAnswered);
        }
        // The chain is a ring, so it also has to be told where to begin.
        boxes_.front()->setFocus();
    }

    Standing standing() const override
    {
        Standing ticks;
        for (const ComposerBox* box : boxes_)
            ticks.push_back(box->isChecked() ? Ticked : Unticked);
        return ticks;
    }
    bool hasAnswers() const override
    {
        return std::any_of(boxes_.begin(), boxes_.end(), [](const ComposerBox* box) { return box->isChecked(); });
    }
    // Every box is an answer, ticked or not.
    bool complete(const Standing&) const override { return true; }
    Verdicts judge(const Standing& ticks) const override { return rules_.judge(ticks); }

protected:
    void putStanding(const Standing& ticks) override
    {
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            boxes_[i]->setChecked(i < ticks.size() && ticks[i] == Ticked);
    }
    Standing key() const override { return rules_.key(); }

    void markVerdicts(const Verdicts& verdicts) override
    {
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const bool right = i < verdicts.right.size() && verdicts.right[i];
            markAnswer(boxes_[i], right);
            if (right && !boxes_[i]->isChecked())
                boxes_[i]->setSign(VerdictSign::RightUnticked);
        }
    }

    void unmarkVerdicts() override
    {
        for (ComposerBox* box : boxes_)
            unmarkAnswer(box);
    }

private:
    BoxRules rules_;
    std::vector<ComposerBox*> boxes_;
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new MightyHandfulWindow(host); }

}  // namespace sonorix::mighty_handful
