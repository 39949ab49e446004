#include "shell/ResultsWindow.h"

#include "widgets/Look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace sonorix {

namespace {

constexpr int Rows = 13;

}  // namespace

ResultsWindow::ResultsWindow(const Results& results) : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Results"));
    setWindowTitle(QStringLiteral("Результаты"));
    makeFixedWindow(this, 259, 356);
    setBackground(this, NamedColour::InactiveCaption);
    setFont(uiFont(11));

    auto* grid = new QTableWidget(Rows, 2, this);
    grid->setObjectName(QStringLiteral("ResultsGrid"));
    grid->setAccessibleName(windowTitle());
    grid->setGeometry(16, 15, 230, 329);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFont(uiFont(19));
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    setColours(grid, {grid->palette().color(QPalette::Window), colour(NamedColour::Background),
                      grid->palette().color(QPalette::Base)});

    const QBrush heading = grid->palette().brush(QPalette::Button);
    auto put = [&](int row, int column, const QString& text) {
        auto* cell = new QTableWidgetItem(text);
        if (row == 0 || column == 0)
            cell->setBackground(heading);  // the fixed row and column read as headings
        grid->setItem(row, column, cell);
    };
    put(0, 0, QStringLiteral("№"));
    put(0, 1, QStringLiteral("Правильных ответов"));
    for (int r = 1; r < Rows; ++r) {
        put(r, 0, QString::number(r));
        put(r, 1, QString::fromStdString(results[r]));
    }
    for (int r = 0; r < Rows; ++r)
        grid->setRowHeight(r, 24);
    grid->setColumnWidth(0, 30);
    grid->setColumnWidth(1, 200);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace sonorix
