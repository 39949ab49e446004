// Every text of every window, with the longest content it can show, fits the
// room its control draws it in, whole and unelided. CTest runs this at the
// scale factors 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR).

#include "Driver.h"
#include "ShownText.h"

#include "exercises/Exercises.h"
#include "rules/Acceptance.h"
#include "rules/Catalogue.h"
#include "rules/ScreenFit.h"
#include "shell/AboutWindow.h"
#include "shell/ReportWindow.h"
#include "shell/ResultsWindow.h"
#include "support/ExerciseTables.h"
#include "widgets/Face.h"
#include "widgets/QuestionBox.h"
#include "widgets/TextFitting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// The widest a report count and a result can be.
const QString LongestCount = QStringLiteral("100");
const ResultFigures LongestResult{24, 24, 24 * 3600 - 1};  // "24 из 24 за 23:59:59"

// One line of text and the room its control draws it in.
struct Line {
    QString control;
    QString text;
    QFont font;
    QRectF room;
    Qt::Alignment alignment = Qt::AlignVCenter;
    bool checkHeight = true;
    // A wrapped text needs only its widest line.
    std::optional<qreal> wrappedWidth = std::nullopt;
};

// Why a line does not fit, or nothing.
QString shortfall(const Line& line)
{
    const QFontMetricsF metrics(line.font);
    const qreal needed = line.wrappedWidth ? *line.wrappedWidth : metrics.horizontalAdvance(line.text);
    if (needed > line.room.width() + 0.001)
        return QStringLiteral("%1 px wide in %2").arg(needed, 0, 'f', 1).arg(line.room.width());
    if (!line.checkHeight)
        return {};
    // The line stands where the toolkit puts it, the baseline on a whole
    // pixel; its letters' ink must stay inside, to half a pixel.
    qreal top = line.room.top();
    if (line.alignment & Qt::AlignBottom)
        top = line.room.bottom() - metrics.height();
    else if (line.alignment & Qt::AlignVCenter)
        top = line.room.top() + (line.room.height() - metrics.height()) / 2;
    const QRectF ink = metrics.tightBoundingRect(line.text).translated(0, std::round(top + metrics.ascent()));
    if (ink.top() < line.room.top() - 0.5 || ink.bottom() > line.room.bottom() + 0.5)
        return QStringLiteral("ink %1 to %2 in %3 to %4")
            .arg(ink.top(), 0, 'f', 1)
            .arg(ink.bottom(), 0, 'f', 1)
            .arg(line.room.top())
            .arg(line.room.bottom());
    return {};
}

// A label's room: its contents less its margin, its indent on the side it is
// aligned to, and a pixel clear of a frame on each side, as the quiz keeps it.
QRectF labelRoom(const QLabel* label)
{
    QRectF room = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    if (label->frameWidth() > 0)
        room.adjust(1, 0, -1, 0);
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (label->alignment() & Qt::AlignLeft)
        room.adjust(indent, 0, 0, 0);
    else if (label->alignment() & Qt::AlignRight)
        room.adjust(0, 0, -indent, 0);
    return room;
}

// The widest line of a wrapped text, laid out as its label lays it out.
qreal widestWrappedLine(const QLabel* label, QStringList* lines = nullptr)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        widest = std::max(widest, line.naturalTextWidth());
        if (lines)
            *lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return widest;
}

// Every line of text a window shows, and where it is drawn.
std::vector<Line> linesOf(QWidget* window)
{
    std::vector<Line> lines;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        const QString name = control->objectName();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                // Wrapped, it fits unless one word is wider than the label.
                lines.push_back(Line{name, label->text(), label->font(), labelRoom(label), Qt::AlignTop, false,
                                     widestWrappedLine(label)});
                continue;
            }
            lines.push_back(Line{name, label->text(), label->font(), labelRoom(label), label->alignment()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (!button->text().isEmpty())
                lines.push_back(Line{name, shownText(button->text()), button->font(), QRectF(buttonTextArea(button))});
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            // The caption stands 8 px in from either side of the frame.
            if (!group->title().isEmpty())
                lines.push_back(Line{name, group->title(), group->font(), QRectF(8, 0, group->width() - 16, 0),
                                     Qt::AlignTop, false});
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i)
                lines.push_back(Line{name + QStringLiteral(" entry %1").arg(i + 1), list->itemText(i), list->font(),
                                     QRectF(listEntryArea(list))});
        } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
            // A cell draws its text inside a focus margin, elided to the cell
            // less its grid line; the viewport clips it on the right.
            const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
            const int gridLine = grid->showGrid() ? 1 : 0;
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* item = grid->item(row, column);
                    if (!item || item->text().isEmpty())
                        continue;
                    QRect cell = grid->visualItemRect(item).adjusted(margin, 0, -gridLine - margin, -gridLine);
                    cell.setRight(std::min(cell.right(), grid->viewport()->width() - 1 - margin));
                    lines.push_back(Line{name + QStringLiteral(" row %1 column %2").arg(row).arg(column), item->text(),
                                         grid->font(), cell, Qt::AlignVCenter});
                }
        }
    }
    return lines;
}

