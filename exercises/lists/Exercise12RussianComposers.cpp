/*
 * Builds the exercise 12 window on ListWindow, adding a heading over each column and naming the
 * lists after it. The base constructor has already created the lists, so list() can be used in the
 * constructor body.
 */
#include "exercises/lists/Exercise12RussianComposers.h"

#include "exercises/lists/ListWindow.h"
#include "widgets/TextLabel.h"

namespace sonorix::russian_composers {

namespace {

class RussianComposersWindow : public ListWindow {
public:
    explicit RussianComposersWindow(ExerciseHost& host)
        : ListWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton, ButtonOrder::AcceptFirst},
                     Exercise, Lists)
    {
        for (std::size_t c = 0; c < Columns.size(); ++c) {
            const TextLabel* heading =
                fittedLabel(this, ColumnHeadings[c], TextLook{.pixelSize = 21, .text = NamedColour::Background});
            // i counts within the column and firstList turns it into a window-wide index: in the
            // second column, i = 0 is list 9, read out as composer 1.
            for (int i = 0; i < Columns[c].listCount(); ++i)
                list(Columns[c].firstList + i)
                    ->setAccessibleName(QStringLiteral("%1, композитор %2").arg(heading->text()).arg(i + 1));
        }
    }
};

}  // namespace

ExerciseWindow* createWindow(ExerciseHost& host) { return new RussianComposersWindow(host); }

}  // namespace sonorix::russian_composers
