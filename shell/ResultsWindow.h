#pragma once
// The results table: each exercise's first accepted result, kept current by
// the run, with the pupil's name under it and the ways to
// hand the results in: printed (or saved as a PDF from the print dialog) or
// copied for a spreadsheet: the sheet, and the row a class's spreadsheet
// takes as data.

#include "rules/Acceptance.h"
#include "rules/ResultSheet.h"
#include "shell/Printing.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace sonorix {

class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(const Results& results, const QString& pupilName = {});

    // The run's results now: the table shows them.
    void showResults(const Results& results);

    QString pupilName() const;
    // The name the run keeps, put into the name line as its filter lets it stand.
    void setPupilName(const QString& name);

    // Whether "Копировать" puts the column headings above the spreadsheet row.
    bool copiesHeaderRow() const;

    // What "Печать" and "Копировать" hand in now.
    ResultSheet sheet() const;

    // The system's print dialog unless replaced, as a test does to print into a PDF.
    void setPrinterChoice(PrinterChoice choice) { choosePrinter_ = std::move(choice); }

    // On exam days: "Печать" opens no dialog and no file chooser (see
    // PrintSheetUnattended); a PDF, where there is no printer, goes into `pdfFolder`.
    void printWithoutDialog(const QString& pdfFolder);

    void print();
    void copy();

signals:
    void pupilNameEdited(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Results results_;
    QTableWidget* grid_;
    DurationFormat durationFormat_;
    QLineEdit* name_;
    QCheckBox* header_;
    PrinterChoice choosePrinter_;
    bool unattended_ = false;
    QString pdfFolder_;
};

}  // namespace sonorix
