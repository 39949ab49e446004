#pragma once
// The teacher's class table (sonorix --class DIR): every results file of a
// folder read into one table, one row per pupil, sortable by any column,
// each exercise's right and asked answers and the total; printed on A4
// landscape, or saved as the same CSV the results files are. A damaged or
// foreign file is named under the table and skipped.

#include "rules/ResultRows.h"
#include "shell/Printing.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QTableWidget;

namespace sonorix {

struct ClassTable {
    std::vector<PupilRow> rows;
    QStringList skipped;  // "file.csv: why", one per file left out
};

// Every "*.csv" of the folder. A run that renamed its file when the name
// was typed and was stopped before the old one went leaves two files of one
// run: the newer counts.
ClassTable readClassFolder(const QString& folder);

class ClassTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClassTableWindow(const QString& folder);

    const ClassTable& table() const { return table_; }
    // The rows as the teacher has sorted them.
    std::vector<PupilRow> shownRows() const;

    // The system's print dialog unless replaced, as a test does to print into a PDF.
    void setPrinterChoice(PrinterChoice choice) { choosePrinter_ = std::move(choice); }

    void print();
    void exportTo(const QString& path);

private:
    void exportChosen();

    ClassTable table_;
    QTableWidget* grid_;
    PrinterChoice choosePrinter_;
};

}  // namespace sonorix
