// Draws the quiz's windows offscreen into PNG files, at the scale set by
// QT_SCALE_FACTOR, for the screenshots under docs/: the main menu, every
// exercise as it opens, and every exercise answered with its first item wrong
// and its errors shown.
//
//   windowshots DIR [EXERCISE...]     DIR/menu.png, DIR/exercise-N.png, DIR/exercise-N-errors.png

#include "../ui/Answers.h"
#include "../ui/Driver.h"
#include "support/ExerciseTables.h"

#include <QApplication>
#include <QDir>
#include <QTest>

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

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: windowshots DIR [EXERCISE...]\n");
        return 2;
    }
    const QDir dir(arguments.takeFirst());
    QDir().mkpath(dir.path());
    for (const CatalogueEntry& entry : catalogue()) {
        const int n = entry.number;
        if (!arguments.isEmpty() && !arguments.contains(QString::number(n)))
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
