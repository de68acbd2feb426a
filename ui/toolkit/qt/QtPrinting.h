#pragma once
// Printing on Qt: the system's print dialog, then the request's pages drawn on the chosen QPrinter
// (A4 portrait at the printer's resolution, from the paper's corner) in an outline font that has
// every character the program prints (× ³ ₽ ⌀).

#include <functional>

#include "ui/toolkit/Printing.h"

class QPrinter;

namespace toolkit::qt {

class QtBackend;

// What chooses the printer in place of the print dialog: it sets the printer up (a PDF file, say)
// and returns false to cancel. For tests, which print without a dialog; empty: the dialog again.
using PrintDialogStandIn = std::function<bool(QPrinter& printer)>;
void SetPrintDialogStandIn(PrintDialogStandIn standIn);

// Lets the user choose (the dialog or its stand-in) and prints: false when cancelled; throws
// std::runtime_error with a message for the user when the printer or the file refuses the job.
bool PrintWithDialog(const TPrintRequest& request, QtBackend& backend);

} // namespace toolkit::qt
