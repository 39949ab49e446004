// Exercise 5 beyond the flows it shares with the other plate exercises: its
// schemes, presses that move nothing, and a slot that holds several plates.

#include "PlateDriver.h"

#include "widgets/Palette.h"

#include <QAccessible>
#include <QTest>
#include <QWindow>

using namespace sonorix;
using namespace sonorix::test;

namespace {

constexpr int Number = 5;

}  // namespace

class Exercise05MusicalFormsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void schemesStandAboveTheirSlots()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        for (const LabelSpec& scheme : musical_forms::Schemes) {
            auto* label = controlAs<QLabel>(window, scheme.control);
            QVERIFY(label);
            QCOMPARE(label->text(), QString::fromUtf8(scheme.text));
            QCOMPARE(label->geometry(),
                     QRect(scheme.place.left, scheme.place.top, scheme.place.width, scheme.place.height));
            QCOMPARE(label->font().pixelSize(), scheme.pixelSize);
            QVERIFY2(textFits(label), scheme.text.data());
            QCOMPARE(label->palette().color(QPalette::WindowText), colour(NamedColour::Background));
        }
        QCOMPARE(labelText(window, "Scheme5"), QStringLiteral("Экспозиция (ГП ПП)  Разработка  Реприза (ГП ПП)"));
        // The subscripts of the variations are read as numbers.
        QVERIFY(QAccessible::queryAccessibleInterface(control(window, "Scheme2")));
        QCOMPARE(QAccessible::queryAccessibleInterface(control(window, "Scheme2"))->text(QAccessible::Name),
                 QStringLiteral("Т, Т один, Т два, Т три, Т четыре"));
    }

    // A double click is two presses on one slot: the plate stands there once.
    void aDoubleClickPlacesThePlateOnce()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        clickControl(window, "Plate3");  // Plate 1
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, clearOfPlates(Number, 1));
        QCOMPARE(plateAt(window, Number, 0), QPoint(200, 175));
        QCOMPARE(window->standing(), (Standing{1, NoSlot, NoSlot, NoSlot, NoSlot}));
        QVERIFY(!window->complete(window->standing()));
    }

    void theMarginOfAFilledSlotIsTheSlotButThePlateIsAPlate()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        placeOn(window, Number, 0, 0);
        clickAt(window, QPoint(197, 100));  // the slot's margin: the pending plate lands again
        QCOMPARE(plateAt(window, Number, 0), QPoint(200, 90));
        clickAt(window, QPoint(300, 100));  // on the plate itself
        QCOMPARE(plateAt(window, Number, 0), QPoint(200, 90));
        QCOMPARE(window->standing(), (Standing{0, NoSlot, NoSlot, NoSlot, NoSlot}));
        // Another plate on the same slot lies over the first; both stand there.
        placeOn(window, Number, 1, 0);
        QCOMPARE(plateAt(window, Number, 1), QPoint(200, 90));
        QCOMPARE(window->standing(), (Standing{0, 0, NoSlot, NoSlot, NoSlot}));
        QCOMPARE(window->judge(window->standing()).right, (std::vector<bool>{true, false, false, false, false}));
    }

    // Each acceptance judges the plates as they stand then; the first one's
    // result is the one recorded.
    void afterAcceptanceTheCorrectedPlatesAreJudgedAsTheyStand()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        clickControl(window, "Plate3");  // Plate 1, pending from here on
        for (int s = 0; s < 5; ++s)
            clickAt(window, clearOfPlates(Number, s));
        // Carried over every slot, it stands on the last only: four are empty.
        QCOMPARE(window->standing(), (Standing{4, NoSlot, NoSlot, NoSlot, NoSlot}));
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QVERIFY(!quiz.menu->run().latestReport());

        // Plate 1 left on "Сонатная"'s scheme, and "Сонатная" on plate 1's; the rest right.
        placeOn(window, Number, 1, 0);
        for (int p = 2; p < 5; ++p)
            placeOn(window, Number, p, answerSlot(Number, p));
        ReportWindow* first = quiz.accept(window);
        QVERIFY(first);
        QCOMPARE(labelText(first, "CorrectCount"), QStringLiteral("3"));
        QCOMPARE(labelText(first, "WrongCount"), QStringLiteral("2"));
        // Swapped back by way of a third scheme, since a plate laid over
        // another covers it.
        placeOn(window, Number, 1, 3);
        placeOn(window, Number, 0, 0);
        placeOn(window, Number, 1, 4);
        ReportWindow* second = quiz.accept(window);
        QVERIFY(second);
        QCOMPARE(labelText(second, "CorrectCount"), QStringLiteral("5"));
        QVERIFY2(quiz.menu->run().resultText(Number).starts_with("3 из 5 за "), "the first acceptance stays recorded");
    }
};

QTEST_MAIN(Exercise05MusicalFormsTest)
#include "Exercise05MusicalFormsTest.moc"
