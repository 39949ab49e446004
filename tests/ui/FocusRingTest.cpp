// The keyboard's place can be seen: in the menu and in every exercise window,
// each Tab stop changes, between having the keyboard and losing it, enough
// pixels round its control to make a ring two pixels wide along the control's
// edge (WCAG 2.4.11), every one of them with a contrast of 3:1 or more
// between the two looks; and the menu starts with the keyboard on its chosen
// exercise. CTest runs this again at scale 1.5.

#include "Driver.h"

#include <QApplication>
#include <QTest>

#include <cmath>

using namespace sonorix;
using namespace sonorix::test;

namespace {

constexpr double NeededContrast = 3.0;

double luminance(QColor c)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The device pixels round `control` (two pixels beyond its edge, where they are
// in the window) whose colour differs between the two shots by the contrast needed.
int changedPixels(const QImage& focused, const QImage& unfocused, QRect control, qreal s)
{
    const QRect area = QRect(QPointF(control.topLeft() * s).toPoint(), QSizeF(control.size() * s).toSize())
                           .adjusted(-2, -2, 2, 2)
                           .intersected(focused.rect());
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= NeededContrast)
                ++changed;
    return changed;
}

// What a two-pixel ring along the control's edge, two pixels in, covers in
// device pixels: its corners counted once, a tenth given for rounding.
int neededPixels(QSize size, qreal s) { return int(0.9 * s * s * (4 * (size.width() + size.height()) - 48)); }

QString nameOf(QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// Tab from stop to stop round the window until the first comes round again;
// for each, the shortfall as "name: changed of needed".
QStringList faintStops(QWidget* window)
{
    QStringList faint;
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != window)
        return {QStringLiteral("nothing in the window has the keyboard")};
    QWidget* current = first;
    for (int step = 0; step < 200; ++step) {
        const qreal s = window->devicePixelRatioF();
        const QImage focused = window->grab().toImage();
        pressKey(window, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        const QImage unfocused = window->grab().toImage();
        const QRect place(current->mapTo(window, QPoint()), current->size());
        const int changed = changedPixels(focused, unfocused, place, s);
        const int needed = neededPixels(current->size(), s);
        if (changed < needed)
            faint << QStringLiteral("%1: %2 of %3").arg(nameOf(current)).arg(changed).arg(needed);
        if (!next || next == first || next == current)
            return faint;
        current = next;
    }
    faint << QStringLiteral("Tab never came back to the first stop");
    return faint;
}

}  // namespace

class FocusRingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void theMenuStartsOnItsChosenExercise()
    {
        Quiz quiz;
        MainMenu* menu = quiz.menu.get();
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(QApplication::focusWidget(), control(menu, "ExerciseItem1"));
    }

    void everyTabStopOfTheMenuShowsItsRing()
    {
        Quiz quiz;
        MainMenu* menu = quiz.menu.get();
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        const QStringList faint = faintStops(menu);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    }

    void everyTabStopOfAnExerciseShowsItsRing_data()
    {
        std::vector<int> numbers;
        for (int n = 1; n <= ExerciseCount; ++n)
            numbers.push_back(n);
        addExerciseRows("exercise", numbers);
    }

    void everyTabStopOfAnExerciseShowsItsRing()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (!QApplication::focusWidget())
            pressKey(window, Qt::Key_Tab);
        const QStringList faint = faintStops(window);
        QVERIFY2(faint.isEmpty(),
                 qPrintable(QStringLiteral("exercise %1:\n").arg(exercise) + faint.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(FocusRingTest)
#include "FocusRingTest.moc"