// The texts of a window that do not fit, as "control: text (why)".
QStringList unfitting(QWidget* window)
{
    QStringList cut;
    for (const Line& line : linesOf(window)) {
        if (line.text.isEmpty())
            continue;
        QString why = shortfall(line);
        // Narrowing is the last resort, for a text that cannot fit its box
        // at the face's own width; every text does now.
        if (why.isEmpty() && line.font.stretch() != QFont::AnyStretch && line.font.stretch() != uiFont(13).stretch())
            why = QStringLiteral("narrowed to %1").arg(line.font.stretch());
        if (!why.isEmpty())
            cut << QStringLiteral("%1: \"%2\" (%3)").arg(line.control, line.text, why);
    }
    return cut;
}

// The controls that do not lie wholly inside their window.
QStringList outside(QWidget* window)
{
    QStringList out;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->isWindow() || control->parentWidget() != window)
            continue;
        if (!window->rect().contains(control->geometry()))
            out << control->objectName();
    }
    return out;
}

void showAndSettle(QWidget* window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

#define EXPECT_WHOLE(window)                                                                                  \
    do {                                                                                                      \
        const QStringList cut = unfitting(window);                                                            \
        QVERIFY2(cut.isEmpty(), qPrintable((window)->objectName() + QStringLiteral(": ") + cut.join(u"; "))); \
        const QStringList out = outside(window);                                                              \
        QVERIFY2(out.isEmpty(),                                                                               \
                 qPrintable((window)->objectName() + QStringLiteral(" leaves out: ") + out.join(u", ")));     \
    } while (false)

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        qInfo("scale factor %s", qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").constData());
    }

    void aTextTooWideIsNarrowedJustEnough_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("share");  // of the text's own width, the room it is given
        QTest::newRow("a little too wide") << QStringLiteral("Римский-Корсаков Н.А.") << 0.97;
        QTest::newRow("a fifth too wide") << QStringLiteral("Показать правильные ответы") << 0.8;
        QTest::newRow("long, two thirds") << QStringLiteral("Упражнение 7.   Кружок «Могучая кучка».") << 0.66;
        QTest::newRow("one letter") << QStringLiteral("Ж") << 0.9;
    }
    void aTextTooWideIsNarrowedJustEnough()
    {
        QFETCH(QString, text);
        QFETCH(double, share);
        const QFont face = uiFont(13, true);
        const qreal full = QFontMetricsF(face).horizontalAdvance(text);
        const qreal room = std::floor(full * share);
        const QFont fitted = narrowedToFit(face, text, room);
        const qreal width = QFontMetricsF(fitted).horizontalAdvance(text);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 > %2").arg(width).arg(room)));
        // Just enough: within a few percent of the room, the height untouched.
        QVERIFY2(width >= room * 0.95, qPrintable(QStringLiteral("%1 of %2").arg(width).arg(room)));
        QCOMPARE(QFontMetricsF(fitted).height(), QFontMetricsF(face).height());
        // Asked again, the same answer.
        QCOMPARE(narrowedToFit(face, text, room).stretch(), fitted.stretch());
    }

    void aTextThatFitsOrCannotIsLeftOrNarrowedToTheLimit()
    {
        const QFont face = uiFont(13);
        const QString text = QStringLiteral("Танеев С.И.");
        const qreal full = QFontMetricsF(face).horizontalAdvance(text);
        QCOMPARE(narrowedToFit(face, text, std::ceil(full)), face);
        // A third of the room would take a third of the face's width: never below the narrowest allowed.
        const QFont limited = narrowedToFit(face, text, full / 3, 60);
        QCOMPARE(limited.stretch(), narrowed(face, 60).stretch());
    }

    void theMainMenuShowsEveryTextWhole()
    {
        Quiz quiz;
        showAndSettle(quiz.menu.get());
        EXPECT_WHOLE(quiz.menu.get());
    }

    void everyExerciseWindowShowsEveryTextWhole_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount; ++n)
            QTest::addRow("exercise %d", n) << n;
    }
    void everyExerciseWindowShowsEveryTextWhole()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        std::unique_ptr<ExerciseWindow> window(createExerciseWindow(exercise, quiz.menu->run()));
        QVERIFY(window);
        showAndSettle(window.get());
        EXPECT_WHOLE(window.get());
    }

    // The windows too large for a 1024 × 768 screen at scale 1.
    void theCompactLayoutsFitASmallScreenWithEveryTextWholeAndEveryControlApart_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount; ++n) {
            Quiz quiz;
            std::unique_ptr<ExerciseWindow> window(createExerciseWindow(n, quiz.menu->run()));
            if (window->width() + FrameAllowance.width > 1024 || window->height() + FrameAllowance.height > 768)
                QTest::addRow("exercise %d", n) << n;
        }
    }
    void theCompactLayoutsFitASmallScreenWithEveryTextWholeAndEveryControlApart()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        std::unique_ptr<ExerciseWindow> full(createExerciseWindow(exercise, quiz.menu->run()));
        quiz.menu->run().setCompactLayouts(true);
        std::unique_ptr<ExerciseWindow> compact(createExerciseWindow(exercise, quiz.menu->run()));
        quiz.menu->run().setCompactLayouts(false);
        QVERIFY(compact->width() + FrameAllowance.width <= 1024);
        QVERIFY(compact->height() + FrameAllowance.height <= 768);
        showAndSettle(compact.get());
        EXPECT_WHOLE(compact.get());
        // No two controls come to overlap that stood apart in the full layout.
        const auto controls = [](QWidget* window) {
            QList<QWidget*> found;
            for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!c->isWindow() && !c->objectName().isEmpty())
                    found << c;
            return found;
        };
        const QList<QWidget*> near = controls(compact.get());
        for (qsizetype i = 0; i < near.size(); ++i)
            for (qsizetype j = i + 1; j < near.size(); ++j) {
                if (!near[i]->geometry().intersects(near[j]->geometry()))
                    continue;
                auto* a = full->findChild<QWidget*>(near[i]->objectName(), Qt::FindDirectChildrenOnly);
                auto* b = full->findChild<QWidget*>(near[j]->objectName(), Qt::FindDirectChildrenOnly);
                QVERIFY2(a && b && a->geometry().intersects(b->geometry()),
                         qPrintable(near[i]->objectName() + QStringLiteral(" now overlaps ") + near[j]->objectName()));
            }
    }

    void theReportShowsThreeDigitCountsWholeInsideItsFrame()
    {
        ReportWindow report;
        report.setCounts(LongestCount.toInt(), LongestCount.toInt());
        showAndSettle(&report);
        EXPECT_WHOLE(&report);
        // The counts stand where the layout puts them, inside the frame round the four texts.
        const QRect frame = report.findChild<QFrame*>(QStringLiteral("CountsFrame"))->geometry();
        const QRect inside = frame.marginsRemoved(QMargins(2, 2, 2, 2));
        for (const char* name : {"CorrectCount", "WrongCount"}) {
            auto* count = controlAs<QLabel>(&report, name);
            QVERIFY(count);
            QCOMPARE(count->text(), LongestCount);
            QVERIFY2(inside.contains(count->geometry()), name);
        }
        // The counts the quiz gives, up to two digits, start where the layout puts them.
        report.setCounts(24, 7);
        EXPECT_WHOLE(&report);
        for (const char* name : {"CorrectCount", "WrongCount"}) {
            auto* count = controlAs<QLabel>(&report, name);
            QVERIFY(count);
            QCOMPARE(count->x() + labelRoom(count).left(), 212.0);
        }
        // The headings' texts keep off their boxes' left edges.
        for (const char* name : {"CorrectHeading", "WrongHeading"}) {
            auto* heading = controlAs<QLabel>(&report, name);
            QVERIFY(heading);
            QVERIFY2(labelRoom(heading).left() >= 2, name);
        }
    }

    void theResultsShowTheLongestResultsWholeWithNoEmptyStrip()
    {
        Results results = test::quizResults();
        for (int n = 1; n <= ExerciseCount; ++n)
            results.recordFirst(n, LongestResult);
        ResultsWindow window(results);
        showAndSettle(&window);
        EXPECT_WHOLE(&window);
        auto* grid = window.findChild<QTableWidget*>(QStringLiteral("ResultsGrid"));
        int rows = 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            rows += grid->rowHeight(row);
        QCOMPARE(rows, grid->viewport()->height());
        QCOMPARE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
    }

    void aboutShowsEveryTextWhole()
    {
        AboutWindow about;
        showAndSettle(&about);
        EXPECT_WHOLE(&about);
    }

    void everyQuestionWrapsInEvenLinesCentredOverItsWindow_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount; ++n)
            if (!catalogueEntry(n).question.empty())
                QTest::addRow("exercise %d", n) << n;
    }
    void everyQuestionWrapsInEvenLinesCentredOverItsWindow()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        std::unique_ptr<ExerciseWindow> window(createExerciseWindow(exercise, quiz.menu->run()));
        showAndSettle(window.get());
        const std::string_view text = catalogueEntry(exercise).question;
        QuestionBox box(QString::fromUtf8(text.data(), qsizetype(text.size())), window.get());
        showAndSettle(&box);
        EXPECT_WHOLE(&box);
        // Over the middle of its window, or as near it as the screen allows.
        const QRect screen = box.screen()->availableGeometry();
        QRect expected(QPoint(), box.frameGeometry().size());
        expected.moveCenter(window->frameGeometry().center());
        expected.moveLeft(
            std::clamp(expected.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - expected.width())));
        expected.moveTop(
            std::clamp(expected.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - expected.height())));
        QCOMPARE(box.frameGeometry(), expected);

        QLabel* label = box.questionLabel();
        QStringList lines;
        const qreal widest = widestWrappedLine(label, &lines);
        if (lines.size() > 1) {
            // No lone word on the last line: it carries a share of the question.
            const qreal last = QFontMetricsF(label->font()).horizontalAdvance(lines.last());
            QVERIFY2(lines.last().contains(QLatin1Char(' ')) && last >= 0.4 * widest, qPrintable(lines.join(u" | ")));
        }
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
