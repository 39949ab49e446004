#pragma once
// A static text, a label or a plate: a piece of text on a window that reports
// clicks and names itself to assistive technologies.

#include "rules/Colours.h"
#include "rules/Geometry.h"
#include "widgets/VerdictSign.h"

#include <QLabel>

#include <optional>

namespace sonorix {

struct LabelSpec;

// What a screen reader adds to the plate the pupil has chosen to place next.
inline constexpr const char* ChosenWord = "выбрана";

enum class Frame { None, Single, Sunken };

struct TextLook {
    int pixelSize = 11;
    bool bold = false;
    NamedColour text = NamedColour::WindowText;
    std::optional<NamedColour> background = std::nullopt;  // none: the window shows through
    Frame frame = Frame::None;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool handCursor = false;
    // Tab reaches it and Space or Return clicks it, and assistive technologies
    // can press it. A mouse click still does not focus it, so nothing shows
    // which one the mouse clicked last.
    bool keyboardClickable = false;
};

class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(QWidget* parent, const char* name, const QString& text, Place place, const TextLook& look);
    // A label that sizes itself to its text.
    TextLabel(QWidget* parent, const char* name, const QString& text, Point at, const TextLook& look);

    void setBackgroundColour(NamedColour background);
    // The tick or cross at the right end, inside the frame; the text makes room for it.
    void setSign(VerdictSign sign);
    VerdictSign sign() const { return sign_; }
    QRect signPlace() const { return signPlaceAtRight(rect()); }

    // A plate chosen to be placed next: assistive technologies are told
    // "выбрана" and that it is selected. Its window draws the sign the eye sees.
    void setChosen(bool chosen);
    bool isChosen() const { return chosen_; }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void apply(const QString& text, const TextLook& look);

    VerdictSign sign_ = VerdictSign::None;
    bool chosen_ = false;
};

// A label from a layout table that keeps the place it was given, condensed to fit.
TextLabel* fittedLabel(QWidget* parent, const LabelSpec& spec, const TextLook& look);

}  // namespace sonorix
