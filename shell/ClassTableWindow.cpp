/*
 * Reads a folder's results files once, when the window is made, and works from that reading
 * afterwards. The rows stay in table_ in the order they were read; sorting moves only the grid's
 * cells. The first cell of each grid row therefore carries its index into table_.rows, and
 * shownRows() follows these indexes to give printing and export the order on the screen. Files
 * that give no row are kept as sentences with the reason and shown under the grid.
 */
#include "shell/ClassTableWindow.h"

#include "exercises/Exercises.h"
#include "shell/Printing.h"
#include "widgets/Face.h"
#include "widgets/PushButton.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

namespace sonorix {

namespace {

// A cell that sorts by a number, whatever it shows ("5/7" by its 5).
class NumberItem : public QTableWidgetItem {
public:
    // The key is kept apart from the text because as text "10/12" would sort before "9/12".
    NumberItem(const QString& text, double key) : QTableWidgetItem(text) { setData(Qt::UserRole, key); }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// "_pc12_4711_20261221-140502.csv": what names the run in the file's name.
QString runOf(const QString& fileName)
{
    const QStringList parts = fileName.split(QLatin1Char('_'));
    return parts.size() >= 4 ? parts.mid(parts.size() - 3).join(QLatin1Char('_')) : fileName;
}

}  // namespace

ClassTable readClassFolder(const QString& folder)
{
    ClassTable table;
    struct Newest {
        qint64 modified;
        PupilRow row;
    };
    // One entry per run, keyed by runOf(); the rows leave in the order of these keys.
    std::map<QString, Newest> runs;
    // A folder that does not exist gives an empty list, and so an empty table. The order by name
    // also settles ties below.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            table.skipped << info.fileName() + QStringLiteral(": не читается");
            continue;
        }
        // At most 1 MiB is taken from a file, which bounds the memory a foreign file can use. The
        // view passed on points into content, which must outlive the call.
        const QByteArray content = file.read(1 << 20);
        const auto read =
            readResultsFile(std::string_view(content.constData(), std::size_t(content.size())), itemTotals());
        if (const auto* why = std::get_if<std::string>(&read)) {
            table.skipped << info.fileName() + QStringLiteral(": ") + QString::fromStdString(*why);
            continue;
        }
        const qint64 modified = info.lastModified().toMSecsSinceEpoch();
        Newest found{modified, std::get<PupilRow>(read)};
        // try_emplace copies found only when the run is new; otherwise found is untouched and can
        // still be moved over the older entry. With equal times, >= lets the file later by name
        // win.
        if (const auto [at, first] = runs.try_emplace(runOf(info.fileName()), found);
            !first && modified >= at->second.modified)
            at->second = std::move(found);
    }
    for (auto& [run, newest] : runs)
        table.rows.push_back(std::move(newest.row));
    return table;
}

