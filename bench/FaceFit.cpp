// Which face lets the most of the quiz's texts fit their boxes whole.
//
// Opens every window of the real program offscreen, collects every text a
// control shows together with the room the control gives it, and measures
// each candidate face at that text's pixel size and weight, unnarrowed
// (whatever the control narrowed its own font to). Prints docs/fonts.md.
//
//   sonorix_face_fit [--fonts DIR] > docs/fonts.md
//   sonorix_face_fit --sample FILE.png    the candidates side by side, 11 to 21 px
//   sonorix_face_fit --texts FAMILY         every text, its room, width and ink in that face
//
// DIR (repeatable) is where the candidates' files are looked for, by default
// the system's font folder; a candidate whose files are missing is listed as
// not measured, with the Debian package that brings it.

#include "exercises/ExerciseWindow.h"
#include "exercises/Exercises.h"
#include "rules/Acceptance.h"
#include "rules/Catalogue.h"
#include "shell/AboutWindow.h"
#include "shell/Application.h"
#include "shell/MainMenu.h"
#include "shell/ReportWindow.h"
#include "shell/ResultsWindow.h"
#include "support/ExerciseTables.h"
#include "ui/ShownText.h"
#include "widgets/Face.h"
#include "widgets/Palette.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTableWidget>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sonorix::bench {
namespace {

struct Candidate {
    const char* family;
    const char* package;
    const char* regularFile;
    const char* boldFile;
    const char* note;
};

// Debian's faces with full Cyrillic that could carry the quiz, and the face a
// Debian desktop drew it with before one was chosen, for comparison.
constexpr Candidate Candidates[] = {
    {"DejaVu Sans", "fonts-dejavu-core", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
     "what fontconfig gave on Debian before the face was chosen"},
    {"DejaVu Sans Condensed", "fonts-dejavu-extra", "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf", ""},
    {"Liberation Sans", "fonts-liberation2", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "Arial's widths"},
    {"Noto Sans", "fonts-noto-core", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", ""},
    {"PT Sans", "fonts-paratype", "PTS55F.ttf", "PTS75F.ttf", "drawn for Cyrillic"},
    {"PT Sans Narrow", "fonts-paratype", "PTN57F.ttf", "PTN77F.ttf", "drawn for Cyrillic"},
};

// The longest a result can be: every answer of exercise 12, a day less a second.
constexpr const char* LongestResult = "24 из 24 за 23:59:59";
constexpr int LongestCount = 24;

// A candidate as the quiz would draw it (see uiFont): fitted to the pixel
// grid only in height, so its widths are the face's own on any desktop.
QFont faceFont(const QString& family, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

qreal advance(const QString& family, const QString& text, int pixelSize, bool bold)
{
    return QFontMetricsF(faceFont(family, pixelSize, bold)).horizontalAdvance(text);
}

// One text a control shows, and the room the control has for it on one line.
struct Shown {
    QString window;
    QString control;
    QString text;
    int pixelSize = 11;
    bool bold = false;
    qreal room = 0;
    // The height of the box and where in it the line stands; none for a box
    // that takes the height of its text.
    qreal height = 0;
    Qt::Alignment vertical = Qt::AlignVCenter;
    // A framed label aligned to one side moves its text in by half an "x" of its own font.
    bool indented = false;
    // A text that wraps needs only its widest line, as laid out in the face it was wrapped in.
    std::optional<qreal> wrappedWidth;
};

struct Measured {
    const Shown* shown;
    qreal needed;
    qreal room;
    // Where the letters' ink reaches, from the top of the box, and how far it
    // reaches out of it at the top or the bottom.
    qreal inkTop = 0;
    qreal inkBottom = 0;
    qreal cut = 0;
    // Half a pixel of the ink's soft edge outside the box does not show.
    bool fits() const { return needed <= room + 0.001 && cut <= 0.5; }
    qreal shortBy() const { return std::max<qreal>({0, needed - room, cut > 0.5 ? cut : 0}); }
    // The least room left on any side; below zero, the shortfall.
    qreal spare() const
    {
        qreal least = room - needed;
        if (shown->height > 0)
            least = std::min({least, inkTop, shown->height - inkBottom});
        return least;
    }
    QString height() const
    {
        if (shown->height <= 0)
            return QStringLiteral("its own");
        return QStringLiteral("%1: %2 to %3").arg(shown->height).arg(inkTop, 0, 'f', 1).arg(inkBottom, 0, 'f', 1);
    }
};

Measured measure(const Shown& shown, const QString& family)
{
    qreal room = shown.room;
    if (shown.indented)
        room -= std::floor(advance(family, QStringLiteral("x"), shown.pixelSize, shown.bold) / 2);
    Measured m{&shown,
               shown.wrappedWidth ? *shown.wrappedWidth : advance(family, shown.text, shown.pixelSize, shown.bold),
               room};
    if (shown.height > 0) {
        // The line stands where the toolkit puts it (its ascent and descent
        // aligned in the box, the baseline on a whole pixel); the letters'
        // own ink then decides whether they are cut at the top or the bottom.
        const QFontMetricsF metrics(faceFont(family, shown.pixelSize, shown.bold));
        qreal top = 0;
        if (shown.vertical & Qt::AlignBottom)
            top = shown.height - metrics.height();
        else if (shown.vertical & Qt::AlignVCenter)
            top = (shown.height - metrics.height()) / 2;
        const qreal baseline = std::round(top + metrics.ascent());
        const QRectF ink = metrics.tightBoundingRect(shown.text);
        m.inkTop = baseline + ink.top();
        m.inkBottom = baseline + ink.bottom();
        m.cut = std::max<qreal>({0, -m.inkTop, m.inkBottom - shown.height});
    }
    return m;
}

Shown textOf(const QString& window, const QWidget* control, const QString& text, const QFont& font, qreal room,
             qreal height = 0, Qt::Alignment vertical = Qt::AlignVCenter)
{
    return Shown{window,      control->objectName(),
                 text,        font.pixelSize(),
                 font.bold(), room,
                 height,      vertical & Qt::AlignVertical_Mask,
                 false,       std::nullopt};
}

// Every control that shows a text in one window, with the room it has for it.
void collect(const QString& window, QWidget* top, std::vector<Shown>& out)
{
    QStyle* style = top->style();
    for (QWidget* control : top->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            qreal room = label->contentsRect().width();
            bool indented = false;
            if (auto* group = qobject_cast<QGroupBox*>(label->parentWidget()); group && top->objectName() == "About") {
                // About's labels size themselves to their text: their room is
                // what the group box leaves right of them inside its frame.
                room = group->width() - 4 - label->x();
            } else if (label->frameWidth() > 0) {
                room -= 2;  // a pixel clear of the frame on each side, as the quiz keeps it
                indented = label->indent() < 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight));
            }
            const qreal height = top->objectName() == "About" ? 0 : label->contentsRect().height();
            Shown shown = textOf(window, label, label->text(), label->font(), room, height, label->alignment());
            shown.indented = indented;
            out.push_back(shown);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->text().isEmpty())
                continue;
            const QRect area = test::buttonTextArea(button);
            out.push_back(
                textOf(window, button, test::shownText(button->text()), button->font(), area.width(), area.height()));
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            if (!group->title().isEmpty())  // the caption stands 8 px in from either side of the frame
                out.push_back(textOf(window, group, group->title(), group->font(), group->width() - 16));
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            const QRect area = test::listEntryArea(list);
            for (int i = 0; i < list->count(); ++i) {
                Shown shown = textOf(window, list, list->itemText(i), list->font(), area.width(), area.height());
                shown.control += QStringLiteral(" entry %1").arg(i + 1);
                out.push_back(shown);
            }
        } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
            // A cell draws its text inside a focus margin, elided to the cell
            // less its grid line, and the grid's viewport clips it on the right.
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
            const int grid_line = grid->showGrid() ? 1 : 0;
            const int visible = grid->viewport()->width();
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* item = grid->item(row, column);
                    if (!item || item->text().isEmpty())
                        continue;
                    const int left = grid->columnViewportPosition(column);
                    const int room =
                        std::min(grid->columnWidth(column) - grid_line - 2 * margin, visible - left - margin);
                    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
                    Shown shown = textOf(window, grid, item->text(), font, room, grid->rowHeight(row) - grid_line);
                    shown.control += QStringLiteral(" row %1 column %2").arg(row).arg(column);
                    out.push_back(shown);
                }
        }
    }
}

