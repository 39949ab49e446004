// What a screen reader gets: every control of every window is named by the
// text it shows, set as Russian is set, and after "Показать ошибки" each
// plate, mark, end point, list and box says in words what its colour or tick says.

#include "Answers.h"
#include "Driver.h"

#include "support/ExerciseTables.h"
#include "support/Typography.h"
#include "widgets/Palette.h"
#include "widgets/TextLabel.h"
#include "widgets/Utf8.h"
#include "widgets/Verdict.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QExposeEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The text a pupil sees on a widget, if it shows one.
std::optional<QString> visibleText(QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && !button->text().isEmpty())
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(object); group && !group->title().isEmpty())
        return group->title();
    return std::nullopt;
}

// The name a text is read by when it reads aloud otherwise than it is written:
// a scheme's subscripts are read as numbers.
QString readAloud(const QString& shown)
{
    for (const LabelSpec& scheme : musical_forms::Schemes)
        if (!scheme.spoken.empty() && shown == toQString(scheme.text))
            return toQString(scheme.spoken);
    return shown;
}

// Roles a screen reader stops at and reads out: each needs a name.
bool isReadOut(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::Grouping:
    case QAccessible::Table:
    case QAccessible::Cell: return true;
    default: return false;
    }
}

struct Walk {
    QStringList faults;
    int named = 0;
};

void walk(QAccessibleInterface* node, const QString& path, Walk& result)
{
    const QString name = node->text(QAccessible::Name);
    const QString where = path + QLatin1Char('/') + (node->object() ? node->object()->objectName() : name);
    if (isReadOut(node->role())) {
        if (name.isEmpty())
            result.faults << where + QStringLiteral(": no accessible name");
        else
            ++result.named;
    }
    if (const std::optional<QString> shown = visibleText(node->object()); shown && name != readAloud(*shown))
        result.faults << where + QStringLiteral(": named \"%1\" but shows \"%2\"").arg(name, *shown);
    for (const std::string& fault : typographyFaults(name.toStdString()))
        result.faults << where + QStringLiteral(": \"%1\" has %2").arg(name, QString::fromStdString(fault));
    if (auto* table = qobject_cast<QTableWidget*>(node->object())) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                QAccessibleInterface* cell = node->tableInterface()->cellAt(row, column);
                if (!cell || cell->text(QAccessible::Name) != table->item(row, column)->text())
                    result.faults << where + QStringLiteral(": cell %1,%2 is not read as shown").arg(row).arg(column);
                else
                    ++result.named;
                if (cell)
                    for (const std::string& fault : typographyFaults(cell->text(QAccessible::Name).toStdString()))
                        result.faults << where + QStringLiteral(": cell %1,%2 has %3")
                                                     .arg(row)
                                                     .arg(column)
                                                     .arg(QString::fromStdString(fault));
            }
        return;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), where, result);
}

// Walks a window's tree as a screen reader does and fails on every control
// that is unnamed or named otherwise than it reads on screen.
void checkNames(QWidget* window, int atLeast)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    Walk result;
    walk(root, window->objectName(), result);
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
    QVERIFY2(result.named >= atLeast, qPrintable(QStringLiteral("only %1 named controls").arg(result.named)));
}

// What a screen reader is told of a widget besides its name; nothing for no widget.
QString description(QWidget* widget)
{
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(widget);
    return told ? told->text(QAccessible::Description) : QString();
}

QCheckBox* mark(QWidget* window, std::size_t slot)
{
    return controlAs<QCheckBox>(window, instruments::Marks[slot].control);
}

void placeOn(QWidget* window, std::size_t plate, std::size_t slot)
{
    clickControl(window, instruments::PlateControls[plate]);
    QWidget* key = control(window, QByteArray("Slot" + QByteArray::number(int(slot) + 1)).constData());
    if (key)
        clickAt(window, key->geometry().topLeft() + QPoint(3, 3));
}

// What "Показать ошибки" marks in an exercise, and how the pupil sees it.
enum class Marked {
    Plate,     // coloured
    List,      // coloured
    Box,       // coloured
    Mark,      // ticked or not, shown only with the errors
    EndPoint,  // its master's line coloured
};

struct MarkedThings {
    int exercise;
    Marked kind;
    QStringList names;
};

template <typename Range, typename Name>
QStringList namesOf(const Range& range, Name name)
{
    QStringList names;
    for (const auto& item : range)
        names << QString::fromLatin1(name(item));
    return names;
}

