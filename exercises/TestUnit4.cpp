/*
 * Shows paintings with their titles and has the pupil pick the painter of each from a drop-down
 * list, which ListExerciseWindow handles.
 */
#include "exercises/TestUnit4.h"

#include "exercises/ListWindow.h"

namespace sonorix::exercise4 {

namespace {

class TTestForm4 : public ListExerciseWindow {
public:
    explicit TTestForm4(QuizHost& host)
        : ListExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists)
    {
        // One index ties a painting to its list, so Paintings must follow the order of Lists and
        // not be longer.
        for (std::size_t k = 0; k < Paintings.size(); ++k) {
            const PaintingSpec& painting = Paintings[k];
            new StaticText(this, painting.titleControl, toQString(painting.title),
                           Place{painting.titleAt.x, painting.titleAt.y, TitleSize.width, TitleSize.height},
                           TextLook{.pixelSize = 13,
                                    .bold = true,
                                    .background = NamedColour::InactiveCaption,
                                    .frame = Frame::Single,
                                    .alignment = Qt::AlignCenter});
            // The title serves as the picture's description too, so both tell a screen reader the
            // same name.
            new Picture(this, painting.pictureControl, QString::fromLatin1(painting.resource), toQString(painting.title),
                        painting.picture);
            // Without a name of its own the list would not say which painting it asks about.
            list(int(k))->setAccessibleName(QStringLiteral("Художник картины «%1»").arg(toQString(painting.title)));
        }
    }
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm4(host); }

}  // namespace sonorix::exercise4