// The question box of an incomplete exercise, as the quiz asks it, in one face.
struct Question {
    QString text;
    int width = 0;  // of its text, as the box laid it out
    int lines = 0;
    QString lastLine;
};

Question ask(const QString& text, const QFont& font, std::vector<Shown>* out, const QString& window)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No);
    box.setFont(font);
    box.show();
    QApplication::processEvents();
    Question question{text, 0, 0, {}};
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        question.width = label->contentsRect().width();
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal widest = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(question.width);
            widest = std::max(widest, line.naturalTextWidth());
            question.lastLine = text.mid(line.textStart(), line.textLength()).trimmed();
            ++question.lines;
        }
        layout.endLayout();
        if (out) {
            // A wrapped text fits unless a single word is wider than the box.
            Shown shown = textOf(window, label, text, label->font(), question.width);
            shown.wrappedWidth = widest;
            out->push_back(shown);
        }
    }
    if (out)
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            const qreal room = test::buttonTextArea(button).width();
            out->push_back(textOf(window, button, test::shownText(button->text()), button->font(), room));
        }
    box.hide();
    return question;
}

struct Face {
    const Candidate* candidate;
    QString family;                    // as registered from its files
    QString files;                     // where they were found
    std::vector<Shown> questionTexts;  // the question box, laid out in this face
    std::vector<Question> questions;
};

