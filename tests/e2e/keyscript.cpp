// Prints, for every exercise, the clicks and keys a pupil makes to answer it
// with its key: the end-to-end test replays them on the real program under a
// real X server. They are recorded from the very helpers the window tests
// use, run on the real windows offscreen.
//
//   exercise N      the exercise that follows
//   menu X Y        click at (X, Y) in the main menu (its item)
//   click X Y       click at (X, Y) in the exercise window
//   key NAME        a key, to whatever has the keyboard
//
// With --one-wrong, each exercise is answered with its first item wrong
// instead (as the window tests' answerWithOneWrong does), for screenshots of
// "Показать ошибки" that show both right and wrong answers.

#include "../ui/Answers.h"
#include "../ui/Driver.h"
#include "support/ExerciseTables.h"

#include <QApplication>
#include <QKeySequence>
#include <QRadioButton>

#include <cstdio>

using namespace sonorix;
using namespace sonorix::test;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool oneWrong = QCoreApplication::arguments().contains(QStringLiteral("--one-wrong"));
    for (const CatalogueEntry& entry : catalogue()) {
        const int n = entry.number;
        Quiz quiz;
        std::printf("exercise %d\n", n);
        auto* item = quiz.menu->findChild<QRadioButton*>(QStringLiteral("ExerciseItem%1").arg(n));
        const QPoint at = item->mapTo(quiz.menu.get(), QPoint(8, item->height() / 2));
        std::printf("menu %d %d\n", at.x(), at.y());
        ExerciseWindow* window = quiz.start(n);
        recordInput([](const InputStep& step) {
            if (step.kind == InputStep::Click)
                std::printf("click %d %d\n", step.at.x(), step.at.y());
            else
                std::printf("key %s\n", qPrintable(QKeySequence(step.key).toString()));
        });
        if (oneWrong)
            answerWithOneWrong(window, n);
        else
            answerWithKey(window, n);
        clickControl(window, "AcceptButton");
        recordInput({});
    }
    return 0;
}
