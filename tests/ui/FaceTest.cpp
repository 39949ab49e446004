// The program's face: compiled in, and the one face every window, the About
// window and the question box draw with, with the same widths, on a desktop
// that has no fonts at all and fits letters to the pixel grid in full (the
// test runs with a fontconfig set so); in it no window needs to narrow a text
// to fit its box, and a text that had to be narrowed would be narrowed, not
// widened.

#include "Driver.h"

#include "exercises/Exercises.h"
#include "shell/AboutWindow.h"
#include "shell/Application.h"
#include "shell/ReportWindow.h"
#include "shell/ResultsWindow.h"
#include "support/ExerciseTables.h"
#include "widgets/Face.h"
#include "widgets/QuestionBox.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace sonorix;
using namespace sonorix::test;

class FaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program starts: the style, the translation and the face.
        configureApplication(*qApp);
    }

    void theFaceIsCompiledInBothWeights_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << QStringLiteral(":/face/regular.ttf") << false;
        QTest::newRow("bold") << QStringLiteral(":/face/bold.ttf") << true;
    }
    void theFaceIsCompiledInBothWeights()
    {
        QFETCH(QString, resource);
        QFETCH(bool, bold);
        QFile file(resource);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
        const QRawFont raw(file.readAll(), 13);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), faceFamily());
        QCOMPARE(raw.weight() >= QFont::Bold, bold);
    }

    void theDesktopHasNoFontOfItsOwn_data()
    {
        QTest::addColumn<QString>("family");
        for (const char* family : {"Sans Serif", "Serif", "Monospace", "DejaVu Sans"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    void theDesktopHasNoFontOfItsOwn()
    {
        // The premise of the tests below: whatever is asked for, the only
        // face to be had is the one the program brought.
        QFETCH(QString, family);
        QFont font(family);
        font.setPixelSize(13);
        QCOMPARE(QFontInfo(font).family(), faceFamily());
    }

    void everyFontIsTheFace_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        for (int size : {11, 13, 16, 19, 21, 23, 27})
            for (bool bold : {false, true})
                QTest::addRow("%d px%s", size, bold ? " bold" : "") << size << bold;
    }
    void everyFontIsTheFace()
    {
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const QFontInfo info(uiFont(pixelSize, bold));
        QCOMPARE(info.family(), faceFamily());
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.pixelSize(), pixelSize);
    }

    void widthsDoNotFollowTheDesktopsHinting_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        for (int size : {11, 13, 21})
            for (bool bold : {false, true})
                QTest::addRow("%d px%s", size, bold ? " bold" : "") << size << bold;
    }
    void widthsDoNotFollowTheDesktopsHinting()
    {
        // This desktop fits letters to the grid in full, which rounds every
        // advance; the program's texts keep the face's own widths.
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const QString text = QStringLiteral("Общеобразовательная школа");
        QFont unhinted = uiFont(pixelSize, bold);
        unhinted.setHintingPreference(QFont::PreferNoHinting);
        QCOMPARE(QFontMetricsF(uiFont(pixelSize, bold)).horizontalAdvance(text),
                 QFontMetricsF(unhinted).horizontalAdvance(text));
    }

    void narrowingIsAgainstTheFacesOwnWidth_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {100, 90, 75, 60})
            QTest::addRow("%d %%", percent) << percent;
    }
    void narrowingIsAgainstTheFacesOwnWidth()
    {
        // The face is a condensed cut: asked for a stretch against a normal
        // face, the toolkit would widen it.
        QFETCH(int, percent);
        const QString text = QStringLiteral("Н.А. Римский-Корсаков");
        const QFont full = uiFont(16);
        const qreal ratio = QFontMetricsF(narrowed(full, percent)).horizontalAdvance(text) /
                            QFontMetricsF(full).horizontalAdvance(text);
        QVERIFY2(qAbs(ratio - percent / 100.0) < 0.015, qPrintable(QString::number(ratio)));
    }

    void noWindowNarrowsAText()
    {
        Quiz quiz;
        std::vector<std::unique_ptr<QWidget>> windows;
        for (int n = 1; n <= ExerciseCount; ++n)
            windows.emplace_back(createExerciseWindow(n, quiz.menu->run()));
        auto report = std::make_unique<ReportWindow>();
        report->setCounts(24, 24);  // the widest counts an exercise gives
        windows.push_back(std::move(report));
        Results results = test::quizResults();
        for (int n = 1; n <= ExerciseCount; ++n)
            results.recordFirst(n, ResultFigures{24, 24, 24 * 3600 - 1});  // "24 из 24 за 23:59:59"
        windows.push_back(std::make_unique<ResultsWindow>(results));
        windows.push_back(std::make_unique<AboutWindow>());
        QStringList narrowed;
        const auto check = [&narrowed](QWidget* window) {
            for (QWidget* widget : window->findChildren<QWidget*>())
                if (widget->font().stretch() != QFont::AnyStretch)
                    narrowed << window->objectName() + QLatin1Char('/') + widget->objectName();
        };
        check(quiz.menu.get());
        for (const auto& window : windows)
            check(window.get());
        QVERIFY2(narrowed.isEmpty(), qPrintable(narrowed.join(QStringLiteral(", "))));
    }

    void theAboutWindowDrawsInTheFace()
    {
        Quiz quiz;
        QStringList families;
        onNextDialog([&families](QDialog* about) {
            for (QWidget* widget : about->findChildren<QWidget*>())
                families << QFontInfo(widget->font()).family();
            about->accept();
        });
        clickControl(quiz.menu.get(), "AboutButton");
        QVERIFY(!families.isEmpty());
        families.removeDuplicates();
        QCOMPARE(families, QStringList{faceFamily()});
    }

    void theQuestionIsAskedInTheFace()
    {
        Quiz quiz;
        ExerciseWindow* window = quiz.start(1);
        QVERIFY(window);
        QString textFamily;
        QStringList buttonFamilies;
        int textPixels = 0;
        auto* poll = new QTimer(this);
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QuestionBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll->stop();
            textFamily = QFontInfo(box->questionLabel()->font()).family();
            textPixels = QFontInfo(box->questionLabel()->font()).pixelSize();
            for (QuestionBox::Answer answer : {QuestionBox::Answer::GoBack, QuestionBox::Answer::CloseUnjudged})
                buttonFamilies << QFontInfo(box->button(answer)->font()).family();
            box->button(QuestionBox::Answer::GoBack)->click();
        });
        poll->start();
        clickControl(window, "AcceptButton");  // "ПРИНЯТЬ" with no plate placed
        QCOMPARE(textFamily, faceFamily());
        QCOMPARE(textPixels, 11);
        buttonFamilies.removeDuplicates();
        QCOMPARE(buttonFamilies, QStringList{faceFamily()});
    }
};

QTEST_MAIN(FaceTest)
#include "FaceTest.moc"
