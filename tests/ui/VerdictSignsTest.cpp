// "Показать ошибки" read without its colours: every right answer carries a
// tick (a ring for a box rightly left empty) and every wrong one a cross (a
// dashed line in exercise 2), so a pupil who sees no colour, or sees as a
// deuteranope, protanope or tritanope does, still tells them apart by shape.
// One exercise of each way of answering, answered through real clicks; the
// window's grab passes through each way of seeing before its signs are read.
// CTest runs this at scales 1, 1.5 and 2.

#include "Answers.h"
#include "Driver.h"

#include "exercises/links/Exercise02MastersAndArts.h"
#include "exercises/plates/Exercise05MusicalForms.h"
#include "shell/ReportWindow.h"
#include "widgets/DropDownList.h"
#include "widgets/Mark.h"
#include "widgets/Palette.h"
#include "widgets/SlotKey.h"
#include "widgets/TextLabel.h"
#include "widgets/Verdict.h"
#include "widgets/VerdictSign.h"

#include <QCheckBox>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// ---- Ways of seeing ---------------------------------------------------------

enum class Vision { Colour, Greyscale, Deuteranopia, Protanopia, Tritanopia };

struct Sight {
    const char* name;
    Vision vision;
};
constexpr std::array<Sight, 4> Sights{{
    {"greyscale", Vision::Greyscale},
    {"deuteranopia", Vision::Deuteranopia},
    {"protanopia", Vision::Protanopia},
    {"tritanopia", Vision::Tritanopia},
}};

// Machado, Oliveira and Fernandes (2009), severity 1.0, applied to linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix Deuteranope{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Protanope{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Tritanope{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double linear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int encoded(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return int(std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
}

QRgb seenAs(QRgb pixel, Vision vision)
{
    if (vision == Vision::Greyscale) {
        const int grey = int(std::lround(0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel)));
        return qRgb(grey, grey, grey);
    }
    const Matrix& m = vision == Vision::Deuteranopia ? Deuteranope
                      : vision == Vision::Protanopia ? Protanope
                                                     : Tritanope;
    const std::array<double, 3> in{linear(qRed(pixel)), linear(qGreen(pixel)), linear(qBlue(pixel))};
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = encoded(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}

QImage seenWith(const QImage& shot, Vision vision)
{
    QImage seen = shot.convertToFormat(QImage::Format_RGB32);
    if (vision == Vision::Colour)
        return seen;
    std::unordered_map<QRgb, QRgb> known;  // a window has few colours
    for (int y = 0; y < seen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            auto found = known.find(line[x]);
            if (found == known.end())
                found = known.emplace(line[x], seenAs(line[x], vision)).first;
            line[x] = found->second;
        }
    }
    return seen;
}

// ---- Shapes -----------------------------------------------------------------

// Darker than this on a white badge is the shape's ink, in any way of seeing.
constexpr int InkBelow = 160;

qreal scaleOf(const QImage& image) { return image.devicePixelRatio(); }

// The device pixels of a window rectangle.
QRect pixelsOf(const QImage& image, const QRectF& area)
{
    const qreal s = scaleOf(image);
    return QRectF(area.topLeft() * s, area.size() * s).toAlignedRect() & image.rect();
}

struct Ink {
    std::vector<bool> dark;
    int count() const { return int(std::count(dark.begin(), dark.end(), true)); }
};

Ink inkIn(const QImage& seen, const QRectF& box)
{
    const QRect pixels = pixelsOf(seen, box);
    Ink ink;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ink.dark.push_back(qGray(seen.pixel(x, y)) < InkBelow);
    return ink;
}

// Shared ink over all ink: 1 for the same shape.
double overlap(const Ink& a, const Ink& b)
{
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.dark.size() && i < b.dark.size(); ++i) {
        both += a.dark[i] && b.dark[i];
        either += a.dark[i] || b.dark[i];
    }
    return either == 0 ? 0.0 : double(both) / either;
}

