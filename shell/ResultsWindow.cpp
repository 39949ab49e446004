#include "shell/ResultsWindow.h"

#include "rules/PupilName.h"
#include "rules/ResultRows.h"
#include "shell/Printing.h"
#include "widgets/Face.h"
#include "widgets/Palette.h"
#include "widgets/PushButton.h"
#include "widgets/TextLabel.h"
#include "widgets/Utf8.h"
#include "widgets/WindowFrame.h"

#include <QCheckBox>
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
#include <QValidator>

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
constexpr int TotalHeight = 18;
constexpr int LabelHeight = 18;
constexpr int FieldHeight = 26;
constexpr int ButtonHeight = 30;
constexpr int CheckHeight = 20;
constexpr int BottomMargin = 12;

// Keeps in the name line only what a name contains (rules/PupilName.h),
// typed or pasted, with the cursor where it was among what is kept.
class NameFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        const QString kept = QString::fromStdString(typedPupilName(input.toStdString()));
        if (kept != input) {
            position = int(QString::fromStdString(typedPupilName(input.left(position).toStdString())).size());
            position = std::min(position, int(kept.size()));
            input = kept;
        }
        return Acceptable;
    }
};

DurationFormat pupilsDurationFormat()
{
    return durationFormatOf(QLocale().timeFormat(QLocale::LongFormat).toStdString());
}

}  // namespace

ResultsWindow::ResultsWindow(const Results& results, const QString& pupilName)
    : QWidget(nullptr), results_(results), durationFormat_(pupilsDurationFormat())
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
        put(r, 1, QString::fromStdString(resultText(results, r, durationFormat_)));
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
    auto* total = new TextLabel(this, "TotalLabel",
                                QStringLiteral("Всего: ") + QString::fromStdString(totalText(totalOf(results))),
                                Place{below.left(), top, below.width(), TotalHeight}, labelLook);
    total->setWordWrap(true);
    top += TotalHeight + Gap;
    auto* label = new TextLabel(this, "PupilNameLabel", toQString(PupilNameLabel),
                                Place{below.left(), top, below.width(), LabelHeight}, labelLook);
    top += LabelHeight;

    name_ = new QLineEdit(this);
    name_->setValidator(new NameFilter(name_));
    setPupilName(pupilName);
    name_->setObjectName(QStringLiteral("PupilName"));
    name_->setAccessibleName(label->text());
    name_->setFont(uiFont(13));
    name_->setMaxLength(PupilNameLength);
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

    top += ButtonHeight + Gap / 2;

    // The first pupil to paste into the class's spreadsheet brings its column headings.
    header_ = new QCheckBox(QStringLiteral("Копировать с заголовками столбцов"), this);
    header_->setObjectName(QStringLiteral("HeaderRowChoice"));
    header_->setAccessibleName(header_->text());
    header_->setFont(uiFont(11));
    header_->setGeometry(below.left(), top, below.width(), CheckHeight);
    top += CheckHeight;

    makeFixedWindow(this, 259, top + BottomMargin);
    setTabOrder(grid, name_);
    setTabOrder(name_, printButton);
    setTabOrder(printButton, copyButton);
    setTabOrder(copyButton, header_);
}

void ResultsWindow::showResults(const Results& results)
{
    results_ = results;
    for (int r = 1; r < Rows; ++r)
        grid_->item(r, 1)->setText(QString::fromStdString(resultText(results, r, durationFormat_)));
    if (auto* total = findChild<QLabel*>(QStringLiteral("TotalLabel")))
        total->setText(QStringLiteral("Всего: ") + QString::fromStdString(totalText(totalOf(results))));
}

QString ResultsWindow::pupilName() const { return name_->text(); }

bool ResultsWindow::copiesHeaderRow() const { return header_->isChecked(); }

void ResultsWindow::setPupilName(const QString& name)
{
    // setText() passes the field's filter by: the name is filtered here.
    const QString kept = QString::fromStdString(typedPupilName(name.toStdString()));
    if (name_->text() != kept)
        name_->setText(kept);
}

ResultSheet ResultsWindow::sheet() const
{
    const QDateTime now = QDateTime::currentDateTime();
    const SheetTime when{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute()};
    return ResultSheet{name_->text().toStdString(), when, results_, durationFormat_};
}

void ResultsWindow::printWithoutDialog(const QString& pdfFolder)
{
    unattended_ = true;
    pdfFolder_ = pdfFolder;
}

void ResultsWindow::print()
{
    if (unattended_) {
        const PrintSheetUnattended printSheet = unattendedPrinting();
        QString where;
        if (printSheet && printSheet(sheet(), uiFont(11), pdfFolder_, where) == Printed::Yes)
            QMessageBox::information(this, QStringLiteral("Печать"),
                                     QStringLiteral("Результаты напечатаны: %1.").arg(where));
        else
            QMessageBox::warning(this, QStringLiteral("Печать"), QStringLiteral("Не удалось напечатать результаты."));
        return;
    }
    const PrintSheet printSheet = printingModule();
    if (!printSheet || printSheet(sheet(), uiFont(11), this, choosePrinter_) == Printed::Failed)
        QMessageBox::warning(this, QStringLiteral("Печать"), QStringLiteral("Не удалось напечатать результаты."));
}

void ResultsWindow::copy()
{
    const ResultSheet now = sheet();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(clipboardText(now, copiesHeaderRow())));
    data->setHtml(QString::fromStdString(clipboardHtml(now, copiesHeaderRow())));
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
