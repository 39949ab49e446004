/*
 * Groups the drop-down lists into headed columns, with the accept button put first in the base
 * window's button focus setting.
 */
#include "exercises/TestUnit12.h"

#include "exercises/ListWindow.h"

namespace sonorix::exercise12 {

namespace {

class TTestForm12 : public ListExerciseWindow {
public:
    explicit TTestForm12(QuizHost& host)
        : ListExerciseWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists,
                             ButtonFocus::AcceptFirst)
    {
        for (std::size_t c = 0; c < Columns.size(); ++c) {
            const StaticText* heading =
                fittedLabel(this, ColumnHeadings[c], TextLook{.pixelSize = 21, .text = NamedColour::Background});
            // The lists are numbered through all the columns but named afresh in each: with
            // firstList 5, i = 1 names list 6 as composer 2 of its column.
            for (int i = 0; i < Columns[c].listCount(); ++i)
                list(Columns[c].firstList + i)
                    ->setAccessibleName(QStringLiteral("%1, композитор %2").arg(heading->text()).arg(i + 1));
        }
    }
};

}  // namespace

ExerciseWindow* createWindow(QuizHost& host) { return new TTestForm12(host); }

}  // namespace sonorix::exercise12
