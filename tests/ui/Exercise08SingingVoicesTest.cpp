// Exercise 8 beyond the flows it shares with the other plate exercises: the
// table of voices it draws and labels, and its slots of one plate each.

#include "PlateDriver.h"

#include "widgets/Palette.h"

#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

constexpr int Number = 8;

}  // namespace

class Exercise08SingingVoicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void theTableOfVoicesIsDrawn()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        const QImage shot = window->grab().toImage();
        const struct {
            const char* what;
            QPoint at;
            bool drawn;
        } pixels[] = {
            {"range box of the men's high voice, left edge", {195, 90}, true},
            {"inside that range box", {197, 90}, false},
            {"connector to slot 1", {290, 83}, true},
            {"connector to slot 4", {290, 204}, true},
            {"men's group box, left edge", {15, 140}, true},
            {"men's line towards the bracket", {150, 123}, true},
            {"men's line on past the bracket", {180, 123}, true},
            {"men's bracket", {163, 100}, true},
            {"bracket foot of the men's low voice", {180, 162}, true},
            {"women's line past the bracket", {180, 244}, true},
            {"children's line up to the bracket", {150, 345}, true},
            {"nothing past the children's bracket", {180, 345}, false},
            {"children's group box, bottom edge", {60, 372}, true},
            {"between the groups", {60, 190}, false},
        };
        for (const auto& pixel : pixels)
            QVERIFY2(shot.pixelColor(pixel.at) == (pixel.drawn ? QColor(Qt::black) : colour(NamedColour::Window)),
                     pixel.what);
    }

    void labelsNameTheGroupsAndRanges()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        const struct {
            std::span<const LabelSpec> labels;
            NamedColour colour;
        } groups[] = {{singing_voices::GroupLabels, NamedColour::Background},
                      {singing_voices::RangeLabels, NamedColour::Maroon}};
        for (const auto& group : groups)
            for (const LabelSpec& spec : group.labels) {
                auto* label = controlAs<QLabel>(window, spec.control);
                QVERIFY(label);
                QCOMPARE(label->text(), QString::fromUtf8(spec.text));
                QCOMPARE(label->pos(), QPoint(spec.place.left, spec.place.top));
                QCOMPARE(label->font().pixelSize(), spec.pixelSize);
                QVERIFY(label->font().bold());
                QVERIFY2(textFits(label), spec.text.data());
                QCOMPARE(label->palette().color(QPalette::WindowText), colour(group.colour));
            }
        QCOMPARE(labelText(window, "Plate7"), QStringLiteral("меццо-сопрано"));
    }

    // A slot holds one plate: it refuses another while its plate stands on it,
    // and takes one again as soon as its plate has moved away.
    void aSlotTakesAPlateWheneverNoneStandsOnIt()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        clickControl(window, "Plate6");  // "тенор", pending from here on
        for (int s = 0; s < 8; ++s)
            clickAt(window, clearOfPlates(Number, s));
        QCOMPARE(plateAt(window, Number, 5), QPoint(310, 352));
        Standing expected(8, NoSlot);
        expected[5] = 7;
        QCOMPARE(window->standing(), expected);

        // Every slot it left is free: "сопрано" takes the women's high voice.
        placeOn(window, Number, 0, 3);
        QCOMPARE(plateAt(window, Number, 0), point(slotSpec(Number, 3).landing));
        // Taken now: "бас" stays at home, and goes to the men's low voice instead.
        placeOn(window, Number, 4, 3);
        QCOMPARE(plateAt(window, Number, 4), point(home(Number, 4)));
        clickAt(window, clearOfPlates(Number, 2));
        QCOMPARE(plateAt(window, Number, 4), point(slotSpec(Number, 2).landing));
        // "тенор" moved to its own slot: the slot it left takes "альт".
        placeOn(window, Number, 5, 0);
        placeOn(window, Number, 7, 7);
        QCOMPARE(plateAt(window, Number, 7), point(slotSpec(Number, 7).landing));
        expected[0] = 3;
        expected[4] = 2;
        expected[5] = 0;
        expected[7] = 7;
        QCOMPARE(window->standing(), expected);

        // The rest on their slots: all right, as they stand.
        for (int p : {1, 2, 3, 6})
            placeOn(window, Number, p, answerSlot(Number, p));
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("8"));
    }
};

QTEST_MAIN(Exercise08SingingVoicesTest)
#include "Exercise08SingingVoicesTest.moc"
