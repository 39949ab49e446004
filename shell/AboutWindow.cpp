/*
 * Builds a small modal dialog of fixed size: a framed group with an icon and captioned lines, and
 * a button that closes it. Everything is placed by coordinates in the constructor, so texts whose
 * length may vary are narrowed to their room instead of moving their neighbours. The author and
 * school lines come from builtCredits, the rest from the table of labels.
 */
#include "shell/AboutWindow.h"

#include "widgets/Face.h"
#include "widgets/Palette.h"
#include "widgets/Picture.h"
#include "widgets/PushButton.h"
#include "widgets/TextFitting.h"
#include "widgets/TextLabel.h"
#include "widgets/Utf8.h"
#include "widgets/WindowFrame.h"

#include <QGroupBox>

namespace sonorix {

// Credits holds views, not copies, so both macros must expand to text that lasts as long as the
// views, as string literals do.
Credits builtCredits() { return {SONORIX_AUTHOR, SONORIX_SCHOOL}; }

AboutWindow::AboutWindow() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("О программе Sonorix"));
    makeFixedWindow(this, 309, 158);
    setModal(true);
    setBackground(this, NamedColour::Window);
    setFont(uiFont(11));

    auto* group = new QGroupBox(QStringLiteral("Контрольная работа по музыке для 8 класса"), this);
    group->setObjectName(QStringLiteral("AboutGroup"));
    group->setFont(uiFont(13));
    group->setAccessibleName(group->title());
    // Set before the title is fitted, as the fit reads this width: 305 - 16 leaves 289 pixels.
    group->setGeometry(2, 0, 305, 125);
    // Narrowed only should it not fit its frame.
    group->setFont(narrowedToFit(group->font(), group->title(), group->width() - 16));

    new Picture(group, "Icon", QStringLiteral(":/assets/icons/sonorix.svg"), QStringLiteral("Значок Sonorix"),
                Place{9, 21, 36, 38});
    const TextLook label{.pixelSize = 13};
    const Credits credits = builtCredits();
    // Positions are relative to the group: captions start at 60, their values at 165 on the same
    // height.
    const struct {
        const char* name;
        std::string_view text;
        Point at;
    } labels[] = {
        {"ProjectLabel", "Проект:", {60, 25}},           {"AuthorLabel", "Автор:", {60, 50}},
        {"OrganisationLabel", "Организация:", {60, 75}}, {"Project", ProgramName, {165, 25}},
        {"Author", credits.author, {165, 50}},           {"Organisation", credits.school, {165, 75}},
        {"Country", "Россия, 2026", {100, 100}},
    };
    for (const auto& l : labels) {
        auto* text = new TextLabel(group, l.name, toQString(l.text), l.at, label);
        // Room up to the frame, less a margin of 4: a label at 165 has 305 - 4 - 165 = 136 pixels.
        const int room = group->width() - 4 - text->x();
        if (text->width() > room) {  // narrowed rather than cut off at the frame
            text->resize(room, text->height());
            condenseToFit(text);
        }
    }

    auto* ok =
        new PushButton(this, "OkButton", QStringLiteral("ОК"), Place{81, 129, 143, 25}, 11, false, NamedColour::Maroon);
    // As the default button it also answers the Enter key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace sonorix
