// The windows on a high-resolution screen. CTest runs this at the scale
// factors 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR): every window keeps its
// layout, its texts fit their controls, the pictures are drawn at the
// screen's own resolution, and presses hit what is drawn under them.

#include "Driver.h"

#include "exercises/plates/Exercise01Instruments.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace sonorix;
using namespace sonorix::test;

namespace {

const QColor WindowColour(240, 202, 166);

qreal scale(QWidget* window) { return window->devicePixelRatioF(); }

// Whether a one-line text's letters stand inside `room` where the toolkit
// puts the line: its ascent and descent aligned in the room, the baseline on
// a whole pixel. A face's line may reach beyond its letters (room for the
// accents of Й and Ё above the capitals), so the letters' own ink decides.
bool inkInside(const QFontMetricsF& metrics, const QString& text, const QRectF& room, Qt::Alignment alignment)
{
    qreal top = room.top();
    if (alignment & Qt::AlignBottom)
        top = room.bottom() - metrics.height();
    else if (alignment & Qt::AlignVCenter)
        top = room.top() + (room.height() - metrics.height()) / 2;
    const QRectF ink = metrics.tightBoundingRect(text).translated(0, std::round(top + metrics.ascent()));
    // Half a pixel of the ink's soft edge outside does not show.
    return ink.top() >= room.top() - 0.5 && ink.bottom() <= room.bottom() + 0.5;
}

// Texts that do not fit their controls, as "name: text".
QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetricsF metrics(label->font(), label);
        const QRect room = label->contentsRect();
        if (metrics.horizontalAdvance(label->text()) > room.width() ||
            !inkInside(metrics, label->text(), room, label->alignment()))
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        // The room the style leaves for the caption when it draws the button.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement caption = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton*>(button))
            caption = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox*>(button))
            caption = QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(caption, &option, button);
        const QFontMetricsF metrics(button->font(), button);
        if (metrics.horizontalAdvance(button->text()) > room.width() ||
            !inkInside(metrics, button->text(), room, Qt::AlignVCenter))
            clipped << button->objectName() + QStringLiteral(": ") + button->text();
    }
    return clipped;
}

// The share of pixels of `shot` (within `area`) that differ from `expected`
// by more than a little in any channel, at the best alignment within one pixel.
double mismatch(const QImage& shot, QRect area, const QImage& expected)
{
    double best = 1.0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int differing = 0;
            int compared = 0;
            for (int y = 1; y + 1 < expected.height(); ++y)
                for (int x = 1; x + 1 < expected.width(); ++x) {
                    const QPoint at(area.left() + x + dx, area.top() + y + dy);
                    if (!shot.rect().contains(at))
                        continue;
                    const QColor a = shot.pixelColor(at);
                    const QColor b = expected.pixelColor(x, y);
                    ++compared;
                    if (std::abs(a.red() - b.red()) > 24 || std::abs(a.green() - b.green()) > 24 ||
                        std::abs(a.blue() - b.blue()) > 24)
                        ++differing;
                }
            if (compared > 0)
                best = std::min(best, double(differing) / compared);
        }
    return best;
}

// What a picture looks like drawn straight from its SVG at `pixels`, over the window colour.
QImage rendered(const char* resource, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(WindowColour);
    QPainter painter(&image);
    QSvgRenderer(QString::fromLatin1(resource)).render(&painter);
    return image;
}

