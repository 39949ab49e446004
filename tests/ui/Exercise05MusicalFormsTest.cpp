// Exercise 5 beyond the flows it shares with the other plate exercises: its
// schemes, and presses that count without moving anything.

#include "PlateDriver.h"

#include "widgets/Look.h"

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
        for (const LabelSpec& scheme : musical_forms::Schemes) {
            auto* label = qobject_cast<QLabel*>(control(window, scheme.control));
            QCOMPARE(label->text(), QString::fromUtf8(scheme.text));
            QCOMPARE(label->geometry(), QRect(scheme.place.left, scheme.place.top, scheme.place.width,
                                              scheme.place.height));
            QCOMPARE(label->font().pixelSize(), scheme.pixelSize);
            QVERIFY2(textFits(label), scheme.text.data());
            QCOMPARE(label->palette().color(QPalette::WindowText), colour(NamedColour::Background));
        }
        QCOMPARE(labelText(window, "Scheme5"), QStringLiteral("Экспозиция (ГП ПП)  Разработка  Реприза (ГП ПП)"));
    }

    void aDoubleClickCountsTwice()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        clickControl(window, "Plate3");  // Plate 1
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, clearOfPlates(Number, 1));
        QCOMPARE(window->answeredCount(), std::uint8_t(2));
        QCOMPARE(plateAt(window, Number, 0), QPoint(200, 175));
    }

    void theMarginOfAFilledSlotStillCountsButThePlateIsAPlate()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        placeOn(window, Number, 0, 0);
        clickAt(window, QPoint(197, 100));
        QCOMPARE(window->answeredCount(), std::uint8_t(2));
        QCOMPARE(plateAt(window, Number, 0), QPoint(200, 90));
        clickAt(window, QPoint(300, 100));  // on the plate itself
        QCOMPARE(window->answeredCount(), std::uint8_t(2));
        // Another plate on the same slot lies over the first; both count.
        placeOn(window, Number, 1, 0);
        QCOMPARE(plateAt(window, Number, 1), QPoint(200, 90));
        QCOMPARE(window->answeredCount(), std::uint8_t(3));
    }

    void afterAcceptanceFurtherPlacementsCount()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        clickControl(window, "Plate3");  // Plate 1, pending from here on
        for (int s = 0; s < 5; ++s)
            clickAt(window, clearOfPlates(Number, s));
        ReportWindow* first = quiz.accept(window);
        QVERIFY(first);
        QCOMPARE(labelText(first, "CorrectCount"), QStringLiteral("1"));
        QCOMPARE(plateAt(window, Number, 1), point(home(Number, 1)));
        placeOn(window, Number, 1, 4);  // "Сонатная" on the sonata scheme
        ReportWindow* second = quiz.accept(window);
        QVERIFY(second);
        QCOMPARE(labelText(second, "CorrectCount"), QStringLiteral("2"));
        QVERIFY2(quiz.menu->resultText(Number).starts_with("1 из 5 за "), "the first acceptance stays recorded");
    }
};

QTEST_MAIN(Exercise05MusicalFormsTest)
#include "Exercise05MusicalFormsTest.moc"