std::optional<QString> findFile(const QStringList& dirs, const char* name)
{
    for (const QString& dir : dirs) {
        QDirIterator it(dir, {QString::fromLatin1(name)}, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext())
            return it.next();
    }
    return std::nullopt;
}

// Registers a candidate from its own files, so what is measured is that file
// and not some other copy the system has; null when it is not installed.
std::optional<Face> load(const Candidate& candidate, const QStringList& dirs)
{
    const auto regular = findFile(dirs, candidate.regularFile);
    const auto bold = findFile(dirs, candidate.boldFile);
    if (!regular || !bold)
        return std::nullopt;
    Face face{&candidate, QString::fromLatin1(candidate.family), *regular + QStringLiteral(", ") + *bold, {}, {}};
    for (const QString& file : {*regular, *bold}) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (!QFontDatabase::applicationFontFamilies(id).contains(face.family)) {
            std::fprintf(stderr, "face-fit: %s does not hold the family %s\n", qPrintable(file), candidate.family);
            return std::nullopt;
        }
    }
    for (bool boldWeight : {false, true}) {
        const QRawFont raw = QRawFont::fromFont(faceFont(face.family, 13, boldWeight));
        if (raw.familyName() != face.family) {
            std::fprintf(stderr, "face-fit: asked for %s, got %s\n", candidate.family, qPrintable(raw.familyName()));
            return std::nullopt;
        }
    }
    return face;
}

QString windowName(int exercise) { return QStringLiteral("exercise %1").arg(exercise); }

