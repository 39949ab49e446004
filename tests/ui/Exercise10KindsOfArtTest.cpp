// Exercise 10 beyond the flows it shares with the other plate exercises: its
// home row and its pictures.

#include "PlateDriver.h"

#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// Checks exercise 10's starting row of plates, and that its pictures neither give away an answer
// by name nor act as slots.
constexpr int Number = 10;

}  // namespace

class Exercise10KindsOfArtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void eachPlateStandsUnderItsSlotsNumber()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        // Plates are 160 pixels apart starting from x = 25, so plate 0 stands at 25 and plate 4 at
        // 665.
        for (int p = 0; p < 5; ++p)
            QCOMPARE(plateAt(window, Number, p), QPoint(160 * p + 25, 280));
    }

    void picturesNameNoKindOfArt()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        // Word stems, so that any ending is caught: "живопис" matches both "живопись" and
        // "живописный".
        const QStringList kinds{QStringLiteral("скульпт"), QStringLiteral("график"), QStringLiteral("рельеф"),
                                QStringLiteral("живопис"), QStringLiteral("архитект")};
        for (const PictureSpec& spec : kinds_of_art::Pictures) {
            QWidget* picture = control(window, spec.control);
            QVERIFY(picture);
            QCOMPARE(picture->geometry(), QRect(spec.place.left, spec.place.top, spec.place.width, spec.place.height));
            // An empty name would pass the search below without proving anything.
            QVERIFY(!picture->accessibleName().isEmpty());
            for (const QString& kind : kinds)
                QVERIFY2(!picture->accessibleName().contains(kind, Qt::CaseInsensitive), qPrintable(kind));
        }
        // A press on a picture is no slot press.
        clickControl(window, "Plate5");
        // Plate5, index 4, has just been clicked, so a slot press would move it; it must stay at
        // home and leave the window without answers.
        clickControl(window, "Picture6");
        QCOMPARE(plateAt(window, Number, 4), point(home(Number, 4)));
        QVERIFY(!window->hasAnswers());
    }
};

QTEST_MAIN(Exercise10KindsOfArtTest)
#include "Exercise10KindsOfArtTest.moc"