// Nothing marked, failing the test, where the exercise's tables are missing.
MarkedThings markedThings(int exercise)
{
    const auto plain = [](const char* name) { return name; };
    const auto controlOf = [](const auto& spec) { return spec.control; };
    if (!isValidExercise(exercise)) {
        fail(QStringLiteral("exercise %1 is not in the catalogue").arg(exercise));
        return {exercise, Marked::Plate, {}};
    }
    const WayOfAnswering way = catalogueEntry(exercise).way;
    switch (way) {
    case WayOfAnswering::Plates:
        if (const PlateTables* plates = plateTables(exercise)) {
            if (!plates->marks.empty())
                return {exercise, Marked::Mark, namesOf(plates->marks, controlOf)};
            return {exercise, Marked::Plate, namesOf(plates->plateControls, plain)};
        }
        break;
    case WayOfAnswering::Links:
        if (const LinkTables* links = linkTables(exercise)) {
            QStringList ends;
            for (const MasterSpec& master : links->masters)
                ends << QStringLiteral("Master%1").arg(master.number);
            return {exercise, Marked::EndPoint, ends};
        }
        break;
    case WayOfAnswering::Lists:
        if (const ListTables* lists = listTables(exercise))
            return {exercise, Marked::List, namesOf(lists->lists, controlOf)};
        break;
    case WayOfAnswering::Boxes:
        if (const BoxTables* boxes = boxTables(exercise))
            return {exercise, Marked::Box, namesOf(boxes->boxes, controlOf)};
        break;
    }
    fail(QString::fromStdString(tablesMissing(exercise, way)));
    return {exercise, Marked::Plate, {}};
}

// Whether some pixels of a grab are mostly one of the two marking colours.
std::optional<bool> colourAt(const QImage& image, const QList<QPoint>& pixels, NamedColour right, NamedColour wrong)
{
    const QRgb rightRgb = colour(right).rgb();
    const QRgb wrongRgb = colour(wrong).rgb();
    int rights = 0;
    int wrongs = 0;
    for (const QPoint& at : pixels) {
        const QRgb pixel = image.pixel(at) | 0xff000000u;
        rights += pixel == rightRgb;
        wrongs += pixel == wrongRgb;
    }
    const qsizetype enough = pixels.size() / 4;
    if (rights > enough || wrongs > enough)
        return rights > wrongs;
    return std::nullopt;
}

std::optional<bool> colourOf(QWidget* thing)
{
    const QImage image = thing->grab().toImage();
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels << QPoint(x, y);
    return colourAt(image, pixels, NamedColour::Lime, NamedColour::Red);
}

// The colour of a master's line, read just right of its end point, before
// the lines fan out: along each of the lines it may have, since only one is drawn.
std::optional<bool> lineColour(QWidget* window, const LinkTables& links, const QString& endPoint)
{
    const QImage image = window->grab().toImage();
    for (std::size_t row = 0; row < links.masters.size(); ++row) {
        if (endPoint != QStringLiteral("Master%1").arg(links.masters[row].number))
            continue;
        for (const Line& line : links.lines[row]) {
            QList<QPoint> pixels;
            for (int x = line.startX + 5; x <= line.startX + 12; ++x)
                pixels << QPoint(x, line.startY +
                                        (line.endY - line.startY) * (x - line.startX) / (line.endX - line.startX));
            if (const std::optional<bool> seen = colourAt(image, pixels, NamedColour::Green, NamedColour::Red))
                return seen;
        }
    }
    return std::nullopt;
}