std::vector<QString> distinctQuestions()
{
    std::vector<QString> texts;
    for (int n = 1; n <= ExerciseCount; ++n) {
        const std::string_view q = catalogueEntry(n).question;
        const QString text = QString::fromUtf8(q.data(), qsizetype(q.size()));
        if (!text.isEmpty() && std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(text);
    }
    return texts;
}

// Every window of the quiz, as a pupil can meet it, with its longest content.
std::vector<Shown> collectWindows(std::vector<QString>& windowOrder)
{
    std::vector<Shown> shown;
    MainMenu menu;
    menu.show();
    QApplication::processEvents();
    windowOrder.push_back(QStringLiteral("main menu"));
    collect(windowOrder.back(), &menu, shown);

    for (int n = 1; n <= ExerciseCount; ++n) {
        std::unique_ptr<ExerciseWindow> window(createExerciseWindow(n, menu.run()));
        if (!window)
            continue;
        window->show();
        QApplication::processEvents();
        windowOrder.push_back(windowName(n));
        collect(windowOrder.back(), window.get(), shown);
    }

    ReportWindow report;
    report.setCounts(LongestCount, LongestCount);
    report.show();
    QApplication::processEvents();
    windowOrder.push_back(QStringLiteral("report"));
    collect(windowOrder.back(), &report, shown);

    Results results = test::quizResults();
    for (int n = 1; n <= ExerciseCount; ++n)
        results.recordFirst(n, ResultFigures{LongestCount, LongestCount, 24 * 3600 - 1});
    ResultsWindow table(results);
    table.show();
    QApplication::processEvents();
    windowOrder.push_back(QStringLiteral("results"));
    collect(windowOrder.back(), &table, shown);

    AboutWindow about;
    about.show();
    QApplication::processEvents();
    windowOrder.push_back(QStringLiteral("About"));
    collect(windowOrder.back(), &about, shown);
    about.hide();

    windowOrder.push_back(QStringLiteral("question box"));
    return shown;
}

QString cell(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('|'), QStringLiteral("\\|"));
    return escaped;
}

QString px(qreal value) { return QString::number(value, 'f', 1); }

struct Tally {
    int fit = 0;
    int total = 0;
    qreal worst = 0;
    const Measured* worstText = nullptr;
    void add(const Measured& m)
    {
        ++total;
        if (m.fits())
            ++fit;
        else if (m.shortBy() > worst) {
            worst = m.shortBy();
            worstText = &m;
        }
    }
};

struct FaceResult {
    const Face* face;
    std::vector<Measured> measured;
    Tally all;
    std::map<QString, Tally> byWindow;
};

void print(const QString& text) { std::fputs(text.toUtf8().constData(), stdout); }

