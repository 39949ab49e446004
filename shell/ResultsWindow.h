#pragma once
// The results table: each exercise's first accepted result, kept current by
// the run, with the pupil's name under it and the ways to
// hand the results in: printed (or saved as a PDF from the print dialog) or
// copied for a spreadsheet.

#include "rules/Acceptance.h"
#include "rules/ResultSheet.h"
#include "shell/Printing.h"

#include <QWidget>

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
    // The name typed into another results window of the run.
    void setPupilName(const QString& name);

    // What "Печать" and "Копировать" hand in now.
    ResultSheet sheet() const;

    // The system's print dialog unless replaced, as a test does to print into a PDF.
    void setPrinterChoice(PrinterChoice choice) { choosePrinter_ = std::move(choice); }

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
    QLineEdit* name_;
    PrinterChoice choosePrinter_;
};

}  // namespace sonorix