bool isDark(QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        qInfo("scale factor %s", qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").constData());
    }

    void everyWindowKeepsItsLayoutAndItsTextsFit()
    {
        Quiz quiz;
        MainMenu* menu = quiz.menu.get();
        const qreal s = scale(menu);
        QCOMPARE(s, qgetenv("QT_SCALE_FACTOR").isEmpty() ? 1.0 : qgetenv("QT_SCALE_FACTOR").toDouble());
        const auto checkWindow = [&](QWidget* window, QSize client) {
            QCOMPARE(window->size(), client);
            const QImage shot = window->grab().toImage();
            QCOMPARE(shot.size(), QSize(qRound(client.width() * s), qRound(client.height() * s)));
            const QStringList clipped = clippedTexts(window);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        };
        checkWindow(menu, QSize(572, 408));
        QCOMPARE(geometryOf(menu, "AboutButton"), QRect(419, 355, 120, 42));
        QCOMPARE(geometryOf(menu, "ExerciseChoice"), QRect(35, 66, 503, 278));
        const QRect lastItem = geometryOf(menu, "ExerciseItem12");
        QVERIFY2(QRect(QPoint(), QSize(503, 278)).contains(lastItem), "all twelve exercises stay inside the group");

        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        checkWindow(window, QSize(792, 518));
        for (std::size_t p = 0; p < instruments::Plates.size(); ++p) {
            const Point home = instruments::Plates[p].home;
            QCOMPARE(geometryOf(window, instruments::PlateControls[p]), QRect(home.x, home.y, 110, 18));
        }

        for (std::size_t p = 0; p < instruments::Plates.size(); ++p) {
            clickControl(window, instruments::PlateControls[p]);
            QWidget* slot = control(
                window, QByteArray("Slot" + QByteArray::number(instruments::Plates[p].answerSlot + 1)).constData());
            clickAt(window, slot->geometry().center());
        }
        ReportWindow* report = quiz.accept(window);
        QVERIFY(report);
        checkWindow(report, QSize(292, 243));

        clickControl(menu, "ResultsButton");
        const QList<QWidget*> results = windowsTitled(QStringLiteral("Результаты"));
        QCOMPARE(results.size(), 1);
        checkWindow(results[0],
                    QSize(259, 496));  // the grid, the total, the name line, the two buttons and the header choice
        auto* grid = results[0]->findChild<QTableWidget*>(QStringLiteral("ResultsGrid"));
        const QFontMetricsF cellMetrics(grid->font(), grid);
        QVERIFY2(cellMetrics.horizontalAdvance(grid->item(1, 1)->text()) < grid->columnWidth(1),
                 "a result fits its cell");

        bool aboutChecked = false;
        onNextDialog([&](QDialog* about) {
            checkWindow(about, QSize(309, 158));
            aboutChecked = true;
            about->accept();
        });
        clickControl(menu, "AboutButton");
        QVERIFY(aboutChecked);
    }

    void everyExerciseWindowKeepsItsTextsInside()
    {
        Quiz quiz;
        for (int n = 1; n <= ExerciseCount; ++n) {
            ExerciseWindow* window = quiz.start(n);
            if (!window)
                continue;  // not built yet
            QCOMPARE(window->minimumSize(), window->maximumSize());
            QCOMPARE(window->grab().toImage().size(), (QSizeF(window->size()) * scale(window)).toSize());
            const QStringList clipped = clippedTexts(window);
            QVERIFY2(clipped.isEmpty(),
                     qPrintable(QStringLiteral("exercise %1: ").arg(n) + clipped.join(QLatin1Char('\n'))));
        }
    }

    void picturesAreDrawnAtTheScreensResolution()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        const qreal s = scale(window);
        const QImage shot = window->grab().toImage();
        for (const PictureSpec& picture : instruments::Pictures) {
            const Place p = picture.place;
            const QRect area(qRound(p.left * s), qRound(p.top * s), qRound(p.width * s), qRound(p.height * s));
            const QImage sharp = rendered(picture.resource, area.size());
            QVERIFY2(mismatch(shot, area, sharp) < 0.02, picture.control);
            if (s >= 1.5) {
                // The same picture drawn at 96 dpi and enlarged: the comparison tells them apart.
                const QImage enlarged = rendered(picture.resource, QSize(p.width, p.height))
                                            .scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
                QVERIFY2(mismatch(enlarged, QRect(QPoint(), area.size()), sharp) > 0.02, picture.control);
            }
        }
    }

    void slotOutlinesAreDrawnWhereTheyHit()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        const qreal s = scale(window);
        const QImage shot = window->grab().toImage();
        for (const SlotSpec& slot : instruments::Slots) {
            const Outline& o = slot.outline;
            const int midY = qRound((o.top + o.bottom) / 2.0 * s);
            const int midX = qRound((o.left + o.right) / 2.0 * s);
            // The left and top edges: dark within a device pixel of where they scale to.
            bool leftEdge = false;
            bool topEdge = false;
            for (int d = -1; d <= int(std::ceil(s)); ++d) {
                leftEdge = leftEdge || isDark(shot.pixelColor(int(o.left * s) + d, midY));
                topEdge = topEdge || isDark(shot.pixelColor(midX - 40, int(o.top * s) + d));
            }
            QVERIFY(leftEdge);
            QVERIFY(topEdge);
            // Just inside the outline the window shows through.
            QCOMPARE(shot.pixelColor(qRound((o.left + 3) * s), midY), WindowColour);
        }
    }

    void pressesHitTheScaledSlotsAndPlates()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        QWidget* organ = control(window, "Plate1");
        QVERIFY(organ);
        clickAt(window, QPoint(238, 486));  // the plate's top left corner, inside its frame
        for (QPoint miss : {QPoint(604, 390), QPoint(603, 390), QPoint(680, 404), QPoint(680, 405)})
            clickAt(window, miss);  // on and beyond the organ slot's outline
        QCOMPARE(organ->pos(), QPoint(237, 485));
        clickAt(window, QPoint(606, 376));  // just inside its top left corner
        QCOMPARE(organ->pos(), QPoint(620, 380));
        QCOMPARE(window->judge(window->standing()).correct(), 1);
        clickAt(window, QPoint(621, 381));  // the plate in its slot is a plate again
        clickAt(window, QPoint(37, 389));   // moved to the cello's slot
        QCOMPARE(organ->pos(), QPoint(48, 380));
        QCOMPARE(window->standing()[0], 1);
        clickAt(window, QPoint(49, 381));
        clickAt(window, QPoint(752, 402));  // just inside the organ slot's bottom right corner
        QCOMPARE(organ->pos(), QPoint(620, 380));
        QCOMPARE(window->standing()[0], 0);
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
