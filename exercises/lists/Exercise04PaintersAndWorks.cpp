/*
 * Adds titles and pictures to a list window, pairing painting k with list k, and then tightens the
 * layout when the host asks for compact ones. The compact step moves controls that already exist,
 * so it has to come after the loop.
 */
#include "exercises/lists/Exercise04PaintersAndWorks.h"

#include "exercises/lists/ListWindow.h"
#include "rules/Colours.h"
#include "widgets/Picture.h"
#include "widgets/TextLabel.h"
#include "widgets/Utf8.h"

namespace sonorix::painters_and_works {

namespace {

class PaintersAndWorksWindow : public ListWindow {
public:
    explicit PaintersAndWorksWindow(ExerciseHost& host)
        : ListWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists)
    {
        for (std::size_t k = 0; k < Paintings.size(); ++k) {
            const PaintingSpec& painting = Paintings[k];
            new TextLabel(this, painting.titleControl, toQString(painting.title),
                          Place{painting.titleAt.x, painting.titleAt.y, TitleSize.width, TitleSize.height},
                          TextLook{.pixelSize = 13,
                                   .bold = true,
                                   .background = NamedColour::InactiveCaption,
                                   .frame = Frame::Single,
                                   .alignment = Qt::AlignCenter});
            new Picture(this, painting.pictureControl, QString::fromLatin1(painting.resource),
                        toQString(painting.title), painting.picture);
            // The list itself shows only painters, so its spoken name carries the title of the
            // painting it belongs to.
            list(int(k))->setAccessibleName(QStringLiteral("Художник картины «%1»").arg(toQString(painting.title)));
        }
        if (host.compactLayouts()) {
            raiseControls(Heading2Top, CompactBelowHeading);
            // This threshold, 518 - 12 = 506, is measured after the first raise, so the two calls
            // must keep their order. The last title goes from 518 to 506 and then to 473.
            raiseControls(CompactBottomFrom, CompactBottomBy);
            placeControl("Picture7", CompactTrinity);
            // Index 4 is List5, the list of the painting just placed. Both positions are absolute
            // and already include the raise, so they are set after it: the picture spans 272 to
            // 428 and the list starts at 429.
            list(4)->move(CompactTrinityList.x, CompactTrinityList.y);
            resizeClient(CompactClient);
        }
    }

private:
    static constexpr int Heading2Top = 36;  // the first title under the heading
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new PaintersAndWorksWindow(host); }

}  // namespace sonorix::painters_and_works
