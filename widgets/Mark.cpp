#include "widgets/Mark.h"

namespace sonorix {

Mark::Mark(QWidget* parent, const char* name, const QString& accessibleName, Place place) : QCheckBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(accessibleName);
    setGeometry(place.left, place.top, place.width, place.height);
}

}  // namespace sonorix