// What a shape alone looks like at that place and scale, on white.
Ink referenceInk(const QImage& like, const QRectF& box, const std::function<void(QPainter&)>& paint)
{
    QImage white(like.size(), QImage::Format_RGB32);
    white.setDevicePixelRatio(like.devicePixelRatio());
    white.fill(Qt::white);
    QPainter painter(&white);
    paint(painter);
    painter.end();
    return inkIn(white, box);
}

enum class Shape { Tick, Cross, Ring, Unclear };

const char* nameOf(Shape shape)
{
    switch (shape) {
    case Shape::Tick: return "a tick";
    case Shape::Cross: return "a cross";
    case Shape::Ring: return "a ring";
    case Shape::Unclear: break;
    }
    return "no clear sign";
}

// The sign of a badge at `place` (window coordinates), told by its shape only.
Shape badgeAt(const QImage& seen, const QRect& place)
{
    const QRectF box = signShapeBox(place);
    const Ink ink = inkIn(seen, box);
    const double tick =
        overlap(ink, referenceInk(seen, box, [&](QPainter& p) { paintVerdictSign(p, place, VerdictSign::Right); }));
    const double cross =
        overlap(ink, referenceInk(seen, box, [&](QPainter& p) { paintVerdictSign(p, place, VerdictSign::Wrong); }));
    const double ring = overlap(
        ink, referenceInk(seen, box, [&](QPainter& p) { paintVerdictSign(p, place, VerdictSign::RightUnticked); }));
    if (tick >= 0.6 && cross < 0.35 && ring < 0.35)
        return Shape::Tick;
    if (cross >= 0.6 && tick < 0.35 && ring < 0.35)
        return Shape::Cross;
    if (ring >= 0.6 && tick < 0.35 && cross < 0.35)
        return Shape::Ring;
    return Shape::Unclear;
}

// A right-answer mark: the cross drawn into an empty box, or the box's own tick.
Shape markAt(const QImage& seen, const QRectF& crossBox)
{
    const Ink ink = inkIn(seen, crossBox);
    const double cross = overlap(
        ink, referenceInk(seen, crossBox, [&](QPainter& p) { paintSignShape(p, crossBox, VerdictSign::Wrong); }));
    if (cross >= 0.6)
        return Shape::Cross;
    if (cross < 0.35 && ink.count() * 10 >= int(ink.dark.size()))
        return Shape::Tick;
    return Shape::Unclear;
}

// Whether a badge's white is anywhere in `place`: no answer's colour or text is white.
bool whiteIn(const QImage& shot, const QRect& place)
{
    const QRect pixels = pixelsOf(shot, place);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235)
                return true;
        }
    return false;
}

QColor colourAt(const QImage& shot, QPointF at)
{
    const qreal s = scaleOf(shot);
    return shot.pixelColor(QPointF(at * s).toPoint());
}

// ---- The answers on screen --------------------------------------------------

// One coloured answer: where its sign is, and what its colour and its spoken word say.
struct Answer {
    QString name;
    QRect place;  // the badge, in window coordinates
    bool right;   // by its spoken verdict
    QColor colour;
    bool leftEmpty = false;  // a box not ticked, whose sign of right is a ring
};

QRect inWindow(QWidget* window, QWidget* control, const QRect& local)
{
    return local.translated(control->mapTo(window, QPoint(0, 0)));
}

// Whether a control says it is right; a control missing or saying no verdict fails the test.
bool saysRight(const QWidget* control, const char* name)
{
    if (!control)
        return false;
    const QString said = control->accessibleDescription();
    if (said != QString::fromUtf8(RightVerdict) && said != QString::fromUtf8(WrongVerdict))
        fail(QStringLiteral("%1 says %2, not a verdict").arg(QLatin1String(name), said));
    return said == QString::fromUtf8(RightVerdict);
}

