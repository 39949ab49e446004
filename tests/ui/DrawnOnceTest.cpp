// Controls drawn once a run and then copied: a copy shows exactly what the
// control drew, and never a look it has since left (held down, under the
// mouse, focused, marked wrong) nor pixels it no longer stands on.

#include "Driver.h"

#include "shell/Application.h"
#include "widgets/ListenButton.h"
#include "widgets/Palette.h"
#include "widgets/WindowFrame.h"
#include "widgets/TextLabel.h"

#include <QEnterEvent>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// A plain window of one colour with one control on it, shown and painted,
// with the copy of its control's look made once the frame is out.
struct Shown {
    std::unique_ptr<QWidget> window;
    QWidget* control = nullptr;

    QImage area() const
    {
        const qreal ratio = window->devicePixelRatioF();
        const QRect g = control->geometry();
        return shownOnScreen(window.get()).copy(QRectF(QPointF(g.topLeft()) * ratio, QSizeF(g.size()) * ratio).toRect());
    }
    void repaint() const
    {
        control->repaint();
        QTest::qWait(20);
    }
};

using MakeControl = std::function<QWidget*(QWidget* window)>;

Shown show(NamedColour background, const MakeControl& make)
{
    Shown shown{std::make_unique<QWidget>(), nullptr};
    makeFixedWindow(shown.window.get(), 240, 60);
    setBackground(shown.window.get(), background);
    shown.control = make(shown.window.get());
    // The window keeps the keyboard, so that no control shows focus until a case gives it.
    shown.window->setFocusPolicy(Qt::StrongFocus);
    shown.window->setFocus();
    shown.window->show();
    if (!QTest::qWaitForWindowExposed(shown.window.get()))
        fail(QStringLiteral("the window was never shown"));
    QTest::qWait(20);  // the control drawn for copying after the frame
    return shown;
}

QWidget* plate(QWidget* window)
{
    return new TextLabel(window, "Plate1", QStringLiteral("Виолончель"), Place{20, 15, 150, 22},
                         TextLook{.pixelSize = 11, .background = NamedColour::InactiveCaption, .frame = Frame::Single,
                                  .alignment = Qt::AlignCenter, .keyboardClickable = true});
}

QWidget* caption(QWidget* window)
{
    return new TextLabel(window, "Caption1", QStringLiteral("ГОЛОСА"), Place{20, 15, 150, 22},
                         TextLook{.pixelSize = 13, .bold = true, .text = NamedColour::Maroon});
}

QWidget* listen(QWidget* window) { return new ListenButton(window, QStringLiteral("Скрипка"), Place{20, 20, 18, 18}); }

}  // namespace

class DrawnOnceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { configureApplication(*qApp); }

    void aCopyShowsWhatTheControlDrew_data()
    {
        QTest::addColumn<MakeControl>("make");
        QTest::newRow("plate") << MakeControl(plate);
        QTest::newRow("caption on the window") << MakeControl(caption);
        QTest::newRow("▶") << MakeControl(listen);
    }

    void aCopyShowsWhatTheControlDrew()
    {
        QFETCH(MakeControl, make);
        // Read before the next window opens over it.
        const QImage drawn = show(NamedColour::Window, make).area();
        show(NamedColour::Window, make);  // a look the window shows through is kept from its second showing
        const Shown copied = show(NamedColour::Window, make);
        QCOMPARE(copied.area(), drawn);
        // Repainted in place, as when a plate moves off it.
        copied.repaint();
        QCOMPARE(copied.area(), drawn);
    }

    void aCopyGoesOnlyOntoThePixelsItWasDrawnOn_data()
    {
        QTest::addColumn<MakeControl>("make");
        QTest::newRow("caption on the window") << MakeControl(caption);
        QTest::newRow("▶") << MakeControl(listen);
    }

    void aCopyGoesOnlyOntoThePixelsItWasDrawnOn()
    {
        QFETCH(MakeControl, make);
        show(NamedColour::Window, make);
        const QImage onWindow = show(NamedColour::Window, make).area();
        const QImage onLime = show(NamedColour::Lime, make).area();
        // A corner, clear of the text and of the disc.
        QCOMPARE(onLime.pixelColor(0, 0), colour(NamedColour::Lime));
        QVERIFY(onLime != onWindow);
    }

    void aChangedLookIsDrawnAfresh_data()
    {
        QTest::addColumn<MakeControl>("make");
        QTest::addColumn<std::function<void(QWidget*)>>("change");
        using Change = std::function<void(QWidget*)>;
        QTest::newRow("plate marked wrong")
            << MakeControl(plate) << Change([](QWidget* c) { static_cast<TextLabel*>(c)->setSign(VerdictSign::Wrong); });
        QTest::newRow("plate marked right")
            << MakeControl(plate) << Change([](QWidget* c) { static_cast<TextLabel*>(c)->setSign(VerdictSign::Right); });
        QTest::newRow("plate focused") << MakeControl(plate) << Change([](QWidget* c) {
            c->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(c->window()));
            c->setFocus(Qt::TabFocusReason);
            QVERIFY(c->hasFocus());
        });
        QTest::newRow("plate in clLime") << MakeControl(plate)
                                          << Change([](QWidget* c) { setBackground(c, NamedColour::Lime); });
        QTest::newRow("▶ held down")
            << MakeControl(listen) << Change([](QWidget* c) { static_cast<ListenButton*>(c)->setDown(true); });
        QTest::newRow("▶ under the mouse") << MakeControl(listen) << Change([](QWidget* c) {
            // The pointer comes into the window, onto the ▶.
            QWindow* window = c->window()->windowHandle();
            const QPointF at = c->geometry().center();
            QEnterEvent enter(at, at, window->mapToGlobal(at));
            QCoreApplication::sendEvent(window, &enter);
            QTest::mouseMove(window, at.toPoint());
            QVERIFY(c->underMouse());
        });
        QTest::newRow("▶ focused") << MakeControl(listen) << Change([](QWidget* c) {
            c->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(c->window()));
            c->setFocus(Qt::TabFocusReason);
            QVERIFY(c->hasFocus());
        });
    }

    void aChangedLookIsDrawnAfresh()
    {
        QFETCH(MakeControl, make);
        QFETCH(std::function<void(QWidget*)>, change);
        show(NamedColour::Window, make);
        show(NamedColour::Window, make);
        const Shown second = show(NamedColour::Window, make);
        const QImage before = second.area();
        change(second.control);
        second.repaint();
        QVERIFY2(second.area() != before, "the copy of the look it had is shown");
    }
};

QTEST_MAIN(DrawnOnceTest)
#include "DrawnOnceTest.moc"