int report(const std::vector<Face>& faces, const std::vector<const Candidate*>& missing,
           const std::vector<Shown>& windows, const std::vector<QString>& windowOrder)
{
    std::vector<FaceResult> results;
    results.reserve(faces.size());
    for (const Face& face : faces) {
        FaceResult result{&face, {}, {}, {}};
        for (const Shown& s : windows)
            result.measured.push_back(measure(s, face.family));
        for (const Shown& s : face.questionTexts)
            result.measured.push_back(measure(s, face.family));
        for (const Measured& m : result.measured) {
            result.all.add(m);
            result.byWindow[m.shown->window].add(m);
        }
        results.push_back(std::move(result));
    }
    if (results.empty()) {
        std::fputs("face-fit: no candidate face is installed\n", stderr);
        return 1;
    }
    // The most texts whole; among equals, the smaller worst shortfall.
    const FaceResult& best = *std::max_element(results.begin(), results.end(), [](const auto& a, const auto& b) {
        return a.all.fit != b.all.fit ? a.all.fit < b.all.fit : a.all.worst > b.all.worst;
    });

    const QString used = faceFamily();
    const auto usedResult =
        std::find_if(results.begin(), results.end(), [&used](const FaceResult& r) { return r.face->family == used; });
    print(
        QStringLiteral(
            "# The face\n\n"
            "The quiz draws every text in **%1**, compiled into the program from the files of Debian's `%2` "
            "(`widgets/CMakeLists.txt` finds them, `widgets/Face.cpp` registers them at start-up), so every machine draws the "
            "same widths whatever fonts its desktop has; it is fitted to the pixel grid in height only, so a desktop "
            "set to full hinting does not round those widths either (`tests/ui/FaceTest.cpp` checks both). Its layouts were made for a narrow 11-pixel face at 96 dpi and "
            "give every text a fixed box; this file measures which face lets the most of those texts show whole, "
            "unnarrowed.\n\n"
            "It is printed by `bench/FaceFit.cpp`; regenerate it, and the sample below, with\n\n"
            "    scripts/install-deps.sh --with-face-candidates\n"
            "    cmake --build --preset default --target sonorix_face_fit\n"
            "    build/bench/sonorix_face_fit > docs/fonts.md\n"
            "    build/bench/sonorix_face_fit --sample docs/fonts-sample.png\n\n"
            "## How it is measured\n\n"
            "The program opens every window of the real quiz offscreen: the main menu, each exercise, the report with "
            "the widest counts an exercise gives (%3), the results with \"%4\" in every row, About, and the question "
            "box of every exercise that asks one. It walks every control that shows a text (labels and plates, "
            "buttons, check boxes, radio buttons, group box captions, every entry of every list, every results cell) "
            "and measures each text in each candidate face, loaded from the candidate's own files, at that control's "
            "pixel size and weight and at normal width (whatever the control narrowed its own font to), against the "
            "room the control gives it:\n\n"
            "- a label or plate: its contents rectangle, less a pixel clear of its frame on each side when it has one; "
            "About's self-sizing labels: what the group box leaves right of them;\n"
            "- a button, check box or radio button: the style's contents rectangle (Fusion), beside the box or circle;\n"
            "- a list entry: the closed list's text field, a pixel in on each side;\n"
            "- a results cell: the cell less its grid line and the focus margins, and no further right than the "
            "grid's visible area;\n"
            "- a group box caption: its width less 8 px on each side;\n"
            "- the question box's text: it wraps, so only its widest line counts.\n\n"
            "Each box's height counts too: the line stands where the toolkit puts it (its ascent and descent aligned "
            "as the control aligns its text, the baseline on a whole pixel), and the letters' own ink, not the line, "
            "must stay inside, to half a pixel. A text fits when its advance is no wider than the room and its ink is "
            "inside the height; \"short by\" is how many pixels it lacks on the worse side. The "
            "widths do not depend on the desktop's scale: with `QT_SCALE_FACTOR` at 1.25, 1.5 or 2 and `--texts "
            "FAMILY`, which lists every text with its room, width and ink, every text in a box of its own measures the "
            "same, and only the question box, which sizes itself to the screen, changes.\n\n")
            .arg(used, usedResult != results.end() ? QString::fromLatin1(usedResult->face->candidate->package)
                                                   : QStringLiteral("?"))
            .arg(LongestCount)
            .arg(QString::fromUtf8(LongestResult)));

    const QString lowercase = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    // Every character the quiz shows, and the whole alphabet besides.
    QString characters = lowercase + lowercase.toUpper();
    for (const Shown& s : windows)
        characters += s.text;
    const auto missingGlyphs = [&characters](const QString& family) {
        std::set<char32_t> missing;
        for (bool bold : {false, true}) {
            const QRawFont raw = QRawFont::fromFont(faceFont(family, 13, bold));
            for (char32_t c : characters.toUcs4())
                if (c > U' ' && !raw.supportsCharacter(c))
                    missing.insert(c);
        }
        return missing.size();
    };
    print(QStringLiteral("## Every text, per face\n\n"
                         "| face | Debian package | texts that fit | worst shortfall | at | characters missing | "
                         "x-height at 11 px | mean small letter at 11 px | note |\n"
                         "|---|---|---|---|---|---|---|---|---|\n"));
    for (const FaceResult& r : results) {
        const QFontMetricsF metrics(faceFont(r.face->family, 11, false));
        const QString at =
            r.all.worstText ? r.all.worstText->shown->window + QStringLiteral(", ") + cell(r.all.worstText->shown->text)
                            : QStringLiteral("—");
        print(QStringLiteral("| %1 | %2 | %3 / %4 | %5 px | %6 | %7 | %8 px | %9 px | %10 |\n")
                  .arg(r.face == best.face ? QStringLiteral("**%1**").arg(r.face->family) : r.face->family,
                       QString::fromLatin1(r.face->candidate->package))
                  .arg(r.all.fit)
                  .arg(r.all.total)
                  .arg(px(r.all.worst), at)
                  .arg(missingGlyphs(r.face->family))
                  .arg(px(metrics.xHeight()), px(metrics.horizontalAdvance(lowercase) / qreal(lowercase.size())),
                       QString::fromUtf8(r.face->candidate->note)));
    }
    for (const Candidate* c : missing)
        print(QStringLiteral("| %1 | %2 | not installed, not measured | | | | | | |\n")
                  .arg(QString::fromLatin1(c->family), QString::fromLatin1(c->package)));
    print(QStringLiteral("\nThe most texts whole: **%1** (%2 of %3).%4\n\n")
              .arg(best.face->family)
              .arg(best.all.fit)
              .arg(best.all.total)
              .arg(best.face->family == used
                       ? QString()
                       : QStringLiteral(" The quiz draws in %1: its choice is to be made again.").arg(used)));

    print(QStringLiteral(
        "## Reading\n\n"
        "\"Characters missing\" counts the letters of the Russian alphabet and the characters of the quiz's texts "
        "that a face has no glyph for, in either weight. The sample shows every candidate at the sizes and "
        "weights the quiz uses (11 px: the plates of exercises 1 and 3, the question box; 13 px: most texts; 16, "
        "19 and 21 px: headings):\n\n"
        "![The candidate faces at 11 to 21 pixels](fonts-sample.png)\n\n"
        "PT Sans Narrow is ParaType's narrow cut of PT Sans, drawn for Cyrillic, not PT Sans squeezed: at 11 px its "
        "x-height is PT Sans's, its letters are narrower and its stems keep their weight, and at 13 px and above it "
        "reads as plainly as the wide faces. At 11 px it is the tightest of the candidates, yet its letters stay "
        "apart and distinct; the quiz's 11-pixel texts are plate captions and the question. The other way to "
        "make a wide face fit, narrowing it per text, scales each glyph sideways, thins its upright strokes and "
        "gives one window several widths of letter.\n\n"));
    print(
        QStringLiteral("\n## Per window\n\nTexts that fit / texts, and the worst shortfall in pixels.\n\n| window |"));
    for (const FaceResult& r : results)
        print(QStringLiteral(" %1 |").arg(r.face->family));
    print(QStringLiteral("\n|---|"));
    for (std::size_t i = 0; i < results.size(); ++i)
        print(QStringLiteral("---|"));
    print(QStringLiteral("\n"));
    for (const QString& window : windowOrder) {
        print(QStringLiteral("| %1 |").arg(window));
        for (const FaceResult& r : results) {
            const auto found = r.byWindow.find(window);
            if (found == r.byWindow.end()) {
                print(QStringLiteral(" — |"));
                continue;
            }
            const Tally& t = found->second;
            print(t.fit == t.total ? QStringLiteral(" %1 / %2 |").arg(t.fit).arg(t.total)
                                   : QStringLiteral(" %1 / %2 (%3) |").arg(t.fit).arg(t.total).arg(px(t.worst)));
        }
        print(QStringLiteral("\n"));
    }

    const auto printRows = [&best, &windowOrder](const auto& which) {
        int rows = 0;
        for (const QString& window : windowOrder)
            for (const Measured& m : best.measured)
                if (m.shown->window == window && which(m)) {
                    print(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 of %7 | %8 | %9 |\n")
                              .arg(window, m.shown->control, cell(m.shown->text))
                              .arg(m.shown->pixelSize)
                              .arg(m.shown->bold ? QStringLiteral("bold") : QString(), px(m.needed), px(m.room),
                                   m.height(), px(m.spare())));
                    ++rows;
                }
        return rows;
    };
    const QString header = QStringLiteral(
        "| window | control | text | px | bold | width: needed of room | height: box, ink from and to | spare |\n"
        "|---|---|---|---|---|---|---|---|\n");
    print(QStringLiteral("\n## What does not fit in %1\n\n"
                         "Each text that %1 cannot show whole in its box as the windows are laid out now: the "
                         "boxes to make fit their texts. The height column gives the box's height and where the "
                         "letters' ink reaches, from its top; a negative spare is the shortfall.\n\n")
              .arg(best.face->family));
    print(header);
    if (printRows([](const Measured& m) { return !m.fits(); }) == 0)
        print(QStringLiteral("| none | | | | | | | |\n"));
    print(QStringLiteral("\n## Closest to the edge in %1\n\n"
                         "The texts that fit with less than 3 px to spare in width, or whose letters touch the top "
                         "or the bottom of their box: the first to go if a box shrinks or a text grows.\n\n")
              .arg(best.face->family));
    print(header);
    if (printRows([](const Measured& m) {
            const bool narrow = m.room - m.needed < 3;
            const bool touching = m.shown->height > 0 && std::min(m.inkTop, m.shown->height - m.inkBottom) < 0.5;
            return m.fits() && !m.shown->wrappedWidth && (narrow || touching);
        }) == 0)
        print(QStringLiteral("| none | | | | | | | |\n"));

    print(QStringLiteral("\n## The question box\n\n"
                         "It sizes itself to its question (on the offscreen screen of 800 × 600, so its width is the "
                         "toolkit's limit for that screen) and wraps it, so its texts always fit; how the longest "
                         "question wraps, per face, at 11 pixels:\n\n"
                         "| face | text width | lines | last line |\n|---|---|---|---|\n"));
    for (const FaceResult& r : results) {
        const auto longest =
            std::max_element(r.face->questions.begin(), r.face->questions.end(),
                             [](const Question& a, const Question& b) { return a.text.size() < b.text.size(); });
        if (longest != r.face->questions.end())
            print(QStringLiteral("| %1 | %2 px | %3 | %4 |\n")
                      .arg(r.face->family)
                      .arg(longest->width)
                      .arg(longest->lines)
                      .arg(cell(longest->lastLine)));
    }
    return 0;
}

