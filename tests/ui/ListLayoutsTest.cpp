// What the five list exercises show: where the lists stand and what they
// offer, the texts and pictures beside them, the frames of the orchestra, and
// the order the keyboard walks through them.

#include "Driver.h"

#include "exercises/Exercises.h"
#include "support/ExerciseTables.h"
#include "widgets/Palette.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// k counts from 1 here, as in the control names: list(window, 7) looks up "List7". Tests that
// dereference the result check it first, since QVERIFY leaves the test function when the pointer
// is null.
QComboBox* list(QWidget* window, int k)
{
    return controlAs<QComboBox>(window, qPrintable(QStringLiteral("List%1").arg(k)));
}
QLabel* label(QWidget* window, const char* name) { return controlAs<QLabel>(window, name); }
// The length goes along with the pointer because a string_view need not end in a zero byte. The
// text is read as UTF-8, so the Cyrillic entries compare equal to the QStringLiteral texts.
QString u(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// What each list exercise's window shows, written out apart from its tables.
struct Shown {
    int number;
    QSize client;
    const char* heading;
    // Which button Tab reaches first after the last list: AcceptButton when true, BackButton when
    // false.
    bool acceptBeforeBack;
};
// Each exercise answered with lists needs a row here, found by its number. The sizes and headings
// are deliberately not read from the exercise's own tables, so a wrong value there cannot confirm
// itself.
const Shown ShownWindows[] = {
    {4, {789, 781}, "ОПРЕДЕЛИТЕ, КАКИМ ХУДОЖНИКАМ ПРИНАДЛЕЖАТ СЛЕДУЮЩИЕ КАРТИНЫ:", false},
    {6, {703, 392}, "ОПРЕДЕЛИТЕ СОСТАВ СИМФОНИЧЕСКОГО ОРКЕСТРА:", false},
    {9, {795, 290}, "ОПРЕДЕЛИТЕ СРЕДСТВА МУЗЫКАЛЬНОЙ ВЫРАЗИТЕЛЬНОСТИ:", false},
    {11, {1049, 530}, "СОПОСТАВЬТЕ МУЗЫКАЛЬНЫЕ ТЕРМИНЫ ИХ ОПРЕДЕЛЕНИЯМ:", false},
    {12, {719, 362}, "ОПРЕДЕЛИТЕ РУССКИХ КОМПОЗИТОРОВ:", true},
};

// Shared by the tests that run once for each list exercise. Every row carries all four columns,
// and a test fetches just the ones it uses; noTextIsCutOff, for one, reads only the number.
void addExercises()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("acceptBeforeBack");
    for (int n : exercisesAnswered(WayOfAnswering::Lists)) {
        const auto shown = std::ranges::find(ShownWindows, n, &Shown::number);
        if (shown == std::end(ShownWindows)) {
            // An exercise without a row in ShownWindows is reported rather than silently left
            // untested. The loop then moves on, because shown is the end iterator and must not be
            // dereferenced.
            fail(QStringLiteral("exercise %1: its window is not written out here").arg(n));
            continue;
        }
        QTest::addRow("exercise %d", n) << n << shown->client << QString::fromUtf8(shown->heading)
                                        << shown->acceptBeforeBack;
    }
}

}  // namespace

// Every test makes its own Quiz on the stack, so picks, open windows and layout settings do not
// carry over from one test or data row to the next. QVERIFY and QCOMPARE return from the function
// that holds them, which is why pointers are verified before the lines that use them.
class ListLayoutsTest : public QObject {
    Q_OBJECT

private slots:
    void listsStandWhereTheTableSaysWithItsEntries_data() { addExercises(); }
    void listsStandWhereTheTableSaysWithItsEntries()
    {
        QFETCH(int, number);
        QFETCH(QSize, client);
        QFETCH(QString, heading);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        QVERIFY(window);
        QCOMPARE(window->size(), client);
        QVERIFY(label(window, "Title"));
        QCOMPARE(label(window, "Title")->text(), heading);
        QStringList names;
        // listTables gives a pointer that can be null for an exercise without lists, so it is
        // checked before its lists are viewed through the span.
        const ListTables* tables = listTables(number);
        QVERIFY2(tables, tablesMissing(number, WayOfAnswering::Lists).c_str());
        const std::span<const ListSpec> specs = tables->lists;
        QCOMPARE(int(specs.size()), itemTotal(number));
        for (const ListSpec& spec : specs) {
            auto* box = controlAs<QComboBox>(window, spec.control);
            QVERIFY(box);
            // All lists share one size, 200 by 24; only the position comes from the table.
            QCOMPARE(box->geometry(), QRect(spec.at.x, spec.at.y, 200, 24));
            // The counts must agree before the loop starts: it runs to the box's count but indexes
            // the table's entries, and a longer box would read past their end.
            QCOMPARE(box->count(), int(spec.entries.size()));
            for (int e = 0; e < box->count(); ++e)
                QCOMPARE(box->itemText(e), u(spec.entries[std::size_t(e)]));
            QVERIFY2(!box->accessibleName().isEmpty(), spec.control);
            names << box->accessibleName();
        }
        // The accessible names must all differ, or someone using a screen reader could not tell
        // the lists apart. Removing duplicates shortens the collection if two match: seven names
        // with one repeated become six, and the comparison with the item total fails.
        names.removeDuplicates();
        QCOMPARE(names.size(), itemTotal(number));
    }

