// Prints what sonorix_outside presses on the real program, in client
// coordinates of the window pressed: "СТАРТ", each exercise's item in the
// menu, and every click and key of answering the exercise with its key,
// each named by the kind of input it is. Recorded offscreen from the very
// helpers the window tests use, as tests/e2e/keyscript does.
//
//   sonorix_bench_plan > plan.txt
//
//   start X Y            "СТАРТ" in the main menu (the floor menu's is at the same place)
//   exercise N           the exercise that follows
//   item X Y             its item in the main menu
//   click KIND X Y       a click in the exercise window (or its open list)
//   key KIND NAME        a key, to whatever has the keyboard (X keysym name)

#include "support/ExerciseTables.h"
#include "ui/Answers.h"
#include "ui/Driver.h"

#include <QApplication>
#include <QKeySequence>
#include <QRadioButton>

#include <cstdio>
#include <string>

using namespace sonorix;
using namespace sonorix::test;

namespace {

// What a pupil's step does, by the way of answering and its place in the answer.
std::string kindOf(WayOfAnswering way, const InputStep& step, int index)
{
    switch (way) {
    case WayOfAnswering::Plates: return index % 2 ? "plate-placed" : "plate-chosen";
    case WayOfAnswering::Links: return index % 2 ? "master-linked" : "master-chosen";
    case WayOfAnswering::Boxes: return "box-ticked";
    case WayOfAnswering::Lists:
        if (step.kind == InputStep::Click)
            return "list-opened";
        return step.key == Qt::Key_Return ? "entry-picked" : "entry-highlighted";
    }
    return "input";
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    {
        Quiz quiz;
        const QPoint start = centreOf(quiz.menu.get(), control(quiz.menu.get(), "StartButton"));
        std::printf("start %d %d\n", start.x(), start.y());
    }
    for (const CatalogueEntry& entry : catalogue()) {
        const int n = entry.number;
        Quiz quiz;
        auto* item = quiz.menu->findChild<QRadioButton*>(QStringLiteral("ExerciseItem%1").arg(n));
        const QPoint at = item->mapTo(quiz.menu.get(), QPoint(8, item->height() / 2));
        ExerciseWindow* window = quiz.start(n);
        if (!window)
            continue;
        std::printf("exercise %d\nitem %d %d\n", n, at.x(), at.y());
        int index = 0;
        recordInput([&](const InputStep& step) {
            const std::string kind = kindOf(entry.way, step, index++);
            if (step.kind == InputStep::Click)
                std::printf("click %s %d %d\n", kind.c_str(), step.at.x(), step.at.y());
            else
                std::printf("key %s %s\n", kind.c_str(), qPrintable(QKeySequence(step.key).toString()));
        });
        answerWithKey(window, n);
        recordInput({});
    }
    return 0;
}