// The answers of one kind: plates, lists or boxes, by the names of their controls.
template <class Control>
QList<Control*> answerControls(QWidget* window, const char* prefix)
{
    QList<Control*> found;
    for (Control* control : window->findChildren<Control*>())
        if (control->objectName().startsWith(QLatin1String(prefix)))
            found.append(control);
    return found;
}

// Each marked answer's badge and verdict; its colour is read where the gap left of the badge shows it.
template <class Control>
std::vector<Answer> answers(QWidget* window, const QImage& shot, const char* prefix,
                            const std::function<QRect(Control*)>& placeOf,
                            const std::function<bool(Control*)>& leftEmpty = {})
{
    std::vector<Answer> found;
    for (Control* control : answerControls<Control>(window, prefix)) {
        if (control->accessibleDescription().isEmpty())
            continue;
        const QRect place = inWindow(window, control, placeOf(control));
        const QString name = control->objectName();
        found.push_back({name, place, saysRight(control, qPrintable(name)),
                         colourAt(shot, QPointF(place.left() - 1.5, place.center().y() + 0.5)),
                         leftEmpty && leftEmpty(control)});
    }
    return found;
}

std::vector<Answer> plates(QWidget* window, const QImage& shot)
{
    return answers<TextLabel>(window, shot, "Plate", [](TextLabel* plate) { return plate->signPlace(); });
}

std::vector<Answer> lists(QWidget* window, const QImage& shot)
{
    return answers<DropDownList>(window, shot, "List", [](DropDownList* list) { return list->signPlace(); });
}

std::vector<Answer> boxes(QWidget* window, const QImage& shot)
{
    return answers<QCheckBox>(
        window, shot, "Box", [](QCheckBox* box) { return signPlaceAtRight(box->rect()); },
        [](QCheckBox* box) { return !box->isChecked(); });
}

// Every answer's colour and sign agree with its verdict, and its sign still reads in every way of seeing.
void checkSigns(const QImage& shot, const std::vector<Answer>& found, std::size_t expected)
{
    QCOMPARE(found.size(), expected);
    QVERIFY2(std::any_of(found.begin(), found.end(), [](const Answer& a) { return a.right; }), "no right answer");
    QVERIFY2(std::any_of(found.begin(), found.end(), [](const Answer& a) { return !a.right; }), "no wrong answer");
    for (const Answer& a : found)
        QVERIFY2(a.colour == colour(a.right ? NamedColour::Lime : NamedColour::Red), qPrintable(a.name));
    for (const Sight& sight : Sights) {
        const QImage seen = seenWith(shot, sight.vision);
        for (const Answer& a : found) {
            const Shape shape = badgeAt(seen, a.place);
            const Shape expectedShape = !a.right ? Shape::Cross : a.leftEmpty ? Shape::Ring : Shape::Tick;
            QVERIFY2(shape == expectedShape,
                     qPrintable(QStringLiteral("%1 in %2: %3, not %4")
                                    .arg(a.name, QString::fromLatin1(sight.name), QString::fromLatin1(nameOf(shape)),
                                         QString::fromLatin1(nameOf(expectedShape)))));
        }
    }
}

// The columns between an answer's text and its badge show only the answer's colour: no text runs under the sign.
void checkTextClear(const QImage& shot, const std::vector<Answer>& found)
{
    const qreal s = scaleOf(shot);
    for (const Answer& a : found) {
        const int left = int(std::ceil((a.place.left() - SignGap) * s));
        const int right = int(std::floor(a.place.left() * s)) - 1;  // the last pixel wholly left of the badge
        const int top = int(std::ceil(a.place.top() * s));
        const int bottom = int(std::floor((a.place.bottom() + 1) * s)) - 1;
        QVERIFY2(right - left >= 1, qPrintable(a.name));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                QVERIFY2(shot.pixelColor(x, y) == a.colour,
                         qPrintable(QStringLiteral("%1: text beside its sign at %2, %3").arg(a.name).arg(x).arg(y)));
    }
}

