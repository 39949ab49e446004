// The five list exercises as a pupil uses them: entries picked through the
// real lists, with the mouse in the open list or with the keyboard, the
// attempt accepted, and the report's three actions on what the window shows.

#include "Driver.h"

#include "rules/ListRules.h"
#include "support/ExerciseTables.h"
#include "widgets/Palette.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The lists of exercise n; nullptr, failing the test, for an exercise without lists.
const ListTables* listsOf(int number)
{
    const ListTables* tables = listTables(number);
    if (!tables)
        fail(QString::fromStdString(tablesMissing(number, WayOfAnswering::Lists)));
    return tables;
}

// The entry "Показать ответы" shows in list k (zero-based); NoEntry, failing the test, where there is no list k.
int keyOf(int number, int k)
{
    const ListTables* tables = listsOf(number);
    if (!tables)
        return NoEntry;
    const Standing key = ListRules(tables->exercise).key();
    if (k >= 0 && std::size_t(k) < key.size())
        return key[std::size_t(k)];
    fail(QStringLiteral("exercise %1 has no list %2").arg(number).arg(k + 1));
    return NoEntry;
}

// An entry that is wrong in the first list while every other list shows its
// key, and leaves the exercise complete; NoEntry, failing the test, if none is.
int wrongFirstEntry(int number)
{
    const ListTables* tables = listsOf(number);
    if (!tables)
        return NoEntry;
    const ListRules rules(tables->exercise);
    Standing shown = rules.key();
    for (int entry = 0; entry < tables->exercise.entryCount; ++entry) {
        shown[0] = entry;
        if (!rules.judge(shown).right[0] && rules.complete(shown))
            return entry;
    }
    fail(QStringLiteral("no wrong entry for the first list"));
    return NoEntry;
}

int rightCount(ExerciseWindow* window) { return window->judge(window->standing()).correct(); }

QComboBox* list(QWidget* window, int k)
{
    return controlAs<QComboBox>(window, qPrintable(QStringLiteral("List%1").arg(k + 1)));
}

// Opens list k with a click and clicks the entry in the open list. A list
// that does not open or close fails the test, and is closed for the next.
void pickWithMouse(QWidget* window, int k, int entry)
{
    QComboBox* box = list(window, k);
    if (!box || entry == NoEntry)
        return;
    clickAt(window, box->geometry().center());
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return fail(QStringLiteral("list %1 did not open").arg(k + 1));
    const QModelIndex index = box->model()->index(entry, 0);
    view->scrollTo(index);  // as the pupil scrolls to an entry below the fold
    QWidget* popup = view->window();
    const QRect entryRect = view->visualRect(index);
    // Along the entry to its middle: a list ignores a release too close to
    // the click that opened it.
    QTest::mouseMove(popup->windowHandle(), view->viewport()->mapTo(popup, entryRect.topLeft() + QPoint(2, 8)));
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      view->viewport()->mapTo(popup, entryRect.center()));
    if (!QTest::qWaitFor([view] { return !view->isVisible(); })) {
        fail(QStringLiteral("list %1 stayed open").arg(k + 1));
        box->hidePopup();
    }
}

