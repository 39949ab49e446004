/*
 * Adds the pictures of the works to a PlateWindow, which builds the plates and slots from this
 * exercise's tables, outlines the slots and handles the answering.
 */
#include "exercises/plates/Exercise10KindsOfArt.h"

#include "exercises/plates/PlateWindow.h"
#include "widgets/Picture.h"

namespace sonorix::kinds_of_art {

namespace {

class KindsOfArtWindow : public PlateWindow {
public:
    // These plates keep the ordinary arrow cursor.
    explicit KindsOfArtWindow(ExerciseHost& host)
        : PlateWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise,
                      PlateLayout{PlateControls, PlateSize, plateLook(13, true, false)})
    {
        // The resource paths are plain ASCII, so Latin-1 reads them; the Cyrillic descriptions
        // need UTF-8.
        for (const PictureSpec& picture : Pictures)
            new Picture(this, picture.control, QString::fromLatin1(picture.resource),
                        QString::fromUtf8(picture.description), picture.place);
    }
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new KindsOfArtWindow(host); }

}  // namespace sonorix::kinds_of_art
