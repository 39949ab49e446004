// Window icons are rendered from SVG at every size the window system asks
// for; windows that show the same icon must share it, or each new window
// renders it all over again.

#include "Driver.h"

#include "widgets/Icons.h"

#include <QTest>

using namespace sonorix;
using namespace sonorix::test;

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void windowsOfOneExerciseShareTheirIcon()
    {
        Quiz quiz;
        ExerciseWindow* first = quiz.start(1);
        ExerciseWindow* second = quiz.start(1);
        QVERIFY(second);
        QVERIFY(first != second);
        QVERIFY(!first->windowIcon().isNull());
        QCOMPARE(second->windowIcon().cacheKey(), first->windowIcon().cacheKey());
    }

    void differentResourcesKeepDifferentIcons()
    {
        const QIcon exercise = runIcon(QStringLiteral(":/assets/icons/exercise1.svg"));
        const QIcon program = runIcon(QStringLiteral(":/assets/icons/sonorix.svg"));
        QVERIFY(exercise.cacheKey() != program.cacheKey());
        QCOMPARE(runIcon(QStringLiteral(":/assets/icons/sonorix.svg")).cacheKey(), program.cacheKey());
        QVERIFY(!program.pixmap(32, 32).isNull());
    }
};

QTEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"
