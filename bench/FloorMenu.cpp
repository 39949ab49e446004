// The floor program: a bare Qt Widgets window of the main menu's size with
// as many stock controls, started the plainest way Qt allows. The program's
// start-up is measured against this one.
//
//   sonorix_floor_menu [FLOOR-FILE]
//
// Given the file of an exercise's floor (sonorix_bench_open_and_input
// --floor-of), its "СТАРТ" opens a fresh bare copy of that window at every
// press, as the program's opens a fresh exercise window.

#include "bench/Floor.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QPushButton>
#include <QWidget>

#include <memory>

int main(int argc, char* argv[])
{
    using namespace sonorix::bench;
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> menu(buildFloor(floorMenu()));
    FloorWindow exercise;
    std::unique_ptr<QWidget> opened;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        QDataStream in(&file);
        in >> exercise;
        for (auto* button : menu->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("СТАРТ"))
                QObject::connect(button, &QPushButton::clicked, [&] {
                    opened.reset(buildFloor(exercise));
                    opened->show();
                });
    }
    menu->show();
    return app.exec();
}
