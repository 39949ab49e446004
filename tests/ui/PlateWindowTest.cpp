// The plate exercises as a pupil uses them, through real clicks on the real
// windows: each flow as one table over the exercises, the sign of the chosen
// plate among them.

#include "PlateDriver.h"

#include "widgets/Palette.h"

#include <QCheckBox>
#include <QPointer>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// None, failing the test, for an exercise without plates.
int plateCount(int number)
{
    const PlateTables* tables = platesOf(number);
    return tables ? int(tables->exercise.plateTable.size()) : 0;
}
int slotCount(int number)
{
    const PlateTables* tables = platesOf(number);
    return tables ? int(tables->exercise.slotTable.size()) : 0;
}

void placeAllRight(QWidget* window, int number)
{
    for (int p = 0; p < plateCount(number); ++p)
        placeOn(window, number, p, answerSlot(number, p));
}

QString reportCount(ReportWindow* report, const char* name) { return labelText(report, name); }

// How many answers "Показать ошибки" shows right: ticked marks where the
// exercise has them, else lime plates; every plate is lime or red. A hidden
// mark or an unmarked plate fails the test and counts as not right.
int shownRight(QWidget* window, int number)
{
    const PlateTables* tables = platesOf(number);
    if (!tables)
        return 0;
    int right = 0;
    for (const MarkSpec& spec : tables->marks) {
        auto* mark = controlAs<QCheckBox>(window, spec.control);
        if (mark && !mark->isVisible())
            fail(QStringLiteral("mark %1 is hidden").arg(QLatin1String(spec.control)));
        right += mark && mark->isVisible() && mark->isChecked();
    }
    if (!tables->marks.empty())
        return right;
    for (int p = 0; p < plateCount(number); ++p) {
        const QColor shown = plateColour(window, number, p);
        if (shown != colour(NamedColour::Lime) && shown != colour(NamedColour::Red))
            fail(QStringLiteral("plate %1 of exercise %2 is not marked").arg(p + 1).arg(number));
        right += shown == colour(NamedColour::Lime);
    }
    return right;
}

// The plate exercises but exercise 1, which restarts in the same window and
// has a test of its own for each of these flows.
std::vector<int> plateExercises()
{
    std::vector<int> numbers = exercisesAnswered(WayOfAnswering::Plates);
    std::erase(numbers, instruments::Number);
    return numbers;
}

void addExercises() { addExerciseRows("exercise", plateExercises()); }

}  // namespace

class PlateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void windowShowsItsPlatesAtHomeAndItsSlots_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<Qt::CursorShape>("plateCursor");
        // Exercise 10's plates keep the arrow; the others show a pointing hand.
        for (int n : plateExercises())
            QTest::addRow("exercise %d", n)
                << n << (n == kinds_of_art::Number ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    void windowShowsItsPlatesAtHomeAndItsSlots()
    {
        QFETCH(int, exercise);
        QFETCH(Qt::CursorShape, plateCursor);
        const ExerciseTables* row = exerciseTables(exercise);
        const PlateTables* plates = plateTables(exercise);
        QVERIFY2(row && plates, tablesMissing(exercise, WayOfAnswering::Plates).c_str());
        const ExerciseTables& layout = *row;
        const PlateTables& tables = *plates;
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Упражнение %1").arg(exercise));
        QCOMPARE(window->size(), QSize(layout.client.width, layout.client.height));
        QCOMPARE(labelText(window, "Title"), QString::fromUtf8(layout.heading));

        const QImage shot = window->grab().toImage();
        for (int p = 0; p < plateCount(exercise); ++p) {
            auto* shown = qobject_cast<QLabel*>(plate(window, exercise, p));
            QVERIFY(shown);
            const PlateSpec& spec = tables.exercise.plateTable[std::size_t(p)];
            QCOMPARE(shown->text(), QString::fromUtf8(spec.text.data(), qsizetype(spec.text.size())));
            QCOMPARE(shown->accessibleName(), shown->text());
            QCOMPARE(shown->geometry(),
                     QRect(point(spec.home), QSize(tables.plateSize.width, tables.plateSize.height)));
            QCOMPARE(shown->cursor().shape(), plateCursor);
            QVERIFY2(textFits(shown), qPrintable(shown->text()));
            QCOMPARE(shot.pixelColor(shown->pos() + QPoint(4, 2)), colour(NamedColour::InactiveCaption));
        }
        for (int s = 0; s < slotCount(exercise); ++s) {
            const Outline& o = slotSpec(exercise, s).outline;
            const int middle = (o.top + o.bottom) / 2;
            QCOMPARE(shot.pixelColor(o.left, middle), QColor(Qt::black));
            QCOMPARE(shot.pixelColor((o.left + o.right) / 2, o.bottom), QColor(Qt::black));
            QCOMPARE(shot.pixelColor(o.left + 2, middle), colour(NamedColour::Window));
        }
    }

    void pupilPlacesEveryPlateRightAndAccepts_data() { addExercises(); }
    void pupilPlacesEveryPlateRightAndAccepts()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        placeAllRight(window, exercise);
        for (int p = 0; p < plateCount(exercise); ++p)
            QCOMPARE(plateAt(window, exercise, p), point(slotSpec(exercise, answerSlot(exercise, p)).landing));
        quiz.setTime(quiz.now + 3 * 60 * 1000 + 25 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        const int total = itemTotal(exercise);
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчёт по упражнению %1").arg(exercise));
        QCOMPARE(reportCount(report, "CorrectCount"), QString::number(total));
        QCOMPARE(reportCount(report, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->run().resultText(exercise),
                 std::to_string(total) + " из " + std::to_string(total) + " за 00:03:25");
        QVERIFY(!quiz.menu->run().timer().isActive());
    }

    void oneAnswerShortAsksToGoBack_data() { addExercises(); }
    void oneAnswerShortAsksToGoBack()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        for (int p = 0; p + 1 < plateCount(exercise); ++p)
            placeOn(window, exercise, p, answerSlot(exercise, p));
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QStringLiteral("Вы расставили не все таблички! Хотите вернуться и расставить их?"));
        QVERIFY(!quiz.menu->run().latestReport());
        QVERIFY(window->isVisible());
        QVERIFY(quiz.menu->run().timer().isActive());
        QCOMPARE(quiz.menu->run().resultText(exercise), std::string("-"));
        // Going back, the pupil places the last plate and the attempt is complete.
        const int last = plateCount(exercise) - 1;
        placeOn(window, exercise, last, answerSlot(exercise, last));
        QVERIFY(quiz.accept(window));
    }

    // One mixed attempt per exercise: exactly the plates listed show red.
    void showErrorsColoursEachPlate_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QList<QPoint>>("placements");  // plate, slot
        QTest::addColumn<QList<int>>("wrongPlates");
        QTest::addRow("exercise 8, тенор and баритон swapped")
            << 8 << QList<QPoint>{{0, 3}, {1, 5}, {2, 0}, {3, 6}, {4, 2}, {5, 1}, {6, 4}, {7, 7}} << QList<int>{2, 5};
        QTest::addRow("exercise 10, живопись and рельеф swapped")
            << 10 << QList<QPoint>{{0, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 0}} << QList<int>{2, 3};
        QTest::addRow("exercise 5, a right plate moved on, its slot filled by another")
            << 5 << QList<QPoint>{{4, 1}, {4, 2}, {0, 0}, {1, 4}, {2, 3}, {3, 1}} << QList<int>{3, 4};
    }
    void showErrorsColoursEachPlate()
    {
        QFETCH(int, exercise);
        QFETCH(QList<QPoint>, placements);
        QFETCH(QList<int>, wrongPlates);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        for (QPoint placement : placements)
            placeOn(window, exercise, placement.x(), placement.y());
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        const int right = plateCount(exercise) - int(wrongPlates.size());
        QCOMPARE(reportCount(report, "CorrectCount"), QString::number(right));

        clickControl(report, "ShowErrorsButton");
        for (int p = 0; p < plateCount(exercise); ++p)
            QCOMPARE(plateColour(window, exercise, p),
                     colour(wrongPlates.contains(p) ? NamedColour::Red : NamedColour::Lime));
        QVERIFY(report->isVisible());
        // The plates stand where they were last placed.
        Standing expected(std::size_t(plateCount(exercise)), NoSlot);
        for (QPoint placement : placements)
            expected[std::size_t(placement.x())] = placement.y();
        QCOMPARE(window->standing(), expected);
    }

    // "Показать ответы" puts the key in the window; "Показать ошибки" then
    // brings the pupil's accepted plates back, coloured as the report counted.
    void showAnswersThenShowErrorsAgreeWithTheReport_data() { addExercises(); }
    void showAnswersThenShowErrorsAgreeWithTheReport()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        // Each plate on the slot after its own: mostly wrong.
        for (int p = 0; p < plateCount(exercise); ++p)
            placeOn(window, exercise, p, (answerSlot(exercise, p) + 1) % slotCount(exercise));
        ReportWindow* first = quiz.accept(window);
        QVERIFY(first);
        const QString right = reportCount(first, "CorrectCount");

        clickControl(first, "ShowErrorsButton");
        clickControl(first, "ShowAnswersButton");
        for (int p = 0; p < plateCount(exercise); ++p) {
            QCOMPARE(plateAt(window, exercise, p), point(slotSpec(exercise, answerSlot(exercise, p)).landing));
            QCOMPARE(plateColour(window, exercise, p), colour(NamedColour::InactiveCaption));
        }
        clickControl(first, "ShowErrorsButton");
        for (int p = 0; p < plateCount(exercise); ++p) {
            const int slot = (answerSlot(exercise, p) + 1) % slotCount(exercise);
            QCOMPARE(plateAt(window, exercise, p), point(slotSpec(exercise, slot).landing));
        }
        // One plate on each slot: as many marked right as the report counted.
        QCOMPARE(QString::number(shownRight(window, exercise)), right);
        QCOMPARE(QString::number(window->judge(window->standing()).correct()), right);

        // The key stands in the window again: a new acceptance judges it; the
        // results keep the pupil's own attempt.
        clickControl(first, "ShowAnswersButton");
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again);
        QCOMPARE(reportCount(again, "CorrectCount"), QString::number(itemTotal(exercise)));
        QVERIFY(quiz.menu->run().resultText(exercise).starts_with(right.toStdString() + " из "));
    }

    void restartOpensAFreshWindow_data() { addExercises(); }
    void restartOpensAFreshWindow()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        QPointer<ExerciseWindow> window = quiz.start(exercise);
        placeAllRight(window, exercise);
        ReportWindow* report = quiz.accept(window);
        const std::string result = quiz.menu->run().resultText(exercise);

        clickControl(report, "RestartButton");
        ExerciseWindow* fresh = quiz.menu->run().testForm(exercise);
        QVERIFY(fresh && fresh != window);
        QVERIFY(!window || !window->isVisible());
        QVERIFY(!report->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(fresh));
        QCOMPARE(fresh->windowTitle(), QStringLiteral("Упражнение %1").arg(exercise));
        QCOMPARE(fresh->standing(), Standing(std::size_t(plateCount(exercise)), NoSlot));
        QVERIFY(!fresh->hasAnswers());
        for (int p = 0; p < plateCount(exercise); ++p)
            QCOMPARE(plateAt(fresh, exercise, p), point(home(exercise, p)));
        // A new attempt, timed from the restart.
        QVERIFY(fresh->attemptRunning());
        QVERIFY(quiz.menu->run().timer().isActive());
        QCOMPARE(quiz.menu->run().resultText(exercise), result);
        // The fresh attempt takes plates on every slot again.
        placeOn(fresh, exercise, 0, 0);
        QCOMPARE(plateAt(fresh, exercise, 0), point(slotSpec(exercise, 0).landing));
    }

    // The chosen plate is framed in navy and said to be chosen, for as long as
    // it is the one a press on a slot would move.
    void theChosenPlateShowsItIsChosen_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("staysChosenWhenPlaced");
        QTest::addColumn<bool>("colouredByErrors");
        QTest::addRow("exercise 1") << 1 << false << false;
        QTest::addRow("exercise 3") << 3 << false << false;
        QTest::addRow("exercise 5") << 5 << true << true;
        QTest::addRow("exercise 8") << 8 << true << true;
        QTest::addRow("exercise 10") << 10 << true << true;
    }
    void theChosenPlateShowsItIsChosen()
    {
        QFETCH(int, exercise);
        QFETCH(bool, staysChosenWhenPlaced);
        QFETCH(bool, colouredByErrors);
        const QString chosen = QString::fromUtf8(ChosenWord);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        const auto onlyChosen = [&](int expected) {
            for (int p = 0; p < plateCount(exercise); ++p) {
                if (looksChosen(window, exercise, p) != (p == expected) ||
                    (describedAs(window, exercise, p) == chosen) != (p == expected) ||
                    saidToBeSelected(window, exercise, p) != (p == expected))
                    return false;
            }
            return true;
        };
        QVERIFY(onlyChosen(-1));

        QVERIFY(plateControl(exercise, 0));
        clickControl(window, plateControl(exercise, 0));
        QVERIFY(onlyChosen(0));
        QCOMPARE(plateColour(window, exercise, 0), colour(NamedColour::InactiveCaption));
        QVERIFY(plateControl(exercise, 1));
        clickControl(window, plateControl(exercise, 1));
        QVERIFY2(onlyChosen(1), "choosing another plate takes the sign from the first");

        clickAt(window, clearOfPlates(exercise, answerSlot(exercise, 1)));
        QCOMPARE(plateAt(window, exercise, 1), point(slotSpec(exercise, answerSlot(exercise, 1)).landing));
        QVERIFY(onlyChosen(staysChosenWhenPlaced ? 1 : -1));

        // The marking of the errors shows on the chosen plate, and both are said.
        placeAllRight(window, exercise);
        QVERIFY(plateControl(exercise, 0));
        clickControl(window, plateControl(exercise, 0));
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "ShowErrorsButton");
        QVERIFY(looksChosen(window, exercise, 0));
        QCOMPARE(plateColour(window, exercise, 0),
                 colour(colouredByErrors ? NamedColour::Lime : NamedColour::InactiveCaption));
        QCOMPARE(describedAs(window, exercise, 0), colouredByErrors ? QStringLiteral("верно, ") + chosen : chosen);
        QVERIFY(!looksChosen(window, exercise, 1));
    }

    // Two windows of one exercise: the second window's creation reset the
    // chosen plate, which both then share, but for exercise 10; each window
    // holds its own plates.
    void aSecondWindowSharesWhatItsExerciseShares_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("pendingShared");
        QTest::addRow("exercise 3") << 3 << true;
        QTest::addRow("exercise 5") << 5 << true;
        QTest::addRow("exercise 8") << 8 << true;
        QTest::addRow("exercise 10") << 10 << false;
    }
    void aSecondWindowSharesWhatItsExerciseShares()
    {
        QFETCH(int, exercise);
        QFETCH(bool, pendingShared);
        Quiz quiz;
        ExerciseWindow* first = quiz.start(exercise);
        QVERIFY(first);
        ExerciseWindow* second = quiz.start(exercise);
        QVERIFY(second);
        const int a = answerSlot(exercise, 0);
        const int b = answerSlot(exercise, 1);

        // A plate chosen in the first window, a slot pressed in the second:
        // where it is shared, the second window shows it chosen too.
        QVERIFY(plateControl(exercise, 0));
        clickControl(first, plateControl(exercise, 0));
        QVERIFY(looksChosen(first, exercise, 0));
        QCOMPARE(looksChosen(second, exercise, 0), pendingShared);
        clickAt(second, clearOfPlates(exercise, a));
        QCOMPARE(plateAt(second, exercise, 0),
                 point(pendingShared ? slotSpec(exercise, a).landing : home(exercise, 0)));
        QCOMPARE(plateAt(first, exercise, 0), point(home(exercise, 0)));

        // A placement in the first window stands in the first only.
        placeOn(first, exercise, 1, b);
        QCOMPARE(plateAt(first, exercise, 1), point(slotSpec(exercise, b).landing));
        QCOMPARE(plateAt(second, exercise, 1), point(home(exercise, 1)));
        Standing inFirst(std::size_t(plateCount(exercise)), NoSlot);
        inFirst[1] = b;
        QCOMPARE(first->standing(), inFirst);
        Standing inSecond(std::size_t(plateCount(exercise)), NoSlot);
        if (pendingShared)
            inSecond[0] = a;
        QCOMPARE(second->standing(), inSecond);

        // The slot the first window filled is free in the second.
        placeOn(second, exercise, 2, b);
        QCOMPARE(plateAt(second, exercise, 2), point(slotSpec(exercise, b).landing));
    }

    // Where a slot holds one plate, it refuses another only while its plate
    // stands on it: once that plate has moved on, the slot takes another.
    void aSlotWhosePlateMovedOnTakesAnother_data()
    {
        std::vector<int> numbers;
        for (int n : plateExercises())
            if (const PlateTables* tables = plateTables(n); tables && tables->exercise.options.slotHoldsOnePlate)
                numbers.push_back(n);
        addExerciseRows("exercise", numbers);
    }
    void aSlotWhosePlateMovedOnTakesAnother()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        const int a = answerSlot(exercise, 0);
        const int b = answerSlot(exercise, 1);
        placeOn(window, exercise, 1, a);  // plate 2 on plate 1's slot
        placeOn(window, exercise, 0, a);
        QCOMPARE(plateAt(window, exercise, 0), point(home(exercise, 0)));
        QCOMPARE(window->standing()[0], NoSlot);

        placeOn(window, exercise, 1, b);  // moved on to its own
        placeOn(window, exercise, 0, a);
        QCOMPARE(plateAt(window, exercise, 0), point(slotSpec(exercise, a).landing));
        QCOMPARE(window->standing()[0], a);
        QCOMPARE(window->standing()[1], b);
        const std::vector<bool> right = window->judge(window->standing()).right;
        QVERIFY(right[std::size_t(a)]);
        QVERIFY(right[std::size_t(b)]);
    }
};

QTEST_MAIN(PlateWindowTest)
#include "PlateWindowTest.moc"
