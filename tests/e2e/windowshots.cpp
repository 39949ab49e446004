// Draws the quiz's windows offscreen into PNG files, at the scale set by
// QT_SCALE_FACTOR: for the screenshots under docs/ (the main menu, every
// exercise as it opens, and every exercise answered with its first item wrong
// and its errors shown), and, with --every-state, every window in every state
// a pupil can bring it to, so that a change meant to leave the look alone
// can be proved to (scripts/compare-grabs.sh).
//
//   windowshots DIR [EXERCISE...]     DIR/menu.png, DIR/exercise-N.png, DIR/exercise-N-errors.png
//   windowshots --every-state DIR [EXERCISE...]
//   windowshots --diff A.png B.png    whether two grabs show the same pixels; status 1 when not
//
// Every state is reached on a run of its own with the test clock standing
// still, so the same build draws the same files byte for byte. Only the
// client area is drawn: the titles, which carry running times, are not.

#include "../ui/Answers.h"
#include "../ui/Driver.h"
#include "rules/Catalogue.h"
#include "rules/ResultRows.h"
#include "rules/ResultSheet.h"
#include "shell/ClassTableWindow.h"
#include "sound/Player.h"
#include "support/ExerciseTables.h"
#include "widgets/ListenButton.h"
#include "widgets/QuestionBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using namespace sonorix;
using namespace sonorix::test;

namespace {

void save(QWidget* window, const QString& path)
{
    if (!window->grab().save(path))
        std::fprintf(stderr, "windowshots: cannot write %s\n", qPrintable(path));
    else
        std::printf("windowshots: %s\n", qPrintable(path));
}

int docsShots(const QDir& dir, const QStringList& only)
{
    for (const CatalogueEntry& entry : catalogue()) {
        const int n = entry.number;
        if (!only.isEmpty() && !only.contains(QString::number(n)))
            continue;
        Quiz quiz;
        if (n == catalogue().front().number)
            save(quiz.menu.get(), dir.filePath(QStringLiteral("menu.png")));
        ExerciseWindow* window = quiz.start(n);
        if (!window)
            continue;
        save(window, dir.filePath(QStringLiteral("exercise-%1.png").arg(n)));
        answerWithOneWrong(window, n);
        ReportWindow* report = quiz.accept(window);
        if (!report)
            continue;
        clickControl(report, "ShowErrorsButton");
        QTest::qWait(50);
        save(window, dir.filePath(QStringLiteral("exercise-%1-errors.png").arg(n)));
    }
    return 0;
}

// ---- every state ----

QString nameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A player that would render to ALSA's null device: its "▶" controls are
// shown, and no grab presses one, so nothing is ever loaded.
std::unique_ptr<sound::Player> quietPlayer()
{
    sound::Player::Setup setup;
    setup.drivers = {"alsa"};
    setup.alsaDevice = "null";
    return std::make_unique<sound::Player>(setup);
}

class Shots {
public:
    explicit Shots(QDir dir) : dir_(std::move(dir)) {}

    // The window as the pupil sees it while it has the keyboard: an inactive
    // window draws in other colours, so every grab is of the active one.
    void take(QWidget* window, const QString& name)
    {
        if (!window->isVisible())
            qFatal("grabbing hidden window %s for %s", qPrintable(nameOf(window)), qPrintable(name));
        if (!window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                qFatal("window %s never became active for %s", qPrintable(nameOf(window)), qPrintable(name));
        }
        QCoreApplication::processEvents();
        const QString file = name + QStringLiteral(".png");
        if (taken_.contains(file))
            qFatal("two grabs named %s", qPrintable(file));
        taken_.append(file);
        if (!window->grab().save(dir_.filePath(file))) {
            std::fprintf(stderr, "windowshots: cannot write %s\n", qPrintable(dir_.filePath(file)));
            failed_ = true;
        }
        // Where the window stands and how large its client area is: a pupil sees that too.
        const QRect g = window->geometry();
        places_ += QStringLiteral("%1 %2,%3 %4x%5\n").arg(file).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    }