void checkNoBadge(const QImage& shot, const std::vector<QRect>& places)
{
    for (const QRect& place : places)
        QVERIFY2(!whiteIn(shot, place),
                 qPrintable(QStringLiteral("a sign left at %1, %2").arg(place.x()).arg(place.y())));
}

// Where every plate, list and box would show its sign.
std::vector<QRect> badgePlaces(QWidget* window)
{
    std::vector<QRect> places;
    for (TextLabel* plate : answerControls<TextLabel>(window, "Plate"))
        places.push_back(inWindow(window, plate, plate->signPlace()));
    for (DropDownList* list : answerControls<DropDownList>(window, "List"))
        places.push_back(inWindow(window, list, list->signPlace()));
    for (QCheckBox* box : answerControls<QCheckBox>(window, "Box"))
        places.push_back(inWindow(window, box, signPlaceAtRight(box->rect())));
    return places;
}

// ---- Exercise 2's lines -----------------------------------------------------

double yAt(const Line& line, double x)
{
    return line.startY + double(line.endY - line.startY) * (x - line.startX) / (line.endX - line.startX);
}

// The share of a line's middle stretch that is dark: all of a solid line,
// about three fifths of a dashed one. Other lines only cross it there, and
// lines into one kind are still apart.
double inkedAlong(const QImage& seen, const Line& line)
{
    const qreal s = scaleOf(seen);
    int inked = 0, samples = 0;
    for (int x = 240; x <= 430; ++x, ++samples)
        inked += qGray(seen.pixel(QPointF(x * s, yAt(line, x) * s).toPoint())) < 170;
    return double(inked) / samples;
}

struct Link {
    int master;
    Line line;
    bool right;  // by the master's spoken verdict
};

// The lines of an attempt made with answerWithOneWrong: the first master on a wrong kind.
std::vector<Link> links(QWidget* window)
{
    std::vector<Link> found;
    for (std::size_t row = 0; row < masters_and_arts::Masters.size(); ++row) {
        const MasterSpec& master = masters_and_arts::Masters[row];
        const int kind = row == 0 ? master.rightKind % KindCount + 1 : master.rightKind;
        const QByteArray name = "Master" + QByteArray::number(master.number);
        found.push_back({master.number, masters_and_arts::Lines[row][std::size_t(kind - 1)],
                         saysRight(control(window, name.constData()), name.constData())});
    }
    return found;
}

std::vector<Line> rightLines()
{
    std::vector<Line> lines;
    for (std::size_t row = 0; row < masters_and_arts::Masters.size(); ++row)
        lines.push_back(masters_and_arts::Lines[row][std::size_t(masters_and_arts::Masters[row].rightKind - 1)]);
    return lines;
}

// What each answer's sign says, by the name of its control (or "Master<n>" for a line).
std::map<QString, Shape> signsShown(QWidget* window, const std::vector<Line>& lines = {})
{
    const QImage shot = window->grab().toImage();
    const QImage seen = seenWith(shot, Vision::Greyscale);
    std::map<QString, Shape> shown;
    for (const std::vector<Answer>& kind : {plates(window, shot), lists(window, shot), boxes(window, shot)})
        for (const Answer& a : kind)
            shown[a.name] = badgeAt(seen, a.place);
    for (Mark* mark : answerControls<Mark>(window, "Mark"))
        if (mark->isVisible())
            shown[mark->objectName()] = markAt(seen, mark->crossBox().translated(mark->mapTo(window, QPoint(0, 0))));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const double inked = inkedAlong(seen, lines[row]);
        shown[QStringLiteral("Master%1").arg(masters_and_arts::Masters[row].number)] = inked >= 0.93  ? Shape::Tick
                                                                                       : inked <= 0.8 ? Shape::Cross
                                                                                                      : Shape::Unclear;
    }
    return shown;
}

// ---- Driving ----------------------------------------------------------------

struct Reviewed {
    ExerciseWindow* window;
    ReportWindow* report;
};

