#include "widgets/Verdict.h"

#include "widgets/Mark.h"
#include "widgets/Palette.h"

#include <QString>
#include <QWidget>

namespace sonorix {

void setVerdict(QWidget* control, bool right)
{
    control->setAccessibleDescription(QString::fromUtf8(right ? RightVerdict : WrongVerdict));
}

void clearVerdict(QWidget* control) { control->setAccessibleDescription(QString()); }

void markTick(Mark* mark)
{
    const bool ticked = mark->isChecked();
    mark->setSign(ticked ? VerdictSign::Right : VerdictSign::Wrong);
    setVerdict(mark, ticked);
}

void unmarkTick(Mark* mark)
{
    mark->setSign(VerdictSign::None);
    clearVerdict(mark);
}

QPen linkPen(NamedColour name, int width)
{
    QPen pen(colour(name), width, Qt::SolidLine, Qt::RoundCap);
    if (name == NamedColour::Red) {
        // Dashes three widths long with gaps two widths wide: gaps a pupil
        // sees at a glance, and dashes long enough to keep the line's course.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({3.0, 2.0});
    }
    return pen;
}

}  // namespace sonorix
