// Every exercise answered completely with its key, through real input, is
// accepted with every answer right: the key and the windows agree.

#include "Answers.h"
#include "Driver.h"

#include "support/ExerciseTables.h"

#include <QLabel>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

class AnswerWithKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // One row per exercise, so a failure names its exercise and the remaining ones still run.
    void theKeyScoresFull_data() { addExerciseRows("exercise", everyExercise()); }

    void theKeyScoresFull()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        answerWithKey(window, exercise);
        // A null report means the click on the accept button brought up no new one.
        ReportWindow* report = quiz.accept(window);
        QVERIFY2(report, "the key left the exercise incomplete");
        QCOMPARE(labelText(report, "CorrectCount"), QString::number(itemTotal(exercise)));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("0"));
        const QString total = QString::number(itemTotal(exercise));
        // Only the start of the stored result is compared, such as "12 из 12 за " for an exercise
        // of 12 items; the duration after it is left unchecked.
        QVERIFY(
            QString::fromStdString(quiz.menu->run().resultText(exercise)).startsWith(total + " из " + total + " за "));
    }
};

QTEST_MAIN(AnswerWithKeyTest)
#include "AnswerWithKeyTest.moc"
