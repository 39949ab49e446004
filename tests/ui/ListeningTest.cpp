// The "▶" controls of exercises 1 and 8: where they sit, how the keyboard
// and screen readers meet them, what they play, and that without sound the
// windows are exactly as they were.

#include "Driver.h"

#include "exercises/plates/Exercise01Instruments.h"
#include "exercises/plates/Exercise08SingingVoices.h"
#include "shell/Application.h"
#include "sound/Player.h"
#include "sound/SoundFont.h"
#include "widgets/ListenButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <optional>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// A player that renders to ALSA's null device: the presses are real, the
// room stays quiet.
std::unique_ptr<sound::Player> quietPlayer()
{
    sound::Player::Setup setup;
    setup.drivers = {"alsa"};
    setup.alsaDevice = "null";
    return std::make_unique<sound::Player>(setup);
}

// One whose audio output never opens.
std::unique_ptr<sound::Player> playerWithoutOutput()
{
    sound::Player::Setup setup;
    setup.drivers = {"alsa"};
    setup.alsaDevice = "sonorix-no-such-device";
    return std::make_unique<sound::Player>(setup);
}

QList<ListenButton*> listenButtons(QWidget* window)
{
    QList<ListenButton*> buttons = window->findChildren<ListenButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](ListenButton* a, ListenButton* b) { return a->objectName() < b->objectName(); });
    return buttons;
}

QRect rect(Outline o) { return QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom)); }

// Every child but the "▶" controls: name, kind, place, whether shown.
QStringList childrenApartFromListening(QWidget* window)
{
    QStringList seen;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<ListenButton*>(child))
            continue;
        const QRect g = child->geometry();
        seen << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                    .arg(child->objectName(), QString::fromLatin1(child->metaObject()->className()))
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height())
                    .arg(child->isVisible());
    }
    seen.sort();
    return seen;
}

// The names the focus visits on `count` presses of Tab.
QStringList tabChain(QWidget* window, int count)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        pressKey(window, Qt::Key_Tab);
        visited << (window->focusWidget() ? window->focusWidget()->objectName() : QString());
    }
    return visited;
}

// The instrument each picture shows, read from its drawing's file name; none for a drawing of no instrument.
std::optional<sound::Instrument> drawnInstrument(const char* resource)
{
    const QString file = QString::fromLatin1(resource);
    const std::pair<const char*, sound::Instrument> drawings[] = {
        {"flute", sound::Instrument::Flute},
        {"trumpet", sound::Instrument::Trumpet},
        {"violin", sound::Instrument::Violin},
        {"cello", sound::Instrument::Cello},
        {"grand_piano", sound::Instrument::GrandPiano},
        {"oboe", sound::Instrument::Oboe},
        {"organ", sound::Instrument::PipeOrgan},
    };
    for (const auto& [name, instrument] : drawings)
        if (file.endsWith(QLatin1Char('/') + QLatin1String(name) + QLatin1String(".svg")))
            return instrument;
    return std::nullopt;
}

}  // namespace

class ListeningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void exercise1HasOneControlInACornerOfEachPicture()
    {
        Quiz quiz;
        quiz.menu->run().offerSound(quietPlayer());
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        const QList<ListenButton*> buttons = listenButtons(window);
        QCOMPARE(buttons.size(), 7);
        for (std::size_t i = 0; i < instruments::ListenSpots.size(); ++i) {
            const instruments::ListenSpot& spot = instruments::ListenSpots[i];
            ListenButton* button = buttons[int(i)];
            QWidget* picture = control(window, spot.picture);
            QVERIFY(picture);
            const QRect box = picture->geometry();
            QVERIFY2(button->isVisible(), spot.picture);
            QCOMPARE(button->accessibleName(), QStringLiteral("Послушать"));
            QCOMPARE(button->accessibleDescription(), picture->accessibleName());
            // Inside the picture's box, clear of its centre...
            QVERIFY2(box.contains(button->geometry()), spot.picture);
            QVERIFY2(!button->geometry().contains(box.center()), spot.picture);
            // ...and over its plain background, not the drawing: of the
            // picture's pixels under the control, almost none differ from
            // the colour at the picture's middle edge (its background).
            const QImage drawn = picture->grab().toImage();
            const QRect under = button->geometry().translated(-box.topLeft());
            const QRgb background = drawn.pixel(drawn.width() / 2, 3);
            int drawing = 0;
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x) {
                    const QRgb c = drawn.pixel(x, y);
                    drawing += std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                                   std::abs(qBlue(c) - qBlue(background)) >
                               40;
                }
            QVERIFY2(drawing <= under.width() * under.height() / 20,
                     qPrintable(QStringLiteral("%1: %2 pixels of the drawing under the control")
                                    .arg(QString::fromLatin1(spot.picture))
                                    .arg(drawing)));
        }
    }

    void exercise8HasOneControlBesideEachRangeBox()
    {
        Quiz quiz;
        quiz.menu->run().offerSound(quietPlayer());
        ExerciseWindow* window = quiz.start(8);
        QVERIFY(window);
        const QList<ListenButton*> buttons = listenButtons(window);
        QCOMPARE(buttons.size(), 8);
        for (std::size_t s = 0; s < singing_voices::RangeBoxes.size(); ++s) {
            const QRect button = buttons[int(s)]->geometry();
            const QRect range = rect(singing_voices::RangeBoxes[s]);
            const QRect slot = rect(singing_voices::Slots[s].outline);
            QVERIFY(buttons[int(s)]->isVisible());
            QCOMPARE(buttons[int(s)]->accessibleName(), QStringLiteral("Послушать"));
            // Between the range box and its slot, on the row's own height,
            // covering neither.
            QVERIFY(button.left() > range.right() && button.right() < slot.left());
            QVERIFY(button.top() >= range.top() - 4 && button.bottom() <= range.bottom() + 4);
            QVERIFY(!button.intersects(range) && !button.intersects(slot));
        }
    }

    void theKeyboardReachesEachControlAndSpacePlaysItsPhrase()
    {
        if (sound::soundFont().empty())
            QSKIP("no General MIDI sound font installed: the first press would find no sound");
        Quiz quiz;
        quiz.menu->run().offerSound(quietPlayer());
        sound::Player* player = quiz.menu->run().soundPlayer();
        QVERIFY(player != nullptr);
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        // After the seven slots, the seven controls in the pictures' order.
        // Plates, slots, then the seven controls in the pictures' order, then the buttons.
        const QStringList chain = tabChain(window, 23);
        const qsizetype afterSlots = chain.indexOf(QStringLiteral("Slot1")) + 1;
        QVERIFY(afterSlots > 0);
        QCOMPARE(chain.mid(afterSlots, 8), (QStringList{"Listen1", "Listen2", "Listen3", "Listen4", "Listen5",
                                                        "Listen6", "Listen7", "BackButton"}));
        for (const instruments::ListenSpot& spot : instruments::ListenSpots) {
            const PictureSpec* picture = nullptr;
            for (const PictureSpec& p : instruments::Pictures)
                if (std::string_view(p.control) == spot.picture)
                    picture = &p;
            QVERIFY(picture != nullptr);
            const int n = int(&spot - instruments::ListenSpots.data()) + 1;
            QWidget* listen = control(window, ("Listen" + std::to_string(n)).c_str());
            QVERIFY(listen);
            listen->setFocus(Qt::TabFocusReason);
            const std::uint64_t before = player->lastPress();
            pressKey(window, Qt::Key_Space);
            // Each press replaces the last, and plays what the picture shows.
            QCOMPARE(player->lastPress(), before + 1);
            const std::optional<sound::Instrument> drawn = drawnInstrument(picture->resource);
            QVERIFY2(drawn, qPrintable(QStringLiteral("no instrument for %1").arg(QLatin1String(picture->resource))));
            QCOMPARE(player->lastPhrase(), &sound::instrumentPhrase(*drawn));
        }
        // Exercise 8's rows sing their own voices, high to low in each group.
        ExerciseWindow* voices = quiz.start(8);
        QVERIFY(voices);
        for (std::size_t s = 0; s < singing_voices::ListenSpots.size(); ++s) {
            clickControl(voices, ("Listen" + std::to_string(s + 1)).c_str());
            QCOMPARE(player->lastPhrase(), &sound::voicePhrase(singing_voices::ListenSpots[s].voice));
        }
    }

    void closingTheWindowStopsItsSound()
    {
        if (sound::soundFont().empty())
            QSKIP("no General MIDI sound font installed: the first press would find no sound");
        Quiz quiz;
        quiz.menu->run().offerSound(quietPlayer());
        sound::Player* player = quiz.menu->run().soundPlayer();
        ExerciseWindow* first = quiz.start(1);
        ExerciseWindow* voices = quiz.start(8);
        QVERIFY(voices);
        clickControl(first, "Listen4");
        QVERIFY(player->lastPhrase() != nullptr);
        // Closing another window leaves it playing...
        voices->close();
        QCOMPARE(player->lastPhrase(), &sound::instrumentPhrase(sound::Instrument::Cello));
        // ...closing its own stops it.
        clickControl(first, "BackButton");
        QVERIFY(!first->isVisible());
        QCOMPARE(player->lastPhrase(), nullptr);
    }

    void withoutSoundTheWindowsAreAsBefore()
    {
        // --no-sound, whatever is installed.
        QVERIFY(soundFor(QStringList{"sonorix", "--no-sound"}) == nullptr);
        QCOMPARE(soundFor(QStringList{"sonorix"}) != nullptr, !sound::soundFont().empty());

        for (int exercise : {1, 8}) {
            Quiz silent;
            ExerciseWindow* without = silent.start(exercise);
            QVERIFY(without);
            QVERIFY(listenButtons(without).isEmpty());
            QCOMPARE(silent.menu->run().soundPlayer(), nullptr);

            Quiz heard;
            heard.menu->run().offerSound(quietPlayer());
            ExerciseWindow* with = heard.start(exercise);
            QVERIFY(with);
            QVERIFY(!listenButtons(with).isEmpty());
            QCOMPARE(childrenApartFromListening(with), childrenApartFromListening(without));
        }
    }

    void noAudioOutputHidesTheControlsOfEveryWindow()
    {
        if (sound::soundFont().empty())
            QSKIP("no General MIDI sound font installed: the player fails before it looks for an output");
        Quiz quiz;
        quiz.menu->run().offerSound(playerWithoutOutput());
        ExerciseWindow* first = quiz.start(1);
        QVERIFY(first);
        ExerciseWindow* voices = quiz.start(8);
        QVERIFY(voices);
        QCOMPARE(listenButtons(first).size(), 7);
        clickControl(first, "Listen1");
        // Found out on the player's thread; hidden on this one.
        const auto noneShown = [](QWidget* window) {
            const QList<ListenButton*> buttons = listenButtons(window);
            return std::none_of(buttons.begin(), buttons.end(), [](ListenButton* b) { return b->isVisible(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(noneShown(first), 20000);
        QVERIFY(noneShown(voices));
        QCOMPARE(quiz.menu->run().soundPlayer(), nullptr);
        // The pupil is told once, over the window whose control was pressed.
        QList<QMessageBox*> told;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
                told << box;
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0]->parentWidget(), first);
        QCOMPARE(told[0]->text(), QStringLiteral("Звук на этом компьютере недоступен."));
        const QPointer<QMessageBox> box = told[0];
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!box);
        // A window opened after that has none, and the keyboard never meets them.
        ExerciseWindow* again = quiz.start(1);
        QVERIFY(again);
        QVERIFY(listenButtons(again).isEmpty());
        for (const QString& name : tabChain(first, 20))
            QVERIFY2(!name.startsWith(QStringLiteral("Listen")), qPrintable(name));
    }
};

QTEST_MAIN(ListeningTest)
#include "ListeningTest.moc"