    // Tab from stop to stop round the window until the first comes round
    // again, a grab at each: "<name>-focus-01-<control>".
    void focusStops(QWidget* window, const QString& name)
    {
        QWidget* first = QApplication::focusWidget();
        if (!first || first->window() != window) {
            pressKey(window, Qt::Key_Tab);
            first = QApplication::focusWidget();
        }
        if (!first || first->window() != window) {
            take(window, name + QStringLiteral("-focus-none"));
            return;
        }
        // A table that Tab walks cell by cell is a stop at each cell.
        const auto cellOf = [](QWidget* w) {
            auto* view = qobject_cast<QAbstractItemView*>(w);
            return view && view->tabKeyNavigation() ? view->currentIndex() : QModelIndex();
        };
        const QModelIndex firstCell = cellOf(first);
        QWidget* current = first;
        bool left = false;  // whether Tab has been anywhere else since
        for (int stop = 1; stop <= 199; ++stop) {
            const QModelIndex cell = cellOf(current);
            const QString cellName =
                cell.isValid() ? QStringLiteral("-cell-%1-%2").arg(cell.row()).arg(cell.column()) : QString();
            take(window,
                 QStringLiteral("%1-focus-%2-%3%4")
                     .arg(name, QStringLiteral("%1").arg(stop, 3, 10, QLatin1Char('0')), nameOf(current), cellName));
            pressKey(window, Qt::Key_Tab);
            current = QApplication::focusWidget();
            if (!current || (current == first && (left || cellOf(current) == firstCell)))
                return;
            left = left || current != first;
        }
        qFatal("Tab never comes round in %s", qPrintable(name));
    }

    // Each push button (and "▶") under the pointer, then held down: the
    // press is let go off the button, so it does nothing. Grabs
    // "<name>-hover-<button>" and "<name>-pressed-<button>".
    void pointerStates(QWidget* window, const QString& name)
    {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(button) || qobject_cast<ListenButton*>(button)) && button->isVisible() &&
                button->window() == window)
                buttons.append(button);
        std::sort(buttons.begin(), buttons.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return nameOf(a) < nameOf(b); });
        QWindow* handle = window->windowHandle();
        for (QAbstractButton* button : buttons) {
            const QPoint at = centreOf(window, button);
            QEnterEvent enter(at, at, handle->mapToGlobal(QPointF(at)));
            QCoreApplication::sendEvent(handle, &enter);
            QTest::mouseMove(handle, at);
            take(window, QStringLiteral("%1-hover-%2").arg(name, nameOf(button)));
            leave(handle);
        }
        for (QAbstractButton* button : buttons) {
            const QPoint at = centreOf(window, button);
            QEnterEvent enter(at, at, handle->mapToGlobal(QPointF(at)));
            QCoreApplication::sendEvent(handle, &enter);
            QTest::mouseMove(handle, at);
            QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
            if (!button->isDown())
                qFatal("%s in %s was not held down", qPrintable(nameOf(button)), qPrintable(name));
            take(window, QStringLiteral("%1-pressed-%2").arg(name, nameOf(button)));
            button->setDown(false);  // let go below: a release on an undone button clicks nothing
            QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
            leave(handle);
        }
    }

    bool failed() const { return failed_; }
    int count() const { return int(taken_.size()); }
    const QString& places() const { return places_; }

private:
    // The pointer leaves the window, so no later grab finds a control under it.
    static void leave(QWindow* handle)
    {
        QEvent left(QEvent::Leave);
        QCoreApplication::sendEvent(handle, &left);
        QCoreApplication::processEvents();
    }

    QDir dir_;
    QStringList taken_;
    QString places_;
    bool failed_ = false;
};

