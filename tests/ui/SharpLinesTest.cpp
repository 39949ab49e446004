// Frames and outlines at the scales desktops set (CTest runs this again at
// 1.25, 1.3, 1.5 and 1.75): every side of every framed label, slot outline
// and table line shows on the screen, and every one is as many device
// pixels wide as every other.

#include "Driver.h"

#include "support/ExerciseTables.h"

#include <QLabel>
#include <QTest>

#include <cmath>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// How wide a one-pixel line is drawn at scale s: the scaled width rounded, at least one.
int lineWidthAt(qreal s) { return std::max(1, int(std::lround(s))); }

int device(qreal s, int logical) { return int(std::lround(s * logical)); }

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 &&
           std::abs(a.blue() - b.blue()) < 60;
}

// One side of a line or frame, seen across it in the shot.
struct Side {
    QString what;
    QPoint outer;   // the device pixel where the side should begin, on its outer edge
    QPoint inward;  // a step from the outer edge into the side
    QColor ink;
    int length = 0;  // in device pixels, about the middle
};

// The side's width in device pixels at one place along it, counted inward
// from the first pixel of its ink at (or within a pixel of) where it should
// begin; 0 if none is there.
int widthAt(const QImage& shot, const Side& side)
{
    for (int offset : {0, -1, 1}) {
        QPoint at = side.outer + side.inward * offset;
        if (!shot.rect().contains(at) || !near(shot.pixelColor(at), side.ink))
            continue;
        int width = 0;
        while (shot.rect().contains(at) && near(shot.pixelColor(at), side.ink)) {
            ++width;
            at += side.inward;
        }
        return width;
    }
    return 0;
}

// The narrowest of three places along the side (a quarter, half and three
// quarters along it), so a line that meets it there does not widen it.
int widthOf(const QImage& shot, const Side& side)
{
    const QPoint along = side.inward.x() != 0 ? QPoint(0, 1) : QPoint(1, 0);
    int narrowest = widthAt(shot, side);
    for (int quarter : {-1, 1}) {
        Side moved = side;
        moved.outer += along * (quarter * side.length / 4);
        narrowest = std::min(narrowest, widthAt(shot, moved));
    }
    return narrowest;
}

// The four sides of the frame whose outermost pixels are `outer` (logical).
QList<Side> sidesOf(const QString& what, const QRect& outer, qreal s, QColor topLeft, QColor bottomRight)
{
    const int midX = device(s, outer.left()) + (device(s, outer.left() + outer.width()) - device(s, outer.left())) / 2;
    const int midY = device(s, outer.top()) + (device(s, outer.top() + outer.height()) - device(s, outer.top())) / 2;
    const int wide = int(outer.width() * s);
    const int high = int(outer.height() * s);
    return {
        {what + QStringLiteral(" top"), {midX, device(s, outer.top())}, {0, 1}, topLeft, wide},
        {what + QStringLiteral(" left"), {device(s, outer.left()), midY}, {1, 0}, topLeft, high},
        {what + QStringLiteral(" bottom"),
         {midX, device(s, outer.top() + outer.height()) - 1},
         {0, -1},
         bottomRight,
         wide},
        {what + QStringLiteral(" right"),
         {device(s, outer.left() + outer.width()) - 1, midY},
         {-1, 0},
         bottomRight,
         high},
    };
}

// The sides every window of exercise n draws: its framed labels, and the
// outlines and table lines of a plate exercise.
QList<Side> sidesIn(QWidget* window, int n, qreal s)
{
    QList<Side> sides;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->frameShape() == QFrame::NoFrame || label->lineWidth() != 1)
            continue;
        const QRect outer(label->mapTo(window, QPoint()), label->size());
        const QString what = QStringLiteral("%1 «%2»").arg(label->objectName(), label->text());
        const QPalette& colours = label->palette();
        if (label->frameShadow() == QFrame::Sunken)
            sides << sidesOf(what, outer, s, colours.dark().color(), colours.light().color()).mid(0, 2);
        else
            sides << sidesOf(what, outer, s, colours.windowText().color(), colours.windowText().color());
    }
    const PlateTables* plates = descriptorOf(n).plates;
    if (!plates)
        return sides;
    for (const SlotSpec& slot : plates->exercise.slotTable) {
        const Outline& o = slot.outline;
        sides << sidesOf(QStringLiteral("slot outline %1,%2").arg(o.left).arg(o.top),
                         QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom)), s, Qt::black, Qt::black);
    }
    if (n == singing_voices::Number) {
        for (const singing_voices::Stroke& stroke : singing_voices::Table) {
            if (stroke.count == 5) {  // a box, drawn as an outline
                const QRect outer(QPoint(stroke.points[0].x, stroke.points[0].y),
                                  QPoint(stroke.points[2].x, stroke.points[2].y));
                sides << sidesOf(QStringLiteral("table box %1,%2").arg(outer.left()).arg(outer.top()), outer, s,
                                 Qt::black, Qt::black);
                continue;
            }
            for (int i = 1; i < stroke.count; ++i) {
                const Point a = stroke.points[std::size_t(i - 1)];
                const Point b = stroke.points[std::size_t(i)];
                const QString what = QStringLiteral("table line %1,%2–%3,%4").arg(a.x).arg(a.y).arg(b.x).arg(b.y);
                const int length = int(std::abs(a.x - b.x + a.y - b.y) * s);
                if (a.y == b.y)
                    sides << Side{what, {device(s, (a.x + b.x) / 2), device(s, a.y)}, {0, 1}, Qt::black, length};
                else
                    sides << Side{what, {device(s, a.x), device(s, (a.y + b.y) / 2)}, {1, 0}, Qt::black, length};
            }
        }
    }
    return sides;
}

}  // namespace

class SharpLinesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void everySideShowsAtOneWidth_data()
    {
        std::vector<int> numbers;
        for (const CatalogueEntry& entry : catalogue())
            numbers.push_back(entry.number);
        addExerciseRows("exercise", numbers);
    }

    void everySideShowsAtOneWidth()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const qreal s = window->devicePixelRatioF();
        // Drawn afresh at the screen's resolution: what the offscreen screen
        // keeps of a window at a fractional scale is not in device pixels.
        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.size(), (QSizeF(window->size()) * s).toSize());
        const int expected = lineWidthAt(s);
        const QList<Side> sides = sidesIn(window, exercise, s);
        QVERIFY(!sides.isEmpty());
        QStringList wrong;
        for (const Side& side : sides) {
            const int width = widthOf(shot, side);
            if (width != expected)
                wrong << QStringLiteral("%1: %2 device pixels").arg(side.what).arg(width);
        }
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("scale %1, lines %2 wide expected:\n").arg(s).arg(expected) +
                            wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(SharpLinesTest)
#include "SharpLinesTest.moc"
