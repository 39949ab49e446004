// Exercise 3 beyond the flows it shares with the other plate exercises: its
// composers' rows, and the marks "Показать ошибки" shows beside the slots.

#include "PlateDriver.h"

#include <QCheckBox>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

constexpr int Number = 3;

QCheckBox* mark(QWidget* window, int slot)
{
    return controlAs<QCheckBox>(window, composers_and_works::Marks[std::size_t(slot)].control);
}

}  // namespace

class Exercise03ComposersAndWorksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void composersStandInRowsWithHiddenMarks()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        for (const LabelSpec& composer : composers_and_works::Composers) {
            QWidget* name = control(window, composer.control);
            QVERIFY(name);
            QCOMPARE(labelText(window, composer.control), QString::fromUtf8(composer.text));
            QCOMPARE(name->geometry(),
                     QRect(composer.place.left, composer.place.top, composer.place.width, composer.place.height));
            QVERIFY(name->font().bold());
            QVERIFY2(textFits(name), composer.text.data());
        }
        for (const PictureSpec& portrait : composers_and_works::Portraits) {
            QWidget* picture = control(window, portrait.control);
            QVERIFY(picture);
            QCOMPARE(picture->geometry(),
                     QRect(portrait.place.left, portrait.place.top, portrait.place.width, portrait.place.height));
            QCOMPARE(picture->accessibleName(), QString::fromUtf8(portrait.description));
        }
        for (int s = 0; s < 12; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(mark(window, s)->isHidden());
            QVERIFY(!mark(window, s)->isChecked());
            QCOMPARE(mark(window, s)->pos(), point(composers_and_works::Marks[std::size_t(s)].at));
        }
        // The captions keep their straight quotation marks.
        QCOMPARE(labelText(window, "Plate5"), QStringLiteral("Опера «Борис Годунов»"));
        QCOMPARE(labelText(window, "Plate2"), QStringLiteral("«Маленькая ночная серенада»"));
    }

    void pressesOnNamesAndPortraitsPlaceNothing()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        clickControl(window, "Plate4");  // Plate 4, "Ромео и Джульетта"
        clickControl(window, "Composer13");
        clickControl(window, "Portrait3");
        QCOMPARE(plateAt(window, Number, 3), point(home(Number, 3)));
        QVERIFY(!window->hasAnswers());
        // Still pending: the right button places it like the left.
        clickAt(window, clearOfPlates(Number, 0), Qt::RightButton);
        QCOMPARE(plateAt(window, Number, 3), QPoint(213, 65));
        QCOMPARE(window->standing()[3], 0);
    }

    void showErrorsTicksTheMarksOfRightSlots()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        // Tchaikovsky's works swapped between his slots (both right), Schubert's
        // and Beethoven's exchanged (all four wrong), the rest right.
        const QPoint placements[] = {{6, 0}, {3, 1},  {1, 2}, {8, 3}, {2, 4},  {11, 5},
                                     {0, 6}, {10, 7}, {4, 8}, {7, 9}, {5, 10}, {9, 11}};
        for (QPoint placement : placements)
            placeOn(window, Number, placement.x(), placement.y());
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("8"));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("4"));

        clickControl(report, "ShowErrorsButton");
        const bool right[12] = {true, true, false, false, false, false, true, true, true, true, true, true};
        for (int s = 0; s < 12; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(mark(window, s)->isVisible());
            QCOMPARE(mark(window, s)->isChecked(), right[s]);
        }

        // The marks show a verdict: a pupil's click on one changes nothing.
        clickControl(window, "Mark1");
        clickControl(window, "Mark3");
        QVERIFY(mark(window, 0));
        QVERIFY(mark(window, 0)->isChecked());
        QVERIFY(mark(window, 2));
        QVERIFY(!mark(window, 2)->isChecked());
        // "Показать ответы" hides them all and puts the key in the window.
        const Standing accepted = window->standing();
        clickControl(report, "ShowAnswersButton");
        for (int s = 0; s < 12; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(mark(window, s)->isHidden());
        }
        QCOMPARE(window->judge(window->standing()).correct(), 12);

        // Shown again, the errors bring the pupil's own plates back, marked
        // as the report counted them.
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(window->standing(), accepted);
        for (QPoint placement : placements)
            QCOMPARE(plateAt(window, Number, placement.x()), point(slotSpec(Number, placement.y()).landing));
        for (int s = 0; s < 12; ++s) {
            QVERIFY(mark(window, s));
            QVERIFY(mark(window, s)->isVisible());
            QCOMPARE(mark(window, s)->isChecked(), right[s]);
        }
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again);
        QCOMPARE(labelText(again, "CorrectCount"), QStringLiteral("8"));
    }

    void aTakenSlotKeepsThePendingPlateForAFreeOne()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(Number);
        QVERIFY(window);
        placeOn(window, Number, 3, 0);
        placeOn(window, Number, 6, 0);  // Slot 1 holds a plate
        QCOMPARE(plateAt(window, Number, 6), point(home(Number, 6)));
        clickAt(window, clearOfPlates(Number, 1));
        QCOMPARE(plateAt(window, Number, 6), QPoint(213, 100));
        QCOMPARE(window->standing()[3], 0);
        QCOMPARE(window->standing()[6], 1);
        // A placed plate is chosen again from where it stands.
        clickAt(window, QPoint(330, 75));
        clickAt(window, clearOfPlates(Number, 3));
        QCOMPARE(plateAt(window, Number, 3), QPoint(213, 202));
        // Its plate moved away, slot 1 takes another, and the moved plate
        // counts where it stands now.
        placeOn(window, Number, 0, 0);
        QCOMPARE(plateAt(window, Number, 0), QPoint(213, 65));
        Standing expected(12, NoSlot);
        expected[0] = 0;
        expected[3] = 3;
        expected[6] = 1;
        QCOMPARE(window->standing(), expected);
    }
};

QTEST_MAIN(Exercise03ComposersAndWorksTest)
#include "Exercise03ComposersAndWorksTest.moc"