void menuStates(Shots& shots)
{
    {
        Quiz quiz;
        shots.take(quiz.menu.get(), QStringLiteral("menu-fresh"));
        shots.focusStops(quiz.menu.get(), QStringLiteral("menu"));
    }
    for (const CatalogueEntry& entry : catalogue()) {
        Quiz quiz;
        quiz.selectExercise(entry.number);
        shots.take(quiz.menu.get(), QStringLiteral("menu-selected-%1").arg(two(entry.number)));
    }
    {
        Quiz quiz;
        shots.pointerStates(quiz.menu.get(), QStringLiteral("menu"));
    }
    {
        // A results folder that is not there is told under the buttons.
        Quiz quiz;
        quiz.menu->run().keepResultsIn(QStringLiteral("/nonexistent/sonorix-results"));
        shots.take(quiz.menu.get(), QStringLiteral("menu-results-folder-missing"));
    }
}

void aboutStates(Shots& shots)
{
    Quiz quiz;
    bool seen = false;
    onNextDialog([&](QDialog* about) {
        seen = true;
        shots.take(about, QStringLiteral("about"));
        shots.focusStops(about, QStringLiteral("about"));
        shots.pointerStates(about, QStringLiteral("about"));
        about->accept();
    });
    clickControl(quiz.menu.get(), "AboutButton");
    if (!seen)
        qFatal("About was never shown");
}

// The run's compact layouts, or with sound offered, named so.
struct Variant {
    const char* suffix;
    bool compact;
    bool sound;
};

ExerciseWindow* open(Quiz& quiz, int n, const Variant& variant)
{
    quiz.menu->run().setCompactLayouts(variant.compact);
    if (variant.sound)
        quiz.menu->run().offerSound(quietPlayer());
    ExerciseWindow* window = quiz.start(n);
    if (!window)
        qFatal("exercise %d did not open", n);
    return window;
}

ReportWindow* accepted(Quiz& quiz, ExerciseWindow* window, int n)
{
    ReportWindow* report = quiz.accept(window);
    if (!report)
        qFatal("exercise %d answered whole gave no report", n);
    return report;
}

void afterReport(ReportWindow* report, const char* button)
{
    clickControl(report, button);
    QTest::qWait(50);
}

void exerciseStates(Shots& shots, int n, const Variant& variant)
{
    const QString ex = QStringLiteral("exercise-%1%2").arg(two(n), QString::fromLatin1(variant.suffix));
    {
        Quiz quiz;
        ExerciseWindow* window = open(quiz, n, variant);
        shots.take(window, ex + QStringLiteral("-fresh"));
        shots.focusStops(window, ex);
        shots.pointerStates(window, ex);
    }
    {
        // Accepted with nothing answered: the question, unless every standing is whole.
        Quiz quiz;
        ExerciseWindow* window = open(quiz, n, variant);
        if (window->complete(window->standing())) {
            shots.take(accepted(quiz, window, n), ex + QStringLiteral("-unanswered-report"));
        } else {
            bool asked = false;
            onNextDialog([&](QDialog* box) {
                asked = true;
                const QString q = ex + QStringLiteral("-question");
                shots.take(box, q);
                shots.focusStops(box, q);
                shots.pointerStates(box, q);
                auto* question = qobject_cast<QuestionBox*>(box);
                if (!question)
                    qFatal("exercise %d asked something else", n);
                QTest::mouseClick(question->button(QuestionBox::Answer::GoBack), Qt::LeftButton);
            });
            if (quiz.accept(window) || !asked)
                qFatal("exercise %d accepted unanswered without a question", n);
            shots.take(window, ex + QStringLiteral("-after-question"));
        }
    }
    for (const bool right : {true, false}) {
        const QString how = ex + (right ? QStringLiteral("-right") : QStringLiteral("-onewrong"));
        {
            Quiz quiz;
            ExerciseWindow* window = open(quiz, n, variant);
            right ? answerWithKey(window, n) : answerWithOneWrong(window, n);
            shots.take(window, how);
            ReportWindow* report = accepted(quiz, window, n);
            shots.take(report, how + QStringLiteral("-report"));
            shots.take(window, how + QStringLiteral("-accepted"));
            if (right && !variant.compact && !variant.sound) {
                shots.focusStops(report, how + QStringLiteral("-report"));
                shots.pointerStates(report, how + QStringLiteral("-report"));
            }
            afterReport(report, "ShowErrorsButton");
            shots.take(window, how + QStringLiteral("-errors"));
            afterReport(report, "ShowAnswersButton");
            shots.take(window, how + QStringLiteral("-answers"));
        }
        {
            Quiz quiz;
            ExerciseWindow* window = open(quiz, n, variant);
            right ? answerWithKey(window, n) : answerWithOneWrong(window, n);
            ReportWindow* report = accepted(quiz, window, n);
            afterReport(report, "ShowAnswersButton");
            shots.take(window, how + QStringLiteral("-answers-first"));
            afterReport(report, "ShowErrorsButton");
            shots.take(window, how + QStringLiteral("-answers-then-errors"));
            // Начать сначала: the same window afresh, or a new one in its place.
            afterReport(report, "RestartButton");
            ExerciseWindow* again = quiz.menu->run().testForm(n);
            if (!again || !QTest::qWaitForWindowExposed(again))
                qFatal("exercise %d did not start again", n);
            shots.take(again, how + QStringLiteral("-restarted"));
            // A second acceptance: its result does not replace the first.
            answerWithKey(again, n);
            ReportWindow* second = accepted(quiz, again, n);
            shots.take(second, how + QStringLiteral("-restarted-report"));
        }
    }
}

