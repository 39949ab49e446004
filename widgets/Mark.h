#pragma once

#include "rules/Geometry.h"

#include <QCheckBox>

namespace sonorix {

// A small check mark without a caption (the right-answer marks, link end points).
class Mark : public QCheckBox {
    Q_OBJECT
public:
    Mark(QWidget* parent, const char* name, const QString& accessibleName, Place place);
};

}  // namespace sonorix
