#include "widgets/Face.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <utility>

namespace sonorix {

namespace {

// The face every text is drawn in, chosen by measuring every text of every
// window against its box (docs/fonts.md). It is compiled into the program
// from the packaged files, so every machine draws the same widths whatever
// fonts its desktop has.
constexpr char FaceFamily[] = "PT Sans Narrow";
// Its own width: a condensed cut. Qt reads a font's stretch against a face
// of normal width (100) and widens a condensed face to reach it.
constexpr int FaceStretch = QFont::Condensed;

bool faceHeld = false;
bool faceRegistered = false;

// Registered on first use unless held, by name and from the program's own
// resources: no search through the system's families, and no other copy of the face.
const QStringList& faceFamilies()
{
    static const QStringList families{QString::fromLatin1(FaceFamily)};
    if (!faceHeld)
        registerFace();
    return families;
}

}  // namespace

void holdFace() { faceHeld = true; }

void registerFace()
{
    if (std::exchange(faceRegistered, true))
        return;
    // The first font added starts fontconfig and reads the system's fonts:
    // the largest single cost of the start.
    for (const char* file : {":/face/regular.ttf", ":/face/bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    faceHeld = false;
}

QString faceFamily() { return faceFamilies().front(); }

QFont uiFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(faceFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Letters fitted to the pixel grid only in height: a desktop set to full
    // hinting would otherwise round every advance and widen the texts the
    // layouts were measured with.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont narrowed(QFont font, int percent)
{
    font.setStretch(percent * FaceStretch / 100);
    return font;
}

void useFaceThroughout()
{
    // What sets no font of its own, the question box above all, takes the
    // application's: the face at the windows' default 11 pixels.
    QApplication::setFont(uiFont(11));
}

}  // namespace sonorix
