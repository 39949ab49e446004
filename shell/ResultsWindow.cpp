#include "shell/ResultsWindow.h"

#include "shell/Printing.h"
#include "widgets/Look.h"
#include "widgets/PushButton.h"
#include "widgets/TextLabel.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QTableWidget>

namespace sonorix {

namespace {

constexpr int Rows = 13;
// A row or column of the layout does not count the grid line after it; the
// toolkit draws that line inside the cell, so each one is a pixel longer,
// and the thirteen rows fill the grid to its bottom edge.
constexpr int RowHeight = 24 + 1;
constexpr int NumberWidth = 30 + 1;

// Under the grid: the name line, then the two buttons side by side.
constexpr int Gap = 8;
constexpr int LabelHeight = 18;
constexpr int FieldHeight = 26;
constexpr int ButtonHeight = 30;
constexpr int BottomMargin = 12;

}  // namespace

ResultsWindow::ResultsWindow(const Results& results, const QString& pupilName)
    : QWidget(nullptr), results_(results)
{
    setObjectName(QStringLiteral("Results"));
    setWindowTitle(QStringLiteral("Результаты"));
    setBackground(this, NamedColour::InactiveCaption);
    setFont(uiFont(11));

    auto* grid = grid_ = new QTableWidget(Rows, 2, this);
    grid->setObjectName(QStringLiteral("ResultsGrid"));
    grid->setAccessibleName(windowTitle());
    grid->setGeometry(16, 15, 230, 329);
    // A sunken border two pixels deep, as the layout's grid has: inside it
    // the rows and columns below fill the grid exactly.
    grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->setLineWidth(2);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setTabKeyNavigation(false);  // Tab leaves the grid for the name line; arrows still move in it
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
    put(0, 1, QStringLiteral("Верных ответов"));
    for (int r = 1; r < Rows; ++r) {
        put(r, 0, QString::number(r));
        put(r, 1, QString::fromStdString(results[r]));
    }
    for (int r = 0; r < Rows; ++r)
        grid->setRowHeight(r, RowHeight);
    // The results take the rest of the grid's width, so no cell runs under its frame.
    const int inside = grid->width() - 2 * grid->frameWidth();
    grid->setColumnWidth(0, NumberWidth);
    grid->setColumnWidth(1, inside - NumberWidth);

    // The new controls follow the grid's edges, so a wider grid takes them along.
    const QRect below = grid->geometry();
    int top = below.bottom() + 1 + Gap;
    const TextLook labelLook{.pixelSize = 13};
    auto* label = new TextLabel(this, "PupilNameLabel", toQString(PupilNameLabel),
                                Place{below.left(), top, below.width(), LabelHeight}, labelLook);
    top += LabelHeight;

    name_ = new QLineEdit(pupilName, this);
    name_->setObjectName(QStringLiteral("PupilName"));
    name_->setAccessibleName(label->text());
    name_->setFont(uiFont(13));
    name_->setMaxLength(80);
    name_->setGeometry(below.left(), top, below.width(), FieldHeight);
    label->setBuddy(name_);
    name_->installEventFilter(this);
    connect(name_, &QLineEdit::textEdited, this, &ResultsWindow::pupilNameEdited);
    top += FieldHeight + Gap;

    const int half = (below.width() - Gap) / 2;
    auto* printButton = new PushButton(this, "PrintButton", QStringLiteral("Печать"),
                                       Place{below.left(), top, half, ButtonHeight}, 13, true, NamedColour::Navy);
    auto* copyButton = new PushButton(this, "CopyButton", QStringLiteral("Копировать"),
                                      Place{below.left() + below.width() - half, top, half, ButtonHeight}, 13, true,
                                      NamedColour::Navy);
    printButton->setAccessibleDescription(QStringLiteral("Ctrl+P"));
    copyButton->setAccessibleDescription(QStringLiteral("Ctrl+C"));
    connect(printButton, &QPushButton::clicked, this, &ResultsWindow::print);
    connect(copyButton, &QPushButton::clicked, this, &ResultsWindow::copy);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &ResultsWindow::print);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &ResultsWindow::copy);

    makeFixedWindow(this, 259, top + ButtonHeight + BottomMargin);
    setTabOrder(grid, name_);
    setTabOrder(name_, printButton);
    setTabOrder(printButton, copyButton);
}

void ResultsWindow::showResults(const Results& results)
{
    results_ = results;
    for (int r = 1; r < Rows; ++r)
        grid_->item(r, 1)->setText(QString::fromStdString(results[r]));
}

QString ResultsWindow::pupilName() const { return name_->text(); }

void ResultsWindow::setPupilName(const QString& name)
{
    if (name_->text() != name)
        name_->setText(name);
}

ResultSheet ResultsWindow::sheet() const
{
    const QString now = QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
    return ResultSheet{name_->text().toStdString(), now.toStdString(), results_};
}

void ResultsWindow::print()
{
    const PrintSheet printSheet = printingModule();
    if (!printSheet || printSheet(sheet(), uiFont(11), this, choosePrinter_) == Printed::Failed)
        QMessageBox::warning(this, QStringLiteral("Печать"), QStringLiteral("Не удалось напечатать результаты."));
}

void ResultsWindow::copy()
{
    const ResultSheet now = sheet();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(sheetText(now)));
    data->setHtml(QString::fromStdString(sheetHtml(now)));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The name line takes Ctrl+C for itself; with nothing selected in it,
    // Ctrl+C copies the results as it does everywhere else in the window.
    if (watched == name_ && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) && !name_->hasSelectedText())
            return true;  // left unaccepted: the window's shortcut gets it
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace sonorix