// No report, failing the test, where the attempt was not accepted: the caller checks it.
Reviewed reviewed(Quiz& quiz, int exercise, const std::function<void(QWidget*)>& answer)
{
    ExerciseWindow* window = quiz.start(exercise);
    if (!window) {
        fail(QStringLiteral("exercise %1 was not shown").arg(exercise));
        return {nullptr, nullptr};
    }
    answer(window);
    ReportWindow* report = quiz.accept(window);
    if (!report) {
        fail(QStringLiteral("exercise %1 was not accepted").arg(exercise));
        return {window, nullptr};
    }
    clickControl(report, "ShowErrorsButton");
    return {window, report};
}

Reviewed reviewedWithOneWrong(Quiz& quiz, int exercise)
{
    return reviewed(quiz, exercise, [exercise](QWidget* window) { answerWithOneWrong(window, exercise); });
}

QImage shotOf(QWidget* window) { return window->grab().toImage(); }

// Exercise 5 with its first plate carried through all five slots and left on
// the last, the sonata's; the sonata's plate on the first slot, wrong too; the
// other three right.
void carryTheFirstPlate(QWidget* window)
{
    const std::span<const char* const> plates = musical_forms::PlateControls;
    clickControl(window, plates[0]);
    for (int slot = 1; slot <= 5; ++slot)
        clickAt(window, {300, 85 * slot + 2});
    const int onto[] = {0, 3, 2, 1};  // plates 2 to 5
    for (std::size_t p = 1; p < plates.size(); ++p) {
        clickControl(window, plates[p]);
        clickAt(window, {300, 85 * (onto[p - 1] + 1) + 2});
    }
}

}  // namespace

class VerdictSignsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void aTickACrossAndARingDifferInShape()
    {
        // The reading below is only as good as the shapes are apart.
        QImage blank(64, 64, QImage::Format_RGB32);
        const QRect place(10, 10, SignSide, SignSide);
        const QRectF box = signShapeBox(place);
        const Ink tick = referenceInk(blank, box, [&](QPainter& p) { paintVerdictSign(p, place, VerdictSign::Right); });
        const Ink cross =
            referenceInk(blank, box, [&](QPainter& p) { paintVerdictSign(p, place, VerdictSign::Wrong); });
        const Ink ring =
            referenceInk(blank, box, [&](QPainter& p) { paintVerdictSign(p, place, VerdictSign::RightUnticked); });
        QVERIFY(tick.count() > 10 && cross.count() > 10 && ring.count() > 10);
        QVERIFY2(overlap(tick, cross) < 0.35, qPrintable(QString::number(overlap(tick, cross))));
        QVERIFY2(overlap(ring, tick) < 0.35, qPrintable(QString::number(overlap(ring, tick))));
        QVERIFY2(overlap(ring, cross) < 0.35, qPrintable(QString::number(overlap(ring, cross))));
    }

    void platesReadByShape()
    {
        Quiz quiz;
        const Reviewed plates5 = reviewed(quiz, 5, carryTheFirstPlate);
        QVERIFY(plates5.report);
        const QImage shot = shotOf(plates5.window);
        checkSigns(shot, plates(plates5.window, shot), 5);

        const Reviewed plates8 = reviewedWithOneWrong(quiz, 8);

        QVERIFY(plates8.report);
        const QImage shot8 = shotOf(plates8.window);
        checkSigns(shot8, plates(plates8.window, shot8), 8);
    }

    void marksReadByShape()
    {
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, 3);
        QVERIFY(r.report);
        const QImage shot = shotOf(r.window);
        const QList<Mark*> marks = r.window->findChildren<Mark*>();
        QCOMPARE(marks.size(), 12);
        int crossed = 0;
        for (const Sight& sight : Sights) {
            const QImage seen = seenWith(shot, sight.vision);
            crossed = 0;
            for (Mark* mark : marks) {
                const bool right = saysRight(mark, qPrintable(mark->objectName()));
                QCOMPARE(right, mark->isChecked());
                const QRectF box = mark->crossBox().translated(mark->mapTo(r.window, QPoint(0, 0)));
                const Shape shape = markAt(seen, box);
                QVERIFY2(shape == (right ? Shape::Tick : Shape::Cross),
                         qPrintable(mark->objectName() + QStringLiteral(" in ") + QString::fromLatin1(sight.name) +
                                    QStringLiteral(": ") + QString::fromLatin1(nameOf(shape))));
                crossed += !right;
            }
        }
        QCOMPARE(crossed, 2);  // the two slots of the swapped plates

        // A mark shows a verdict: a pupil's click on a crossed one or a ticked one changes neither.
        Mark* crossedMark = *std::find_if(marks.begin(), marks.end(), [](Mark* m) { return !m->isChecked(); });
        Mark* tickedMark = *std::find_if(marks.begin(), marks.end(), [](Mark* m) { return m->isChecked(); });
        for (Mark* mark : {crossedMark, tickedMark}) {
            const bool ticked = mark->isChecked();
            const QRectF box = mark->crossBox().translated(mark->mapTo(r.window, QPoint(0, 0)));
            clickControl(r.window, qPrintable(mark->objectName()));
            QCOMPARE(mark->isChecked(), ticked);
            QCOMPARE(markAt(seenWith(shotOf(r.window), Vision::Greyscale), box), ticked ? Shape::Tick : Shape::Cross);
            QCOMPARE(saysRight(mark, qPrintable(mark->objectName())), ticked);
        }
    }

    // The marks of exercises 1 and 3 look as every other marked answer: lime
    // or red, with the tick or cross on its badge, the whole badge inside the
    // mark with a rim of the colour round it, and nothing else over the mark.
    void marksShowTheirWholeSignInTheVerdictsColour_data() { addExerciseRows("exercise", {1, 3}); }

    void marksShowTheirWholeSignInTheVerdictsColour()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, exercise);
        QVERIFY(r.report);
        const QImage shot = shotOf(r.window);
        const QImage seen = seenWith(shot, Vision::Greyscale);
        const QList<Mark*> marks = r.window->findChildren<Mark*>();
        QVERIFY(!marks.isEmpty());
        int crossed = 0;
        for (Mark* mark : marks) {
            const QString name = mark->objectName();
            QVERIFY2(mark->isVisible(), qPrintable(name));
            const QRect place = mark->geometry();
            QVERIFY2(r.window->rect().contains(place), qPrintable(name));
            // (A slot's keyboard target spans its outline and draws nothing but its focus ring.)
            for (QWidget* other : r.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != mark && other->isVisible() && !qobject_cast<SlotKey*>(other))
                    QVERIFY2(!other->geometry().intersects(place),
                             qPrintable(name + QStringLiteral(" under ") + other->objectName()));
            const QRect badge = mark->signPlace().translated(place.topLeft());
            QVERIFY2(place.adjusted(1, 1, -1, -1).contains(badge), qPrintable(name));
            const bool right = mark->isChecked();
            QCOMPARE(mark->sign(), right ? VerdictSign::Right : VerdictSign::Wrong);
            // The colour on every side between the badge and the mark's frame.
            const QColor verdict = colour(right ? NamedColour::Lime : NamedColour::Red);
            // Two pixels in from the mark's edge: past its frame, short of the badge.
            const QPointF middle = QRectF(badge).center();
            const qreal s = scaleOf(shot);
            for (const QPointF at : {QPointF(place.left() + 2, middle.y()), QPointF(place.right() - 1, middle.y()),
                                     QPointF(middle.x(), place.top() + 2), QPointF(middle.x(), place.bottom() - 1)}) {
                const QColor rim = shot.pixelColor(int(std::floor(at.x() * s)), int(std::floor(at.y() * s)));
                QVERIFY2(rim == verdict, qPrintable(name + QStringLiteral(": ") + rim.name()));
            }
            QVERIFY2(whiteIn(shot, badge), qPrintable(name));
            const QRectF box = mark->crossBox().translated(place.topLeft());
            QCOMPARE(markAt(seen, box), right ? Shape::Tick : Shape::Cross);
            crossed += !right;
        }
        QVERIFY(crossed > 0);
    }

    void wrongLinesAreDashedRightOnesSolid()
    {
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, 2);
        QVERIFY(r.report);
        const QImage shot = shotOf(r.window);
        const std::vector<Link> found = links(r.window);
        QCOMPARE(std::count_if(found.begin(), found.end(), [](const Link& l) { return !l.right; }), 1);
        const QColor wrong = colour(NamedColour::Red);
        const QColor right = colour(NamedColour::Green);
        for (const Sight& sight : Sights) {
            const QImage seen = seenWith(shot, sight.vision);
            for (const Link& link : found) {
                const double inked = inkedAlong(seen, link.line);
                const QString what = QStringLiteral("master %1 in %2: %3 inked")
                                         .arg(link.master)
                                         .arg(QString::fromLatin1(sight.name))
                                         .arg(inked);
                if (link.right)
                    QVERIFY2(inked >= 0.93, qPrintable(what));
                else
                    QVERIFY2(inked >= 0.35 && inked <= 0.8, qPrintable(what));
            }
        }
        // And the colours stay: somewhere on each line its own colour shows.
        for (const Link& link : found) {
            bool seen = false;
            for (int x = 240; x <= 430 && !seen; ++x)
                seen = colourAt(shot, QPointF(x, yAt(link.line, x))) == (link.right ? right : wrong);
            QVERIFY2(seen, qPrintable(QStringLiteral("master %1").arg(link.master)));
        }
    }

    void listsReadByShape()
    {
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, 12);
        QVERIFY(r.report);
        const QImage shot = shotOf(r.window);
        checkSigns(shot, lists(r.window, shot), 24);
    }

    void boxesReadByShape()
    {
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, 7);
        QVERIFY(r.report);
        const QImage shot = shotOf(r.window);
        checkSigns(shot, boxes(r.window, shot), 12);
    }

    void theReportsCountsCarryTheirSigns()
    {
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, 8);
        QVERIFY(r.report);
        const QImage shot = shotOf(r.report);
        const struct {
            const char* sign;
            const char* count;
            Shape shape;
        } counts[] = {{"CorrectSign", "CorrectCount", Shape::Tick}, {"WrongSign", "WrongCount", Shape::Cross}};
        const QRect frame = geometryOf(r.report, "CountsFrame");
        for (const auto& c : counts) {
            const QRect place = geometryOf(r.report, c.sign);
            // Inside the frame's lines, beside its count and clear of every text.
            QVERIFY2(frame.adjusted(2, 2, -2, -2).contains(place), c.sign);
            for (TextLabel* text : r.report->findChildren<TextLabel*>())
                QVERIFY2(!text->geometry().intersects(place), qPrintable(text->objectName()));
            const QRect count = geometryOf(r.report, c.count);
            QVERIFY2(place.left() > count.right() && place.center().y() - count.center().y() <= 1 &&
                         count.center().y() - place.center().y() <= 1,
                     c.sign);
            for (const Sight& sight : Sights)
                QVERIFY2(
                    badgeAt(seenWith(shot, sight.vision), place) == c.shape,
                    qPrintable(QString::fromLatin1(c.sign) + QStringLiteral(" in ") + QString::fromLatin1(sight.name)));
        }
    }

    void noTextRunsUnderASign_data()
    {
        QTest::addColumn<int>("exercise");
        for (int exercise : {4, 5, 6, 7, 8, 9, 10, 11, 12})
            QTest::addRow("exercise %d", exercise) << exercise;
    }

    void noTextRunsUnderASign()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, exercise);
        QVERIFY(r.report);
        const QImage shot = shotOf(r.window);
        std::vector<Answer> found = plates(r.window, shot);
        for (const std::vector<Answer>& more : {lists(r.window, shot), boxes(r.window, shot)})
            found.insert(found.end(), more.begin(), more.end());
        QVERIFY(!found.empty());
        checkTextClear(shot, found);
    }

    void signsComeAndGoWithTheColours_data()
    {
        QTest::addColumn<int>("exercise");
        for (int exercise : {2, 3, 7, 8, 12})
            QTest::addRow("exercise %d", exercise) << exercise;
    }

    void signsComeAndGoWithTheColours()
    {
        QFETCH(int, exercise);
        Quiz quiz;
        const Reviewed r = reviewedWithOneWrong(quiz, exercise);
        QVERIFY(r.report);
        const QImage first = shotOf(r.window);
        std::vector<Line> pupils;
        if (exercise == 2)
            for (const Link& link : links(r.window))
                pupils.push_back(link.line);
        const std::map<QString, Shape> signs = signsShown(r.window, pupils);
        QVERIFY(std::count_if(signs.begin(), signs.end(), [](const auto& s) { return s.second == Shape::Cross; }) > 0);
        QVERIFY(std::count_if(signs.begin(), signs.end(), [](const auto& s) { return s.second == Shape::Unclear; }) ==
                0);

        // A second "Показать ошибки" shows exactly the same.
        clickControl(r.report, "ShowErrorsButton");
        QCOMPARE(shotOf(r.window), first);

        // "Показать ответы" takes every sign away with the colours.
        clickControl(r.report, "ShowAnswersButton");
        const QImage answered = shotOf(r.window);
        const std::vector<QRect> places = badgePlaces(r.window);
        QVERIFY(exercise == 2 || exercise == 3 || !places.empty());
        checkNoBadge(answered, places);
        for (Mark* mark : r.window->findChildren<Mark*>())
            QCOMPARE(mark->sign(), VerdictSign::None);
        if (exercise == 2)
            for (const Line& line : rightLines())
                QVERIFY2(inkedAlong(seenWith(answered, Vision::Greyscale), line) >= 0.93, "a right line not solid");

        // Shown again, the errors bring the pupil's own answers back with the
        // signs they had: the window looks as it did the first time.
        clickControl(r.report, "ShowErrorsButton");
        QCOMPARE(signsShown(r.window, pupils), signs);
        QCOMPARE(shotOf(r.window), first);
    }

    void restartingTakesTheSignsAway()
    {
        Quiz quiz;
        // Exercise 1 restarts in its own window: its marks and their crosses go.
        const Reviewed instruments = reviewedWithOneWrong(quiz, 1);
        QVERIFY(instruments.report);
        const QList<Mark*> marks = instruments.window->findChildren<Mark*>();
        QVERIFY(std::any_of(marks.begin(), marks.end(), [](Mark* m) { return m->sign() == VerdictSign::Wrong; }));
        clickControl(instruments.report, "RestartButton");
        for (Mark* mark : marks) {
            QVERIFY(mark->isHidden());
            QCOMPARE(mark->sign(), VerdictSign::None);
            QVERIFY(mark->accessibleDescription().isEmpty());
        }

        // The others start a fresh window, with nothing marked.
        const Reviewed voices = reviewedWithOneWrong(quiz, 8);
        QVERIFY(voices.report);
        clickControl(voices.report, "RestartButton");
        ExerciseWindow* fresh = quiz.menu->run().testForm(8);
        QVERIFY(fresh != voices.window);
        QVERIFY(QTest::qWaitForWindowExposed(fresh));
        for (TextLabel* plate : answerControls<TextLabel>(fresh, "Plate"))
            QCOMPARE(plate->sign(), VerdictSign::None);
        checkNoBadge(shotOf(fresh), badgePlaces(fresh));
    }
};

QTEST_MAIN(VerdictSignsTest)
#include "VerdictSignsTest.moc"
