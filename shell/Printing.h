#pragma once
// Printing the results is a module of its own, loaded on the first
// "Печать": the program does not load Print Support (and what it brings)
// at every start for a page printed once a run, if at all.

#include "rules/ResultRows.h"
#include "rules/ResultSheet.h"

#include <QFont>

#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace sonorix {

// Lets the pupil pick and set up a printer; false when they cancel.
using PrinterChoice = std::function<bool(QPrinter& printer, QWidget* parent)>;

enum class Printed { Yes, Cancelled, Failed };

// The module's one entry point, sonorix_print_sheet: the printer chosen by
// `choice` (the system's print dialog when it is empty), the sheet printed
// in `face`.
using PrintSheet = Printed (*)(const ResultSheet& sheet, const QFont& face, QWidget* parent,
                               const PrinterChoice& choice);

// On exam days no dialog (and no file chooser) is opened: the sheet goes to
// the system's default printer, or where there is none, into a PDF named
// after the pupil and the date in `pdfFolder` (the results folder); `where`
// is told the printer's or the file's name. Failed when there is neither.
using PrintSheetUnattended = Printed (*)(const ResultSheet& sheet, const QFont& face, const QString& pdfFolder,
                                         QString& where);

// The teacher's class table on A4 landscape, the printer chosen by `choice`
// (the system's print dialog when it is empty).
using PrintClass = Printed (*)(const std::vector<PupilRow>& rows, const QFont& face, QWidget* parent,
                               const PrinterChoice& choice);

// The module's entry point, loaded once a run from beside the program or
// from where it is installed; null when it is in neither place or cannot
// be loaded.
PrintSheet printingModule();
PrintSheetUnattended unattendedPrinting();
PrintClass classPrinting();

}  // namespace sonorix