// Every text with its room and its width in one face, tab-separated, to check the walk.
int texts(const Face& face, const std::vector<Shown>& windows)
{
    std::vector<const Shown*> all;
    for (const Shown& s : windows)
        all.push_back(&s);
    for (const Shown& s : face.questionTexts)
        all.push_back(&s);
    for (const Shown* s : all) {
        const Measured m = measure(*s, face.family);
        print(QStringLiteral("%1\t%2\t%3\t%4%5\t%6\t%7\t%8\t%9\n")
                  .arg(s->window, s->control, s->text)
                  .arg(s->pixelSize)
                  .arg(s->bold ? QStringLiteral(" bold") : QString(), px(m.room), px(m.needed), m.height(),
                       m.fits() ? QStringLiteral("fits") : QStringLiteral("short by ") + px(m.shortBy())));
    }
    return 0;
}

// The candidates side by side at the sizes the quiz uses, for the eye.
int sample(const std::vector<Face>& faces, const QString& file)
{
    const QString sample =
        QStringLiteral("ВЕРНУТЬСЯ В МЕНЮ  Увертюра-фантазия «Ромео и Джульетта»  24 из 24 за 23:59:59");
    const int sizes[] = {11, 13, 16, 19, 21};
    const int labelWidth = 170;
    int height = 8;
    for (std::size_t f = 0; f < faces.size(); ++f)
        for (int size : sizes)
            height += size + 8;
    height += int(faces.size()) * 10;
    QImage image(1000, height, QImage::Format_RGB32);
    image.fill(colour(NamedColour::Window));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    int y = 8;
    for (const Face& face : faces) {
        for (int size : sizes) {
            const bool bold = size == 13 || size == 19;
            painter.setFont(faceFont(QStringLiteral("DejaVu Sans"), 11, false));
            painter.drawText(QRect(8, y, labelWidth, size + 4), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("%1 %2%3").arg(face.family).arg(size).arg(bold ? " b" : ""));
            painter.setFont(faceFont(face.family, size, bold));
            painter.drawText(QRect(labelWidth + 8, y, 1000 - labelWidth - 16, size + 4),
                             Qt::AlignLeft | Qt::AlignVCenter, sample);
            y += size + 8;
        }
        y += 10;
    }
    painter.end();
    // Black text on one colour is a blend of the two, pixel by pixel: 256 steps
    // of it keep every pixel and make a small file for docs/.
    const QColor background = colour(NamedColour::Window);
    QImage blended(image.size(), QImage::Format_Indexed8);
    QList<QRgb> steps;
    for (int i = 0; i < 256; ++i)
        steps << qRgb(background.red() * (255 - i) / 255, background.green() * (255 - i) / 255,
                      background.blue() * (255 - i) / 255);
    blended.setColorTable(steps);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int ink = 255 - qGreen(image.pixel(x, y)) * 255 / background.green();
            blended.setPixel(x, y, uint(std::clamp(ink, 0, 255)));
        }
    return blended.save(file, "PNG", 0) ? 0 : 1;
}

}  // namespace
}  // namespace sonorix::bench

