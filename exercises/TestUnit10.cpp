/*
 * Sets up a plate exercise with bold plates and a row of described pictures, and leaves placing,
 * judging and colouring to PlateWindow.
 */
#include "exercises/TestUnit10.h"

#include "exercises/PlateWindow.h"

namespace sonorix::exercise10 {

namespace {

// The layout handed to the base is a temporary, which is enough because PlateWindow copies the
// look and keeps no reference to the rest.
class TTestForm10 : public PlateWindow {
public:
    // These plates keep the ordinary arrow cursor.
    explicit TTestForm10(QuizHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize,
                                  TextLook{.pixelSize = 13,
                                           .bold = true,
                                           .background = NamedColour::InactiveCaption,
                                           .frame = Frame::Single,
                                           .alignment = Qt::AlignCenter}})
    {
        // Descriptions are read as UTF-8 since they may hold Cyrillic; resource names need just
        // Latin-1.
        for (const PictureSpec& picture : Pictures)
            new Picture(this, picture.control, QString::fromLatin1(picture.resource),
                        QString::fromUtf8(picture.description), picture.place);
    }
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm10(host); }

}  // namespace sonorix::exercise10
