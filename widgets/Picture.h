#pragma once

#include "rules/Geometry.h"

#include <QWidget>

namespace sonorix {

// A picture drawn from an SVG resource at the control's size, sharp at any scale.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const char* name, const QString& resource, const QString& description, Place place);

    // Renders a picture ahead of need, at the size and scale a window will
    // show it, so that window's first frame only copies it.
    static void prepare(const QString& resource, QSize size, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString resource_;
};

}  // namespace sonorix
