#pragma once
// The printed results: one A4 page in the program's face, drawn from the
// sheet's rows onto whatever printer the print dialog chose (paper or PDF).
// Built as a module of its own (with the entry point in Printing.h), so that
// Print Support is loaded when the results are first printed, not at every
// start.

#include "shell/Printing.h"

class QPrinter;

namespace sonorix {

// Sets A4, portrait and the page's margins; the print dialog may change them.
void prepareSheetPrinter(QPrinter& printer);

// False when the printer cannot be written to (a PDF into a folder that is not there).
bool printResultSheet(QPrinter& printer, const ResultSheet& sheet, const QFont& face);

}  // namespace sonorix