// Results recorded at fixed times of the test clock: the table's times are figures, not the clock's.
void resultsStates(Shots& shots)
{
    {
        Quiz quiz;
        clickControl(quiz.menu.get(), "ResultsButton");
        ResultsWindow* results = quiz.menu->run().resultsWindow();
        if (!results || !QTest::qWaitForWindowExposed(results))
            qFatal("the results were never shown");
        shots.take(results, QStringLiteral("results-empty"));
    }
    const auto acceptAll = [](Quiz& quiz, const std::vector<int>& numbers) {
        for (const int n : numbers) {
            ExerciseWindow* window = quiz.start(n);
            quiz.setTime(quiz.now + 1000 * (37 + 611 * n));
            n % 2 ? answerWithKey(window, n) : answerWithOneWrong(window, n);
            if (!quiz.accept(window))
                qFatal("exercise %d gave no report", n);
        }
    };
    {
        Quiz quiz;
        acceptAll(quiz, {1, 4, 7});
        clickControl(quiz.menu.get(), "ResultsButton");
        ResultsWindow* results = quiz.menu->run().resultsWindow();
        if (!results || !QTest::qWaitForWindowExposed(results))
            qFatal("the results were never shown");
        shots.take(results, QStringLiteral("results-some"));
        shots.focusStops(results, QStringLiteral("results-some"));
        shots.pointerStates(results, QStringLiteral("results-some"));
    }
    {
        Quiz quiz;
        std::vector<int> every;
        for (const CatalogueEntry& entry : catalogue())
            every.push_back(entry.number);
        acceptAll(quiz, every);
        clickControl(quiz.menu.get(), "ResultsButton");
        ResultsWindow* results = quiz.menu->run().resultsWindow();
        if (!results || !QTest::qWaitForWindowExposed(results))
            qFatal("the results were never shown");
        shots.take(results, QStringLiteral("results-all"));
        auto* name = qobject_cast<QLineEdit*>(control(results, "PupilName"));
        if (!name)
            qFatal("the results have no name line");
        clickAt(results, centreOf(results, name));
        // Key by key, Cyrillic letters too (QTest::keyClicks takes only ASCII).
        for (const QChar c : QStringLiteral("Иванова Мария"))
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        shots.take(results, QStringLiteral("results-all-named"));
        clickControl(results, "HeaderRowChoice");
        shots.take(results, QStringLiteral("results-all-named-header-row"));
    }
}

void write(const QString& path, const std::string& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), qint64(content.size())) != qint64(content.size()))
        qFatal("cannot write %s", qPrintable(path));
}

