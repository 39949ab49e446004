// The floor program: a bare Qt Widgets window of the main menu's size with
// as many stock controls, started the plainest way Qt allows. The program's
// start-up is measured against this one.

#include "bench/Floor.h"

#include <QApplication>
#include <QWidget>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> menu(sonorix::bench::buildFloor(sonorix::bench::floorMenu()));
    menu->show();
    return app.exec();
}
