#include "widgets/Verdict.h"

#include <QString>
#include <QWidget>

namespace sonorix {

void setVerdict(QWidget* control, bool right)
{
    control->setAccessibleDescription(QString::fromUtf8(right ? RightVerdict : WrongVerdict));
}

void clearVerdict(QWidget* control) { control->setAccessibleDescription(QString()); }

}  // namespace sonorix