    void anOpenListShowsItsEntriesInTheListsFont()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(12);
        QVERIFY(window);
        auto* box = controlAs<QComboBox>(window, "List24");
        QVERIFY(box);
        QCOMPARE(box->font().pixelSize(), 13);
        clickControl(window, "List24");
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        // The popup's view is a widget of its own with its own font, so the closed box having 13
        // px text does not prove that the open list has it too.
        QCOMPARE(box->view()->font().pixelSize(), 13);
        const QRect entry = box->view()->visualRect(box->model()->index(0, 0));
        QCOMPARE(entry.height(), 16);
        // Closes the popup, so that it is not still open when the quiz is destroyed at the end of
        // the test.
        QTest::keyClick(box->view(), Qt::Key_Escape);
    }

    void entriesAreSpeltRightAndKeepTheirSpaces()
    {
        Quiz quiz;
        ExerciseWindow* nine = quiz.start(9);
        QVERIFY(nine);
        QVERIFY(list(nine, 1));
        // The trailing space belongs to the expected entry. QCOMPARE compares the strings exactly,
        // so trimming the entries anywhere on their way to the list would fail here.
        QCOMPARE(list(nine, 1)->itemText(5), QStringLiteral("Мелодия "));
        ExerciseWindow* six = quiz.start(6);
        QVERIFY(six);
        QVERIFY(list(six, 19));
        QCOMPARE(list(six, 19)->itemText(11), QStringLiteral("кларнет"));
        ExerciseWindow* eleven = quiz.start(11);
        QVERIFY(eleven);
        QVERIFY(list(eleven, 14));
        QCOMPARE(list(eleven, 14)->itemText(11), QStringLiteral("Кантата"));
        ExerciseWindow* twelve = quiz.start(12);
        QVERIFY(twelve);
        QVERIFY(list(twelve, 1));
        QCOMPARE(list(twelve, 1)->itemText(0), QStringLiteral("Чайковский П.И. "));
        QCOMPARE(list(twelve, 1)->itemText(7), QStringLiteral("Моцарт В.А. "));
        QCOMPARE(list(twelve, 1)->itemText(8), QStringLiteral("Даргомыжский А.С."));
        // Numbers of the lists whose third entry has no trailing space. The same name is stored
        // both ways: list 5 must show it without the space, list 6 with it.
        const QList<int> unspaced{5, 7, 8, 10, 11, 15, 16, 18, 19, 20, 21, 23, 24};
        for (int k = 1; k <= 24; ++k) {
            QVERIFY(list(twelve, k));
            QCOMPARE(list(twelve, k)->itemText(2),
                     unspaced.contains(k) ? QStringLiteral("Пахмутова А.Н.") : QStringLiteral("Пахмутова А.Н. "));
        }
    }

    void definitionsStandBesideTheirLists()
    {
        Quiz quiz;
        ExerciseWindow* eleven = quiz.start(11);
        QVERIFY(eleven);
        // Rows 7 and 8 have their labels numbered the other way round.
        QVERIFY(label(eleven, "Definition8"));
        QCOMPARE(label(eleven, "Definition8")->text(), QStringLiteral("– мужской певческий голос"));
        // This is the row of list 7, which starts at y 220: the label begins 5 px lower, at 225,
        // and its 16 px height ends within the list's 24.
        QCOMPARE(label(eleven, "Definition8")->geometry(), QRect(215, 225, 176, 16));
        QVERIFY(label(eleven, "Definition7"));
        QCOMPARE(label(eleven, "Definition7")->geometry(), QRect(215, 254, 427, 16));
        QVERIFY(list(eleven, 7));
        QCOMPARE(list(eleven, 7)->y(), 220);
        // The list takes its accessible name from the definition standing beside it, Definition8,
        // and not from the label that shares its number. Pairing them by number would swap the
        // names of rows 7 and 8.
        QCOMPARE(list(eleven, 7)->accessibleName(), QStringLiteral("– мужской певческий голос"));
        for (const char* name : {"Definition2", "Definition3", "Definition4", "Definition5", "Definition6",
                                 "Definition9", "Definition10"}) {
            QVERIFY(label(eleven, name));
            QVERIFY2(label(eleven, name)->text().endsWith(QLatin1Char(' ')), name);
        }
        QVERIFY(label(eleven, "Definition1"));
        QVERIFY(!label(eleven, "Definition1")->text().endsWith(QLatin1Char(' ')));

        ExerciseWindow* nine = quiz.start(9);
        QVERIFY(nine);
        QVERIFY(label(nine, "Definition1"));
        QCOMPARE(label(nine, "Definition1")->geometry(), QRect(227, 70, 365, 16));
        QCOMPARE(label(nine, "Definition1")->text(),
                 QStringLiteral("– интонационно осмысленное музыкальное построение"));
    }

    void noTextIsCutOff_data() { addExercises(); }
    void noTextIsCutOff()
    {
        QFETCH(int, number);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        QVERIFY(window);
        for (const QLabel* text : window->findChildren<QLabel*>()) {
            // The width is measured with the label's own font, since headings and definitions may
            // differ. A text exactly as wide as its label still passes.
            const int needed = QFontMetrics(text->font()).horizontalAdvance(text->text());
            QVERIFY2(needed <= text->contentsRect().width(), qPrintable(text->objectName()));
            // geometry() is relative to a label's parent, so this comparison with the window's
            // rectangle is meant for labels placed directly in the window.
            QVERIFY2(window->rect().contains(text->geometry()), qPrintable(text->objectName()));
        }
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            // The style works out how much of the box is left for text beside the arrow. Measuring
            // against the box's full width would let an entry run under the arrow unnoticed. Every
            // entry is checked, not just the current one, and must be strictly narrower than that
            // room.
            QStyleOptionComboBox option;
            option.initFrom(box);
            const int room =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
            for (int e = 0; e < box->count(); ++e)
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(e)) < room, qPrintable(box->itemText(e)));
        }
    }

    void keyboardWalksTheListsThenTheButtons_data() { addExercises(); }
    void keyboardWalksTheListsThenTheButtons()
    {
        QFETCH(int, number);
        QFETCH(bool, acceptBeforeBack);
        Quiz quiz;
        ExerciseWindow* window = quiz.start(number);
        QVERIFY(window);
        // Keyboard focus exists only in the active window. Without the wait, focusWidget() could
        // still be null when its name is read below.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList expected;
        for (int k = 1; k <= itemTotal(number); ++k)
            expected << QStringLiteral("List%1").arg(k);
        expected << (acceptBeforeBack ? QStringLiteral("AcceptButton") : QStringLiteral("BackButton"));
        expected << (acceptBeforeBack ? QStringLiteral("BackButton") : QStringLiteral("AcceptButton"));
        // The first list comes once more at the end to prove that Tab wraps around. Exercise 9,
        // with seven lists, expects List1 to List7, BackButton, AcceptButton and List1: ten names.
        expected << QStringLiteral("List1");
        // The widget focused on opening is recorded without a key press, so the loop starts at 1
        // and presses Tab one time fewer than there are names: nine times for ten. This also
        // checks that a new window starts with the focus on List1.
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, expected);
    }

    void paintingsHangUnderTheirTitles()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(4);
        QVERIFY(window);
        // The tables' coordinates are used directly as pixel positions in this image, which holds
        // while one logical pixel is one image pixel.
        const QImage shot = window->grab().toImage();
        const QColor background = colour(NamedColour::Window);
        for (const painters_and_works::PaintingSpec& painting : painters_and_works::Paintings) {
            QLabel* title = label(window, painting.titleControl);
            QVERIFY(title);
            QCOMPARE(title->text(), u(painting.title));
            QCOMPARE(title->geometry(), QRect(painting.titleAt.x, painting.titleAt.y, 200, 20));
            QWidget* picture = control(window, painting.pictureControl);
            QVERIFY(picture);
            const Place& p = painting.picture;
            QCOMPARE(picture->geometry(), QRect(p.left, p.top, p.width, p.height));
            QCOMPARE(picture->accessibleName(), title->text());
            // Counts sampled points that differ from the window's background, to tell a drawn
            // picture from an empty control. With a step of 7, a picture of 197 by 136 gives 29
            // columns and 20 rows, 580 samples, of which more than 100 must differ.
            int painted = 0;
            for (int y = p.top; y < p.top + p.height; y += 7)
                for (int x = p.left; x < p.left + p.width; x += 7)
                    painted += shot.pixelColor(x, y) != background;
            QVERIFY2(painted > 100, painting.pictureControl);
        }
        QVERIFY(label(window, "Title2"));
        QCOMPARE(label(window, "Title2")->text(), QStringLiteral("Последний день Помпеи"));
        QCOMPARE(geometryOf(window, "Picture3"), QRect(307, 60, 197, 136));
    }

    // A list reads as the list of the painting it stands nearest to: in the
    // full layout and in the compact one, each painting's own (its picture or
    // its title) is nearer than any other painting's.
    void eachListStandsNearestItsOwnPainting_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::newRow("full") << false;
        QTest::newRow("compact") << true;
    }

    void eachListStandsNearestItsOwnPainting()
    {
        QFETCH(bool, compact);
        Quiz quiz;
        // Set before the window is created, so that the window is built with the chosen layout.
        quiz.menu->run().setCompactLayouts(compact);
        // Owned here rather than opened through quiz.start. Being declared after quiz, it is
        // destroyed first, while the run it was given still exists.
        const std::unique_ptr<ExerciseWindow> window(
            createExerciseWindow(painters_and_works::Number, quiz.menu->run()));
        // The gap between two rectangles, 0 where they touch or overlap.
        const auto gap = [](const QRect& a, const QRect& b) {
            // QRect::right() is the last column inside, hence the extra 1: a rectangle at 0 of
            // width 10 has right() 9, and a neighbour starting at 10 gives 10 - 9 - 1 = 0. A gap
            // of 3 across and 4 down makes a distance of 5.
            const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
            const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
            return std::hypot(dx, dy);
        };
        const auto& paintings = painters_and_works::Paintings;
        const auto distance = [&](const QRect& at, std::size_t k) {
            // The nearer of title and picture counts, as a list may stand beside either one.
            return std::min(gap(at, geometryOf(window.get(), paintings[k].titleControl)),
                            gap(at, geometryOf(window.get(), paintings[k].pictureControl)));
        };
        // Pairs by position: paintings[k] belongs to the list numbered k + 1, so reordering the
        // paintings without renumbering the lists fails here. The comparison is strict, so a list
        // equally far from two paintings fails as well.
        for (std::size_t k = 0; k < paintings.size(); ++k) {
            QVERIFY(list(window.get(), int(k) + 1));
            const QRect at = list(window.get(), int(k) + 1)->geometry();
            for (std::size_t other = 0; other < paintings.size(); ++other)
                if (other != k)
                    QVERIFY2(distance(at, k) < distance(at, other),
                             qPrintable(QStringLiteral("List%1 is %2 px from its painting, %3 px from «%4»")
                                            .arg(k + 1)
                                            .arg(distance(at, k))
                                            .arg(distance(at, other))
                                            .arg(u(paintings[other].title))));
        }
    }

    void theOrchestraHasFramedSectionsAndHeadings()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(6);
        QVERIFY(window);
        const QImage shot = window->grab().toImage();
        const QColor background = colour(NamedColour::Window);
        for (const symphony_orchestra::FrameSpec& frame : symphony_orchestra::Frames) {
            const Place& p = frame.place;
            QCOMPARE(geometryOf(window, frame.control), QRect(p.left, p.top, p.width, p.height));
            // The sides are sampled at half height. The pixel just left of the frame must be
            // background and the frame's first column must not, which fixes the left edge exactly.
            // The right and bottom edges are only checked to be drawn; the top is not sampled.
            const int middle = p.top + p.height / 2;
            QCOMPARE(shot.pixelColor(p.left - 1, middle), background);
            QVERIFY2(shot.pixelColor(p.left, middle) != background, frame.control);
            QVERIFY2(shot.pixelColor(p.left + p.width - 1, middle) != background, frame.control);
            QVERIFY2(shot.pixelColor(p.left + p.width / 2, p.top + p.height - 1) != background, frame.control);
        }
        // The lists stand in front of their frames and take the clicks.
        QCOMPARE(window->childAt(200, 70), list(window, 1));
        const QColor desktop = colour(NamedColour::Background);
        for (const symphony_orchestra::HeadingSpec& heading : symphony_orchestra::Headings) {
            QLabel* text = label(window, heading.label.control);
            QVERIFY(text);
            QCOMPARE(text->text(), u(heading.label.text));
            QVERIFY(text->font().bold());
            // One pixel of exactly the heading's colour is enough, since smoothed glyph edges
            // blend with what lies behind them. Both loop conditions test the flag, so the search
            // stops at the first hit.
            bool inked = false;
            for (int y = text->y(); y < text->y() + text->height() && !inked; ++y)
                for (int x = text->x(); x < text->x() + text->width() && !inked; ++x)
                    inked = shot.pixelColor(x, y) == desktop;
            QVERIFY2(inked, heading.label.control);
        }
        QVERIFY(label(window, "Heading5"));
        QCOMPARE(label(window, "Heading5")->text(), QStringLiteral("Струнная"));
        QCOMPARE(label(window, "Heading5")->geometry(), QRect(27, 81, 81, 20));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code compiled in the
// same file.
QTEST_MAIN(ListLayoutsTest)
#include "ListLayoutsTest.moc"