// What the pupil sees of a thing's marking: right, wrong, or no marking at all.
std::optional<bool> shownMarking(QWidget* window, const MarkedThings& things, const QString& name)
{
    QWidget* thing = control(window, qPrintable(name));
    if (!thing)
        return std::nullopt;
    switch (things.kind) {
    case Marked::Plate:
    case Marked::List:
    case Marked::Box: return colourOf(thing);
    case Marked::Mark:
        if (!thing->isVisible())
            return std::nullopt;
        if (auto* box = qobject_cast<QCheckBox*>(thing))
            return box->isChecked();
        fail(name + QStringLiteral(" is no mark"));
        return std::nullopt;
    case Marked::EndPoint:
        if (const LinkTables* links = linkTables(things.exercise))
            return lineColour(window, *links, name);
        fail(QString::fromStdString(tablesMissing(things.exercise, WayOfAnswering::Links)));
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<bool> toldVerdict(QWidget* thing)
{
    QString told = description(thing);
    // A chosen plate says so after its verdict; that is not a verdict.
    const QString chosen = QString::fromUtf8(ChosenWord);
    if (told == chosen)
        told.clear();
    else if (told.endsWith(QStringLiteral(", ") + chosen))
        told.chop(chosen.size() + 2);
    if (told.isEmpty())
        return std::nullopt;
    if (told == QString::fromUtf8(RightVerdict))
        return true;
    if (told == QString::fromUtf8(WrongVerdict))
        return false;
    fail(QStringLiteral("%1 describes itself as \"%2\"").arg(thing->objectName(), told));
    return std::nullopt;
}

QString said(std::optional<bool> verdict)
{
    return verdict ? QString::fromUtf8(*verdict ? RightVerdict : WrongVerdict) : QStringLiteral("nothing");
}

// Every marked thing tells in words what it shows, and nothing else in the window tells a verdict.
QStringList mismatches(QWidget* window, const MarkedThings& things)
{
    QStringList faults;
    for (const QString& name : things.names) {
        const std::optional<bool> shown = shownMarking(window, things, name);
        const std::optional<bool> told = toldVerdict(control(window, qPrintable(name)));
        if (shown != told)
            faults << QStringLiteral("%1 shows %2 but says %3").arg(name, said(shown), said(told));
    }
    for (QWidget* other : window->findChildren<QWidget*>())
        if (!things.names.contains(other->objectName()) && toldVerdict(other))
            faults << QStringLiteral("%1 tells a verdict it does not show").arg(other->objectName());
    return faults;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void everyWindowNamesItsControlsByTheirText()
    {
        Quiz quiz;
        checkNames(quiz.menu.get(), 18);  // two headings, twelve exercises, four buttons

        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        for (std::size_t p = 0; p < 7; ++p)
            placeOn(window, p, std::size_t(instruments::Plates[p].answerSlot));
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        clickControl(report, "ShowErrorsButton");   // the marks are shown
        checkNames(window, 1 + 7 + 7 + 7 + 7 + 2);  // heading, pictures, marks, slots, plates, buttons
        checkNames(report, 7);

        clickControl(quiz.menu.get(), "ResultsButton");
        const QList<QWidget*> results = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(results.size(), 1);
        checkNames(results[0], 1 + 26 + 3);  // the grid and its cells, the name line's label, the two buttons

        bool aboutChecked = false;
        onNextDialog([&](QDialog* about) {
            checkNames(about, 1 + 1 + 7 + 1);  // the group, its picture, seven labels, "ОК"
            aboutChecked = true;
            about->accept();
        });
        clickControl(quiz.menu.get(), "AboutButton");
        QVERIFY(aboutChecked);
    }

    void everyExerciseWindowNamesItsControls()
    {
        // Each exercise as it gets its window: at least its heading and its two buttons.
        Quiz quiz;
        for (const CatalogueEntry& entry : catalogue())
            if (ExerciseWindow* window = quiz.start(entry.number))
                checkNames(window, 3);
    }

    void reportCountsAreReadAsTheyNowStand()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        placeOn(window, 0, 0);                          // right
        const std::size_t onto[] = {4, 3, 5, 6, 1, 2};  // every other plate on another's slot: wrong
        for (std::size_t p = 1; p < 7; ++p)
            placeOn(window, p, onto[p - 1]);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        const auto read = [&](const char* name) {
            QAccessibleInterface* count = QAccessible::queryAccessibleInterface(control(report, name));
            return count ? count->text(QAccessible::Name) : QString();
        };
        QCOMPARE(read("CorrectCount"), QStringLiteral("1"));
        QCOMPARE(read("WrongCount"), QStringLiteral("6"));
    }

    void marksSayRightOrWrongOnceErrorsAreShown()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        // Organ and flute on their slots; the other five plates swapped round.
        const std::size_t onto[] = {0, 3, 4, 2, 6, 1, 5};
        for (std::size_t p = 0; p < 7; ++p)
            placeOn(window, p, onto[p]);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        for (std::size_t s = 0; s < 7; ++s)
            QCOMPARE(description(mark(window, s)), QString());

        clickControl(report, "ShowErrorsButton");
        const bool right[] = {true, false, false, false, true, false, false};
        for (std::size_t s = 0; s < 7; ++s) {
            QVERIFY(mark(window, s));
            QCOMPARE(mark(window, s)->isChecked(), right[s]);
            QCOMPARE(description(mark(window, s)), QString::fromUtf8(right[s] ? RightVerdict : WrongVerdict));
        }

        // A click on a shown mark changes neither what it shows nor what it says.
        clickControl(window, "Mark7");
        QVERIFY(mark(window, 0));
        QVERIFY(mark(window, 0) && mark(window, 0)->isChecked());
        QCOMPARE(description(mark(window, 0)), QString::fromUtf8(RightVerdict));

        // The answers shown, the marks are hidden and say nothing.
        clickControl(report, "ShowAnswersButton");
        for (std::size_t s = 0; s < 7; ++s)
            QCOMPARE(description(mark(window, s)), QString());

        clickControl(report, "ShowErrorsButton");
        QCOMPARE(description(mark(window, 4)), QString::fromUtf8(RightVerdict));
        clickControl(report, "RestartButton");  // a fresh attempt in the same window
        for (std::size_t s = 0; s < 7; ++s)
            QCOMPARE(description(mark(window, s)), QString());
    }

    void everyMarkingIsAlsoSaidInWords_data() { addExerciseRows("exercise", everyExercise()); }

    void everyMarkingIsAlsoSaidInWords()
    {
        QFETCH(int, exercise);
        const MarkedThings things = markedThings(exercise);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(exercise);
        QVERIFY(window);
        answerWithOneWrong(window, exercise);
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        QStringList faults = mismatches(window, things);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        clickControl(report, "ShowErrorsButton");  // "Показать ошибки"
        checkNames(window, 3);
        faults = mismatches(window, things);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        bool rightTold = false;
        bool wrongTold = false;
        for (const QString& name : things.names) {
            const std::optional<bool> told = toldVerdict(control(window, qPrintable(name)));
            rightTold = rightTold || told == true;
            wrongTold = wrongTold || told == false;
        }
        QVERIFY2(rightTold && wrongTold, "the attempt is mixed, and so are the verdicts");

        // A click on a mark changes nothing it shows or says; a tick in a box
        // is a new answer, and every box's marking goes, its words with it.
        if (things.kind == Marked::Mark || things.kind == Marked::Box) {
            const QString first = things.names.front();
            const std::optional<bool> before = shownMarking(window, things, first);
            clickControl(window, qPrintable(first));
            faults = mismatches(window, things);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            if (things.kind == Marked::Mark)
                QCOMPARE(shownMarking(window, things, first), before);
            else
                for (const QString& name : things.names)
                    QVERIFY2(!shownMarking(window, things, name), qPrintable(name + QStringLiteral(" still marked")));
        }

        clickControl(report, "ShowAnswersButton");  // "Показать ответы": the marking goes, and its words with it
        faults = mismatches(window, things);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const QString& name : things.names)
            QVERIFY2(!shownMarking(window, things, name), qPrintable(name + QStringLiteral(" still marked")));
    }

    void masterEndPointsSpeakOnlyWhileTheLinesAreColoured()
    {
        // Whichever report shows the errors, the lines stay coloured through
        // a repaint and the end points say so; the answers shown, both go.
        Quiz quiz;
        ExerciseWindow* window = quiz.start(2);
        QVERIFY(window);
        answerWithOneWrong(window, 2);
        ReportWindow* older = quiz.accept(window);
        QVERIFY(older);
        ReportWindow* latest = quiz.accept(window);
        QVERIFY(latest);
        const auto uncover = [window] {
            QExposeEvent event{QRegion(window->rect())};
            QCoreApplication::sendEvent(window->windowHandle(), &event);
        };
        const auto told = [window](int master) {
            return description(control(window, qPrintable(QStringLiteral("Master%1").arg(master))));
        };
        const int wrongMaster = masters_and_arts::Masters.front().number;
        const int rightMaster = masters_and_arts::Masters.back().number;
        const auto checkSaid = [&](const QString& wrong, const QString& right) {
            QCOMPARE(told(wrongMaster), wrong);
            QCOMPARE(told(rightMaster), right);
            const QStringList faults = mismatches(window, markedThings(2));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        };
        const QString wrong = QString::fromUtf8(WrongVerdict);
        const QString right = QString::fromUtf8(RightVerdict);

        clickControl(older, "ShowErrorsButton");
        checkSaid(wrong, right);
        uncover();
        checkSaid(wrong, right);

        clickControl(latest, "ShowAnswersButton");
        uncover();
        checkSaid(QString(), QString());

        clickControl(older, "ShowErrorsButton");
        uncover();
        checkSaid(wrong, right);
    }

    void platesAndSlotsArePressedThroughTheirAccessibleActions()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        const auto press = [&](const char* name) {
            QAccessibleInterface* target = QAccessible::queryAccessibleInterface(control(window, name));
            QAccessibleActionInterface* actions = target ? target->actionInterface() : nullptr;
            QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()), name);
            actions->doAction(QAccessibleActionInterface::pressAction());
        };
        QAccessibleInterface* slot = QAccessible::queryAccessibleInterface(control(window, "Slot5"));
        QVERIFY(slot);
        QCOMPARE(slot->role(), QAccessible::Button);
        QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Поле для таблички: Первый инструмент"));
        press("Plate3");  // "Флейта"
        press("Slot5");
        QTRY_COMPARE(geometryOf(window, "Plate3").topLeft(), QPoint(48, 151));
        QCOMPARE(window->judge(window->standing()).correct(), 1);
        QAccessibleInterface* title = QAccessible::queryAccessibleInterface(control(window, "Title"));
        QVERIFY(title);
        QAccessibleActionInterface* heading = title->actionInterface();
        QVERIFY2(!heading || !heading->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 "a heading is not something to press");
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
