#include "shell/AboutWindow.h"

#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/PushButton.h"
#include "widgets/TextFitting.h"
#include "widgets/TextLabel.h"

#include <QGroupBox>

namespace sonorix {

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
    group->setGeometry(2, 0, 305, 125);
    // Narrowed only should it not fit its frame.
    group->setFont(narrowedToFit(group->font(), group->title(), group->width() - 16));

    new Picture(group, "Icon", QStringLiteral(":/assets/icons/sonorix.svg"), QStringLiteral("Значок Sonorix"),
                Place{9, 21, 36, 38});
    const TextLook label{.pixelSize = 13};
    const struct {
        const char* name;
        const char* text;
        Point at;
    } labels[] = {
        {"ProjectLabel", "Проект:", {60, 25}},
        {"AuthorLabel", "Автор", {60, 50}},
        {"OrganisationLabel", "Организация:", {60, 75}},
        {"Project", "Sonorix", {165, 25}},
        {"Author", "Команда Sonorix", {165, 50}},
        {"Organisation", "Общеобразовательная школа", {165, 75}},
        {"Country", "Россия, 2026", {100, 100}},
    };
    for (const auto& l : labels) {
        auto* text = new TextLabel(group, l.name, QString::fromUtf8(l.text), l.at, label);
        const int room = group->width() - 4 - text->x();
        if (text->width() > room) {  // narrowed rather than cut off at the frame
            text->resize(room, text->height());
            condenseToFit(text);
        }
    }

    auto* ok = new PushButton(this, "OkButton", QStringLiteral("OK"), Place{81, 129, 143, 25}, 11, false,
                            NamedColour::Maroon);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace sonorix