// Moves the focus to list k, then presses `key` on it.
void pressOnList(QWidget* window, int k, Qt::Key key, bool autoRepeat = false)
{
    QComboBox* box = list(window, k);
    if (!box)
        return;
    box->setFocus(Qt::TabFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(box, &release);
}

// Picks with the keyboard only: Down opens the closed list, the highlight
// walks to the entry in the open list, Return picks it.
void pickWithKeys(QWidget* window, int k, int entry)
{
    QComboBox* box = list(window, k);
    if (!box || entry == NoEntry)
        return;
    pressOnList(window, k, Qt::Key_Down);
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return fail(QStringLiteral("list %1 did not open").arg(k + 1));
    keyInto(view, Qt::Key_Home);
    for (int step = 0; step < entry; ++step)
        keyInto(view, Qt::Key_Down);
    keyInto(view, Qt::Key_Return);
    if (!QTest::qWaitFor([view] { return !view->isVisible(); })) {
        fail(QStringLiteral("list %1 stayed open").arg(k + 1));
        box->hidePopup();
    }
}

// Every list from `from` on set to its key entry.
void pickTheKeyFrom(QWidget* window, int number, int from)
{
    for (int k = from; k < itemTotal(number); ++k)
        pickWithMouse(window, k, keyOf(number, k));
}

QColor fieldColour(QWidget* window, int k)
{
    // A point of the list's field that no entry's text reaches.
    const QComboBox* shown = list(window, k);
    if (!shown)
        return {};
    const QRect box = shown->geometry();
    return window->grab().toImage().pixelColor(box.left() + 172, box.top() + 4);
}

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
            QVERIFY(box);
            QCOMPARE(box->currentIndex(), -1);
            QVERIFY(box->currentText().isEmpty());
            QVERIFY2(!box->isEditable(), "the pupil picks, never types");
            QCOMPARE(fieldColour(window, k), colour(NamedColour::InactiveCaption));
        }
        QVERIFY(!window->hasAnswers());
    }

    void mouseAndKeyboardPickInTheOpenList_data() { addExercises(); }
    void mouseAndKeyboardPickInTheOpenList()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        QVERIFY(window);
        const int last = itemTotal(number) - 1;
        pickWithMouse(window, last, keyOf(number, last));
        QVERIFY(list(window, last));
        QCOMPARE(list(window, last)->currentIndex(), keyOf(number, last));
        QCOMPARE(rightCount(window), 1);

        pickWithKeys(window, 0, 2);
        QVERIFY(list(window, 0));
        QCOMPARE(list(window, 0)->currentIndex(), 2);
        QCOMPARE(window->standing()[0], 2);
    }

    // Holding a key on a closed list walks it through nothing: it opens, and
    // what it shows is what the pupil picks there.
    void walkingAClosedListWithKeysPicksNothing_data()
    {
        QTest::addColumn<int>("key");
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home})
            QTest::newRow(qPrintable(QKeySequence(key).toString())) << int(key);
    }
    void walkingAClosedListWithKeysPicksNothing()
    {
        QFETCH(int, key);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(9);
        QComboBox* box = list(window, 0);
        QVERIFY(box);
        for (int press = 0; press < 20; ++press) {
            pressOnList(window, 0, Qt::Key(key), press > 0);
            if (box->view()->isVisible())
                break;
        }
        QVERIFY2(box->view()->isVisible(), "the key opens the list");
        QCOMPARE(box->currentIndex(), -1);
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([box] { return !box->view()->isVisible(); }));
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!window->hasAnswers());
    }

    // Seven lists all showing "Лад" earn what "Лад" earns: one list's worth, not seven.
    void oneEntryInEveryListEarnsOnlyWhereItIsRight()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(9);
        QVERIFY(window);
        QVERIFY(list(window, 0));
        const QStringList entries = [&] {
            QStringList texts;
            for (int i = 0; i < list(window, 0)->count(); ++i)
                texts << list(window, 0)->itemText(i);
            return texts;
        }();
        const int lad = int(entries.indexOf(QStringLiteral("Лад")));
        QVERIFY(lad >= 0);
        int expected = 0;
        for (int k = 0; k < itemTotal(9); ++k) {
            pickWithMouse(window, k, lad);
            expected += keyOf(9, k) == lad ? 1 : 0;
        }
        QVERIFY(expected < itemTotal(9));
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QString::number(expected));
        QVERIFY(quiz.menu->run().resultText(9).starts_with(QStringLiteral("%1 из 7 за ").arg(expected).toStdString()));
        clickControl(report, "ShowErrorsButton");
        int lime = 0;
        for (int k = 0; k < itemTotal(9); ++k)
            lime += fieldColour(window, k) == colour(NamedColour::Lime) ? 1 : 0;
        QCOMPARE(lime, expected);
    }

    void openingAListWithoutPickingIsNoPick()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(9);
        QComboBox* box = list(window, 2);
        QVERIFY(box);
        clickAt(window, box->geometry().center());
        QVERIFY(QTest::qWaitFor([box] { return box->view()->isVisible(); }));
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([box] { return !box->view()->isVisible(); }));
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!window->hasAnswers());
    }

    // The wheel changes no closed list, the one in use neither.
    void theWheelChangesNoList()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(11);
        QVERIFY(window);
        pickWithMouse(window, 0, keyOf(11, 0));
        for (int k : {0, 5}) {
            QComboBox* box = list(window, k);
            QVERIFY(box);
            box->setFocus(Qt::TabFocusReason);
            const int before = box->currentIndex();
            const QPoint over = box->geometry().center();
            for (int notch = 0; notch < 3; ++notch)
                for (int direction : {-120, 120}) {
                    QWheelEvent roll(QPointF(box->rect().center()), QPointF(window->mapToGlobal(over)), QPoint(),
                                     QPoint(0, direction), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(box, &roll);
                }
            QCOMPARE(box->currentIndex(), before);
        }
    }

    // The symphony orchestra asks for each instrument once in its group.
    void anInstrumentShownTwiceInAGroupIsIncomplete()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(6);
        QVERIFY(window);
        pickTheKeyFrom(window, 6, 0);
        pickWithMouse(window, 1, keyOf(6, 0));  // the first string instrument twice
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        pickWithMouse(window, 1, keyOf(6, 1));
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QStringLiteral("19"));
    }

    void fullAttemptToTheReportAndResults_data() { addExercises(); }
    void fullAttemptToTheReportAndResults()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        QVERIFY(window);
        const int total = itemTotal(number);
        for (int k = 0; k < total - 1; ++k)
            pickWithMouse(window, k, keyOf(number, k));

        // One list short: the exercise's question, and Yes goes back to it.
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(window, "AcceptButton");
        QVERIFY(question->asked);
        QCOMPARE(question->text, QString::fromUtf8(catalogueEntry(number).question.data()));
        QCOMPARE(question->title, QStringLiteral("Sonorix"));
        QCOMPARE(question->icon, QMessageBox::Question);
        QVERIFY(window->isVisible());
        QVERIFY(!quiz.menu->run().latestReport());

        pickWithMouse(window, total - 1, keyOf(number, total - 1));
        quiz.setTime(quiz.now + 4 * 60 * 1000 + 9 * 1000);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Отчёт по упражнению %1").arg(number));
        QCOMPARE(labelText(report, "CorrectCount"), QString::number(total));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("0"));
        QCOMPARE(quiz.menu->run().resultText(number), QStringLiteral("%1 из %1 за 00:04:09").arg(total).toStdString());
        QVERIFY2(window->isVisible(), "acceptance leaves the window open");

        // A second acceptance judges the lists as they stand then, and keeps the first result.
        pickWithMouse(window, 0, wrongFirstEntry(number));
        quiz.setTime(quiz.now + 60 * 1000);
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again && again != report);
        QCOMPARE(labelText(again, "CorrectCount"), QString::number(total - 1));
        QCOMPARE(quiz.menu->run().resultText(number), QStringLiteral("%1 из %1 за 00:04:09").arg(total).toStdString());
    }

    void incompleteAndNoClosesTheWindow()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(4);
        pickWithMouse(window, 0, 1);
        answerNextQuestion(QMessageBox::No);
        clickControl(window, "AcceptButton");
        QVERIFY(QTest::qWaitFor([window] { return !window->isVisible(); }));
        QVERIFY(!quiz.menu->run().timer().isActive());
        QCOMPARE(quiz.menu->run().resultText(4), std::string("-"));
    }

    void showErrorsMarksTheAcceptedAnswersAndShowAnswersSetsTheKey_data() { addExercises(); }
    void showErrorsMarksTheAcceptedAnswersAndShowAnswersSetsTheKey()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        QVERIFY(window);
        const int total = itemTotal(number);
        // List 1 right, then changed away; the rest right.
        pickWithMouse(window, 0, keyOf(number, 0));
        pickTheKeyFrom(window, number, 1);
        const int wrong = wrongFirstEntry(number);
        pickWithMouse(window, 0, wrong);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QString::number(total - 1));
        QCOMPARE(labelText(report, "WrongCount"), QStringLiteral("1"));

        const QColor lime = colour(NamedColour::Lime), red = colour(NamedColour::Red);
        const auto marksMatchTheReport = [&] {
            QVERIFY(list(window, 0));
            QCOMPARE(list(window, 0)->currentIndex(), wrong);
            QCOMPARE(fieldColour(window, 0), red);
            for (int k = 1; k < total; ++k) {
                QVERIFY(list(window, k));
                QCOMPARE(list(window, k)->currentIndex(), keyOf(number, k));
                QCOMPARE(fieldColour(window, k), lime);
            }
        };
        for (int press = 0; press < 2; ++press) {
            clickControl(report, "ShowErrorsButton");
            marksMatchTheReport();
        }

        // A change by the pupil takes the marks away: they told of other answers.
        pickWithMouse(window, 1, wrong);
        QCOMPARE(fieldColour(window, 1), colour(NamedColour::InactiveCaption));
        QCOMPARE(fieldColour(window, 2), colour(NamedColour::InactiveCaption));

        clickControl(report, "ShowAnswersButton");
        for (int k = 0; k < total; ++k) {
            QVERIFY(list(window, k));
            QCOMPARE(list(window, k)->currentIndex(), keyOf(number, k));
            QCOMPARE(fieldColour(window, k), colour(NamedColour::InactiveCaption));
        }

        // "Показать ошибки" after the key brings the pupil's accepted answers back with their marks.
        clickControl(report, "ShowErrorsButton");
        marksMatchTheReport();
        ReportWindow* again = quiz.accept(window);
        QVERIFY(again);
        QCOMPARE(labelText(again, "CorrectCount"), QString::number(total - 1));
    }

    // A pupil who puts Стравинский under XX ВЕК and Танеев under XIX ВЕК is
    // right, and "Показать ответы" puts them there.
    void russianComposersAreJudgedAndShownInTheirCenturies()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(12);
        QVERIFY(window);
        constexpr int Taneyev = 5, Stravinsky = 6;
        pickWithMouse(window, 0, Taneyev);     // a "XIX ВЕК" list
        pickWithMouse(window, 9, Stravinsky);  // a "XX ВЕК" list
        pickWithMouse(window, 1, Stravinsky);  // "XIX ВЕК" again: wrong
        pickWithMouse(window, 10, Taneyev);    // "XX ВЕК" again: wrong
        for (int k : {2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
            pickWithMouse(window, k, keyOf(12, k));
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "ShowErrorsButton");
        const QColor lime = colour(NamedColour::Lime), red = colour(NamedColour::Red);
        QCOMPARE(fieldColour(window, 0), lime);
        QCOMPARE(fieldColour(window, 9), lime);
        QCOMPARE(fieldColour(window, 1), red);
        QCOMPARE(fieldColour(window, 10), red);

        clickControl(report, "ShowAnswersButton");
        const QStringList century19{"Чайковский П.И. ",  "Глинка М.И. ",    "Танеев С.И. ",
                                    "Даргомыжский А.С.", "Рубинштейн А.Г.", "Римский-Корсаков Н.А.",
                                    "Бородин А.П.",      "Балакирев М.А.",  "Мусоргский М.П."};
        const QStringList century20{"Щедрин Р.К. ",    "Пахмутова А.Н.", "Стравинский И.Ф. ",
                                    "Дунаевский И.О.", "Скрябин А.Н.",   "Прокофьев С.С.",
                                    "Шостакович Д.Д.", "Свиридов Г.В.",  "Рахманинов С.В."};
        for (int k = 0; k < 9; ++k) {
            QVERIFY(list(window, k));
            QCOMPARE(list(window, k)->currentText(), century19[k]);
            QVERIFY(list(window, 9 + k));
            QCOMPARE(list(window, 9 + k)->currentText().trimmed(), century20[k].trimmed());
        }
    }

    void anOldReportActsOnTheNewestWindow_data() { addExercises(); }
    void anOldReportActsOnTheNewestWindow()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* first = quiz.start(number);
        QVERIFY(first);
        pickTheKeyFrom(first, number, 1);
        const int wrong = wrongFirstEntry(number);
        pickWithMouse(first, 0, wrong);
        ReportWindow* report = quiz.accept(first);
        QVERIFY(report);
        ExerciseWindow* second = quiz.start(number);
        QVERIFY(second != first);

        clickControl(report, "ShowAnswersButton");
        for (int k = 0; k < itemTotal(number); ++k) {
            QVERIFY(list(second, k));
            QCOMPARE(list(second, k)->currentIndex(), keyOf(number, k));
            QVERIFY(list(first, k));
            QCOMPARE(list(first, k)->currentIndex(), k == 0 ? wrong : keyOf(number, k));
        }
        // The accepted answers, marked, in the window the report now acts on.
        clickControl(report, "ShowErrorsButton");
        QVERIFY(list(second, 0));
        QCOMPARE(list(second, 0)->currentIndex(), wrong);
        QCOMPARE(fieldColour(second, 0), colour(NamedColour::Red));
        QCOMPARE(fieldColour(first, 0), colour(NamedColour::InactiveCaption));

        const QPointer<ExerciseWindow> replaced = second;
        clickControl(report, "RestartButton");
        ExerciseWindow* third = quiz.menu->run().testForm(number);
        QVERIFY(third != second);
        QVERIFY(QTest::qWaitForWindowExposed(third));
        QVERIFY2(!replaced || !replaced->isVisible(), "the replaced window is closed, and may be released");
        QVERIFY(first->isVisible());
        QVERIFY(!report->isVisible());
        QCOMPARE(third->windowTitle(), QStringLiteral("Упражнение %1").arg(number));
        QVERIFY(list(third, 0));
        QCOMPARE(list(third, 0)->currentIndex(), -1);
        QVERIFY(!third->hasAnswers());
    }

    // Two windows of one exercise: each is judged by its own lists.
    void eachWindowIsJudgedByItsOwnLists_data() { addExercises(); }
    void eachWindowIsJudgedByItsOwnLists()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* first = quiz.start(number);
        QVERIFY(first);
        pickWithMouse(first, 0, keyOf(number, 0));
        ExerciseWindow* second = quiz.start(number);
        QCOMPARE(first->standing()[0], keyOf(number, 0));
        QVERIFY(!second->hasAnswers());

        pickTheKeyFrom(second, number, 1);
        pickWithMouse(second, 0, wrongFirstEntry(number));
        QCOMPARE(rightCount(first), 1);
        ReportWindow* report = quiz.accept(second);
        QVERIFY(report);
        QCOMPARE(labelText(report, "CorrectCount"), QString::number(itemTotal(number) - 1));
        auto question = answerNextQuestion(QMessageBox::Yes);
        clickControl(first, "AcceptButton");
        QVERIFY2(question->asked, "the first window has one list answered");
    }
};

QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