ClassTableWindow::ClassTableWindow(const QString& folder) : QWidget(nullptr), table_(readClassFolder(folder))
{
    setObjectName(QStringLiteral("ClassTable"));
    setWindowTitle(QStringLiteral("Сводная таблица: %1").arg(QDir::toNativeSeparators(folder)));
    setFont(uiFont(13));
    auto* layout = new QVBoxLayout(this);

    // The columns are name, date, one per exercise, total and accepted. With twelve exercises,
    // exercise n stands in column 1 + n (2 to 13), the total in 14 and the accepted count in 15;
    // the cells below rely on this order.
    QStringList headings{QStringLiteral("Фамилия, имя"), QStringLiteral("Дата и время")};
    for (int n = 1; n <= ExerciseCount; ++n)
        headings << QString::number(n);
    headings << QStringLiteral("Всего") << QStringLiteral("Выполнено");
    grid_ = new QTableWidget(int(table_.rows.size()), int(headings.size()), this);
    grid_->setObjectName(QStringLiteral("ClassGrid"));
    grid_->setAccessibleName(QStringLiteral("Сводная таблица"));
    grid_->setHorizontalHeaderLabels(headings);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the buttons; the arrow keys move between its cells.
    grid_->setTabKeyNavigation(false);
    for (int r = 0; r < int(table_.rows.size()); ++r) {
        const PupilRow& row = table_.rows[std::size_t(r)];
        auto* name = new QTableWidgetItem(QString::fromStdString(row.pupilName));
        name->setData(Qt::UserRole, r);  // back to its row, however the table is sorted
        grid_->setItem(r, 0, name);
        grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.dateTime)));
        for (int n = 1; n <= ExerciseCount; ++n) {
            // Indexed from 1, as the exercises are numbered. An exercise without figures gets the
            // key -1, so in ascending order it comes before one with 0 right answers.
            const std::optional<ResultFigures>& figures = row.results[n];
            grid_->setItem(r, 1 + n,
                           figures ? new NumberItem(QStringLiteral("%1/%2").arg(figures->right).arg(figures->asked),
                                                    figures->right)
                                   : new NumberItem(QStringLiteral("-"), -1));
        }
        const Total total = totalOf(row.results);
        grid_->setItem(r, ExerciseCount + 2,
                       new NumberItem(QStringLiteral("%1/%2").arg(total.right).arg(total.quizItems), total.right));
        grid_->setItem(r, ExerciseCount + 3, new NumberItem(QString::number(total.accepted), total.accepted));
    }
    // Switched on only after the cells are filled: a sorted table moves a row as soon as a cell of
    // its sort column is set, and the remaining cells for r would land in another pupil's row.
    grid_->setSortingEnabled(true);
    grid_->sortByColumn(0, Qt::AscendingOrder);
    grid_->resizeColumnsToContents();
    layout->addWidget(grid_);

    if (!table_.skipped.isEmpty()) {
        auto* skipped = new QLabel(QStringLiteral("Пропущены: ") + table_.skipped.join(QStringLiteral("; ")), this);
        skipped->setObjectName(QStringLiteral("SkippedFiles"));
        skipped->setWordWrap(true);
        skipped->setAccessibleName(skipped->text());
        layout->addWidget(skipped);
    }
    auto* buttons = new QHBoxLayout;
    auto* printButton = new QPushButton(QStringLiteral("Печать"), this);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setAccessibleName(printButton->text());
    auto* exportButton = new QPushButton(QStringLiteral("Сохранить для электронной таблицы"), this);
    exportButton->setObjectName(QStringLiteral("ExportButton"));
    exportButton->setAccessibleName(exportButton->text());
    connect(printButton, &QPushButton::clicked, this, &ClassTableWindow::print);
    connect(exportButton, &QPushButton::clicked, this, &ClassTableWindow::exportChosen);
    buttons->addWidget(printButton);
    buttons->addWidget(exportButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(1000, 600);
}

// Depends on the first cell of each row holding its index, and on table_.rows keeping its order
// after construction.
std::vector<PupilRow> ClassTableWindow::shownRows() const
{
    std::vector<PupilRow> rows;
    for (int r = 0; r < grid_->rowCount(); ++r)
        rows.push_back(table_.rows[std::size_t(grid_->item(r, 0)->data(Qt::UserRole).toInt())]);
    return rows;
}

void ClassTableWindow::print()
{
    // Null when the printing module or its entry was not found, so it is tested before the call.
    // Both cases give the same warning; any result other than Failed passes silently.
    const PrintClass printClass = classPrinting();
    if (!printClass || printClass(shownRows(), uiFont(11), this, choosePrinter_) == Printed::Failed)
        QMessageBox::warning(this, QStringLiteral("Печать"), QStringLiteral("Не удалось напечатать таблицу."));
}

void ClassTableWindow::exportTo(const QString& path)
{
    const std::string content = classFile(shownRows());
    // Written to a temporary file that replaces the target only in commit(), so a failed save
    // leaves an existing file as it was. The conditions run in order, and a short write counts as
    // a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), qint64(content.size())) != qint64(content.size()) || !file.commit())
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Не удалось сохранить таблицу: %1.").arg(file.errorString()));
}

void ClassTableWindow::exportChosen()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить таблицу"), QStringLiteral("Сводная таблица.csv"),
                                     QStringLiteral("CSV (*.csv)"));
    // The path is empty when the dialog is cancelled.
    if (!path.isEmpty())
        exportTo(path);
}

}  // namespace sonorix