std::string fileOf(const char* name, std::initializer_list<std::pair<int, ResultFigures>> results)
{
    ResultSheet sheet{name, SheetTime{2026, 12, 21, 9, 30}, test::quizResults(), DurationFormat{}};
    for (const auto& [n, figures] : results)
        sheet.results.recordFirst(n, figures);
    return resultsFile(sheet);
}

void classTableStates(Shots& shots)
{
    const auto show = [&](const QString& folder, const QString& name) {
        ClassTableWindow table(folder);
        table.show();
        if (!QTest::qWaitForWindowExposed(&table))
            qFatal("the class table was never shown");
        shots.take(&table, name);
        shots.focusStops(&table, name);
        shots.pointerStates(&table, name);
    };
    QTemporaryDir empty;
    show(empty.path(), QStringLiteral("class-empty"));
    QTemporaryDir folder;
    write(folder.filePath(QStringLiteral("Орлова Вера_pc1_100_20261221-093000.csv")),
          fileOf("Орлова Вера", {{7, {7, 12, 30}}}));
    write(folder.filePath(QStringLiteral("Ким Ли_pc2_200_20261221-093001.csv")),
          fileOf("Ким Ли", {{1, {7, 7, 65}}, {12, {20, 24, 600}}}));
    write(folder.filePath(QStringLiteral("оценки.csv")), "Фамилия;Оценка\r\nИванов;5\r\n");
    show(folder.path(), QStringLiteral("class-two-pupils-one-foreign-file"));
}

int everyState(const QDir& dir, const QStringList& only)
{
    // The caret of a name line would blink in or out of a grab: it stays on.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Shots shots(dir);
    if (only.isEmpty()) {
        menuStates(shots);
        aboutStates(shots);
        resultsStates(shots);
        classTableStates(shots);
    }
    const Variant variants[] = {{"", false, false}, {"-compact", true, false}, {"-sound", false, true}};
    for (const Variant& variant : variants)
        for (const CatalogueEntry& entry : catalogue()) {
            if (!only.isEmpty() && !only.contains(QString::number(entry.number)))
                continue;
            // Only exercises 1 and 8 have anything to play.
            if (variant.sound && entry.number != 1 && entry.number != 8)
                continue;
            exerciseStates(shots, entry.number, variant);
        }
    QFile places(dir.filePath(QStringLiteral("places.txt")));
    if (!places.open(QIODevice::WriteOnly) || places.write(shots.places().toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(places.fileName()));
    std::printf("windowshots: %d grabs in %s\n", shots.count(), qPrintable(dir.path()));
    return shots.failed() ? 1 : 0;
}

// Whether two grabs show the same pixels, whatever their files' bytes.
int diff(const QString& a, const QString& b)
{
    const QImage first = QImage(a).convertToFormat(QImage::Format_ARGB32);
    const QImage second = QImage(b).convertToFormat(QImage::Format_ARGB32);
    if (first.isNull() || second.isNull()) {
        std::printf("unreadable %s\n", qPrintable(first.isNull() ? a : b));
        return 2;
    }
    if (first.size() != second.size()) {
        std::printf("size %dx%d against %dx%d\n", first.width(), first.height(), second.width(), second.height());
        return 1;
    }
    int differing = 0;
    QRect where;
    for (int y = 0; y < first.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            if (p[x] != q[x]) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    }
    if (differing == 0)
        return 0;
    std::printf("%d pixels differ, within %d,%d %dx%d\n", differing, where.x(), where.y(), where.width(),
                where.height());
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString mode = arguments.isEmpty() ? QString() : arguments.first();
    if (mode == QStringLiteral("--diff") && arguments.size() == 3)
        return diff(arguments[1], arguments[2]);
    const bool every = mode == QStringLiteral("--every-state");
    if (every)
        arguments.removeFirst();
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: windowshots [--every-state] DIR [EXERCISE...]\n"
                             "       windowshots --diff A.png B.png\n");
        return 2;
    }
    const QDir dir(arguments.takeFirst());
    QDir().mkpath(dir.path());
    return every ? everyState(dir, arguments) : docsShots(dir, arguments);
}
