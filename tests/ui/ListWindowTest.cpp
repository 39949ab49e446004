// The five list exercises as a pupil uses them: entries picked through the
// real lists, with the mouse in the open list or with the keyboard, the
// attempt accepted, and the report's three actions on what the window shows.

#include "Driver.h"

#include "rules/ListRules.h"
#include "support/ExerciseTables.h"
#include "widgets/Look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The entry "Показать ответы" shows in list k (zero-based).
int keyOf(int number, int k)
{
    ListUnitState scratch;
    return ListRules(listTables(number).exercise, scratch).answerEntry(k);
}

QComboBox* list(QWidget* window, int k)
{
    return qobject_cast<QComboBox*>(control(window, qPrintable(QStringLiteral("List%1").arg(k + 1))));
}

// Opens list k with a click and clicks the entry in the open list.
void pickWithMouse(QWidget* window, int k, int entry)
{
    QComboBox* box = list(window, k);
    clickAt(window, box->geometry().center());
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        qFatal("list %d did not open", k + 1);
    const QModelIndex index = box->model()->index(entry, 0);
    view->scrollTo(index);  // as the pupil scrolls to an entry below the fold
    QWidget* popup = view->window();
    const QRect entryRect = view->visualRect(index);
    // Along the entry to its middle: a list ignores a release too close to
    // the click that opened it.
    QTest::mouseMove(popup->windowHandle(), view->viewport()->mapTo(popup, entryRect.topLeft() + QPoint(2, 8)));
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      view->viewport()->mapTo(popup, entryRect.center()));
    if (!QTest::qWaitFor([view] { return !view->isVisible(); }))
        qFatal("list %d stayed open", k + 1);
}

// Moves the focus to list k, then presses `key` on it.
void pickWithKey(QWidget* window, int k, Qt::Key key)
{
    QComboBox* box = list(window, k);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, key);
}

// Picks in list k with the arrow keys, each press moving to a neighbouring
// entry: back and forth around the entry it shows, `picks` times.
void padWithKeys(QWidget* window, int k, int picks)
{
    QComboBox* box = list(window, k);
    for (int i = 0; i < picks; ++i) {
        const int at = box->currentIndex();
        const bool down = at <= 0 || (i % 2 == 0 && at < box->count() - 1);
        pickWithKey(window, k, down ? Qt::Key_Down : Qt::Key_Up);
    }
}

QColor fieldColour(QWidget* window, int k)
{
    // A point of the list's field that no entry's text reaches.
    const QRect box = list(window, k)->geometry();
    return window->grab().toImage().pixelColor(box.left() + 172, box.top() + 4);
}

QString labelText(QWidget* window, const char* name) { return qobject_cast<QLabel*>(control(window, name))->text(); }

void addExercises() { addExerciseRows("number", exercisesAnswered(WayOfAnswering::Lists)); }

}  // namespace

class ListWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void everyListStartsEmpty_data() { addExercises(); }
    void everyListStartsEmpty()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        for (int k = 0; k < itemTotal(number); ++k) {
            QComboBox* box = list(window, k);
            QCOMPARE(box->currentIndex(), -1);
            QVERIFY(box->currentText().isEmpty());
            QVERIFY2(!box->isEditable(), "the pupil picks, never types");
            QCOMPARE(fieldColour(window, k), colour(NamedColour::InactiveCaption));
        }
        QCOMPARE(window->answeredCount(), 0);
    }

    void mouseAndKeyboardPicksCount_data() { addExercises(); }
    void mouseAndKeyboardPicksCount()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        const int last = itemTotal(number) - 1;
        pickWithMouse(window, last, keyOf(number, last));
        QCOMPARE(list(window, last)->currentIndex(), keyOf(number, last));
        QCOMPARE(window->answeredCount(), 1);
        QCOMPARE(window->correctCount(), 1);

        pickWithKey(window, 0, Qt::Key_Down);  // nothing picked yet: Down picks the first entry
        QCOMPARE(list(window, 0)->currentIndex(), 0);
        QCOMPARE(window->answeredCount(), 2);
        pickWithKey(window, 0, Qt::Key_End);
        QCOMPARE(list(window, 0)->currentIndex(), list(window, 0)->count() - 1);
        QCOMPARE(window->answeredCount(), 3);
        // At the last entry Down changes nothing, so it is no pick.
        pickWithKey(window, 0, Qt::Key_Down);
        QCOMPARE(window->answeredCount(), 3);
    }

    void openingAListWithoutPickingIsNoPick()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(9);
        QComboBox* box = list(window, 2);
        clickAt(window, box->geometry().center());
        QVERIFY(QTest::qWaitFor([box] { return box->view()->isVisible(); }));
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([box] { return !box->view()->isVisible(); }));
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(window->answeredCount(), 0);
    }

    void theWheelChangesOnlyTheListInUse()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(11);
        QComboBox* idle = list(window, 5);
        list(window, 0)->setFocus(Qt::TabFocusReason);
        const QPoint over = idle->geometry().center();
        QWheelEvent roll(QPointF(idle->rect().center()), QPointF(window->mapToGlobal(over)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(idle, &roll);
        QCOMPARE(idle->currentIndex(), -1);
        QCOMPARE(window->answeredCount(), 0);
    }

    void fullAttemptToTheReportAndResults_data() { addExercises(); }
    void fullAttemptToTheReportAndResults()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        const int total = itemTotal(number);
        for (int k = 0; k < total - 1; ++k)
            pickWithMouse(window, k, keyOf(number, k));

        // One list short: the exercise's question, and Yes goes back to it.
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QString::fromUtf8(catalogueEntry(number).question.data()));
        QVERIFY(question->title.isEmpty());
        QCOMPARE(question->icon, QMessageBox::Question);
        QVERIFY(window->isVisible());
        QVERIFY(!quiz.menu->latestReport());

        pickWithMouse(window, total - 1, keyOf(number, total - 1));
        quiz.setTime(quiz.now + 4 * 60 * 1000 + 9 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчет по упражнению %1").arg(number));
        QCOMPARE(labelText(report, "CorrectCount"), QString::number(total));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->resultText(number), QStringLiteral("%1 из %1 за 00:04:09").arg(total).toStdString());
        QVERIFY2(window->isVisible(), "acceptance leaves the window open");

        // A second acceptance reports again but keeps the first result.
        pickWithMouse(window, 0, keyOf(number, total - 1));
        quiz.setTime(quiz.now + 60 * 1000);
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again && again != report);
        QCOMPARE(labelText(again, "CorrectCount"), QString::number(total));
        QCOMPARE(quiz.menu->resultText(number), QStringLiteral("%1 из %1 за 00:04:09").arg(total).toStdString());
    }

    void incompleteAndNoClosesTheWindow()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(4);
        padWithKeys(window, 0, 6);
        answerNextQuestion(QMessageBox::No);
        clickControl(window, "AcceptButton");
        QVERIFY(QTest::qWaitFor([window] { return !window->isVisible(); }));
        QVERIFY(!quiz.menu->timer().isActive());
        QCOMPARE(quiz.menu->resultText(4), std::string("-"));
    }

    void showErrorsColoursByMarksAndShowAnswersSetsTheKey_data() { addExercises(); }
    void showErrorsColoursByMarksAndShowAnswersSetsTheKey()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        const int total = itemTotal(number);
        // List 1 right, then changed away; list 2 given list 1's answer; the rest untouched.
        pickWithMouse(window, 0, keyOf(number, 0));
        pickWithMouse(window, 1, keyOf(number, 0));
        padWithKeys(window, 0, total - 2);
        if (list(window, 0)->currentIndex() == keyOf(number, 0))
            padWithKeys(window, 0, 1);
        QVERIFY(list(window, 0)->currentIndex() != keyOf(number, 0));
        const std::uint8_t answered = window->answeredCount();
        QVERIFY(answered >= total);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("1"));
        QCOMPARE(labelText(report, "WrongCount"), QString::number(total - 1));

        const QColor lime = colour(NamedColour::Lime), red = colour(NamedColour::Red);
        for (int press = 0; press < 2; ++press) {
            clickControl(report, "ShowErrorsButton");
            QCOMPARE(fieldColour(window, 0), lime);  // its mark, not the wrong entry it shows
            for (int k = 1; k < total; ++k)
                QCOMPARE(fieldColour(window, k), red);
        }

        clickControl(report, "ShowAnswersButton");
        for (int k = 0; k < total; ++k) {
            QCOMPARE(list(window, k)->currentIndex(), keyOf(number, k));
            QCOMPARE(fieldColour(window, k), colour(NamedColour::InactiveCaption));
        }
        QCOMPARE(window->answeredCount(), answered);

        // The key shown is not the pupil's: the marks and the count stay theirs.
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(fieldColour(window, 0), lime);
        QCOMPARE(fieldColour(window, 1), red);
        ReportWindow* again = quiz.accept(window);
        QCOMPARE(labelText(again, "CorrectCount"), QStringLiteral("1"));
    }

    // A pupil who puts Стравинский under 20 ВЕК and Танеев under 19 ВЕК is
    // right, and "Показать ответы" puts them there.
    void russianComposersAreJudgedAndShownInTheirCenturies()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(12);
        constexpr int Taneyev = 5, Stravinsky = 6;
        pickWithMouse(window, 0, Taneyev);      // a "19 ВЕК" list
        pickWithMouse(window, 9, Stravinsky);   // a "20 ВЕК" list
        pickWithMouse(window, 1, Stravinsky);   // "19 ВЕК" again: wrong
        pickWithMouse(window, 10, Taneyev);     // "20 ВЕК" again: wrong
        padWithKeys(window, 18, itemTotal(12) - 4);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "ShowErrorsButton");
        const QColor lime = colour(NamedColour::Lime), red = colour(NamedColour::Red);
        QCOMPARE(fieldColour(window, 0), lime);
        QCOMPARE(fieldColour(window, 9), lime);
        QCOMPARE(fieldColour(window, 1), red);
        QCOMPARE(fieldColour(window, 10), red);

        clickControl(report, "ShowAnswersButton");
        const QStringList century19{"Чайковский П.И. ", "Глинка М.И. ", "Танеев С.И. ", "Даргомыжский А.С.",
                                    "Рубинштейн А.Г.", "Римский-Корсаков Н.А.", "Бородин А.П.", "Балакирев М.А.",
                                    "Мусоргский М.П."};
        const QStringList century20{"Щедрин Р.К. ", "Пахмутова А.", "Стравинский И.Ф. ", "Дунаевский И.О.",
                                    "Скрябин А.Н.", "Прокофьев С.С.", "Шостакович Д.Д.", "Свиридов Г.В.",
                                    "Рахманинов С.В."};
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(list(window, k)->currentText(), century19[k]);
            QCOMPARE(list(window, 9 + k)->currentText().trimmed(), century20[k].trimmed());
        }
    }

    void anOldReportActsOnTheNewestWindow_data() { addExercises(); }
    void anOldReportActsOnTheNewestWindow()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* first = quiz.start(number);
        padWithKeys(first, 0, itemTotal(number));
        ReportWindow* report = quiz.accept(first);
        QVERIFY(report);
        const int firstShows = list(first, 0)->currentIndex();
        ExerciseWindow* second = quiz.start(number);
        QVERIFY(second != first);

        clickControl(report, "ShowAnswersButton");
        for (int k = 0; k < itemTotal(number); ++k) {
            QCOMPARE(list(second, k)->currentIndex(), keyOf(number, k));
            QCOMPARE(list(first, k)->currentIndex(), k == 0 ? firstShows : -1);
        }
        clickControl(report, "ShowErrorsButton");
        QCOMPARE(fieldColour(second, 0), colour(NamedColour::Red));
        QCOMPARE(fieldColour(first, 0), colour(NamedColour::InactiveCaption));

        const QPointer<ExerciseWindow> replaced = second;
        clickControl(report, "RestartButton");
        ExerciseWindow* third = quiz.menu->testForm(number);
        QVERIFY(third != second);
        QVERIFY(QTest::qWaitForWindowExposed(third));
        QVERIFY2(!replaced || !replaced->isVisible(), "the replaced window is closed, and may be released");
        QVERIFY(first->isVisible());
        QVERIFY(!report->isVisible());
        QCOMPARE(third->windowTitle(), QStringLiteral("Упражнение %1").arg(number));
        QCOMPARE(list(third, 0)->currentIndex(), -1);
        QCOMPARE(third->answeredCount(), 0);
    }

    void twoWindowsCountIntoOneAttempt_data() { addExercises(); }
    void twoWindowsCountIntoOneAttempt()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* first = quiz.start(number);
        pickWithMouse(first, 0, keyOf(number, 0));
        pickWithMouse(first, 1, keyOf(number, 0));
        ExerciseWindow* second = quiz.start(number);
        QCOMPARE(first->answeredCount(), 0);

        pickWithMouse(first, 2, keyOf(number, 2));
        pickWithMouse(second, 1, keyOf(number, 1));
        QCOMPARE(first->answeredCount(), 2);
        QCOMPARE(second->answeredCount(), 2);
        QCOMPARE(first->correctCount(), 2);
        QCOMPARE(second->correctCount(), 1);
        // Either window reaches completeness on the picks of both.
        padWithKeys(first, 3, itemTotal(number) - 2);
        ReportWindow* report = quiz.accept(second);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("1"));
    }
};

QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