int main(int argc, char* argv[])
{
    using namespace sonorix::bench;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says for every window that it cannot size it to its hints; nothing here needs it to.
    static QtMessageHandler toolkitHandler = nullptr;
    toolkitHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("propagateSizeHints")))
                toolkitHandler(type, context, message);
        });
    sonorix::nameApplication();
    QApplication application(argc, argv);
    sonorix::configureApplication(application);

    QStringList dirs;
    QString sampleFile;
    QString textsFamily;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--fonts") && i + 1 < argc)
            dirs << QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--sample") && i + 1 < argc)
            sampleFile = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--texts") && i + 1 < argc)
            textsFamily = QString::fromLocal8Bit(argv[++i]);
        else {
            std::fprintf(stderr, "usage: sonorix_face_fit [--fonts DIR]... [--sample FILE.png | --texts FAMILY]\n");
            return 2;
        }
    }
    if (dirs.isEmpty())
        dirs << QStringLiteral(SONORIX_SYSTEM_FONT_DIR);

    std::vector<Face> faces;
    std::vector<const Candidate*> missing;
    for (const Candidate& candidate : Candidates) {
        if (auto face = load(candidate, dirs))
            faces.push_back(std::move(*face));
        else
            missing.push_back(&candidate);
    }
    if (!sampleFile.isEmpty())
        return sample(faces, sampleFile);

    std::vector<QString> windowOrder;
    const std::vector<Shown> windows = collectWindows(windowOrder);
    const QFont applicationFont = QApplication::font();
    for (Face& face : faces) {
        // The box takes the application's font, as the quiz sets it.
        QApplication::setFont(faceFont(face.family, 11, false));
        for (const QString& text : distinctQuestions())
            face.questions.push_back(
                ask(text, QApplication::font(), &face.questionTexts, QStringLiteral("question box")));
    }
    QApplication::setFont(applicationFont);
    if (!textsFamily.isEmpty()) {
        for (const Face& face : faces)
            if (face.family == textsFamily)
                return texts(face, windows);
        std::fprintf(stderr, "face-fit: %s is not a measured candidate\n", qPrintable(textsFamily));
        return 1;
    }
    return report(faces, missing, windows, windowOrder);
}
