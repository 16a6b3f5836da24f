#pragma once
// The process-move ticket printed: its cells (run/logic/ticket_text.h) filled into the
// spreadsheet template that the start-up fetches, with the barcode's Code 39 symbol.
#include "run/logic/ticket_text.h"

#include <QList>
#include <QString>

namespace ticket {

// Where the start-up stores the template, inside the program's folder.
inline const QString kTemplate = QStringLiteral("Excel/공정이동전표(바코드).xls");

// Fills the template with cells, places the Code 39 symbol of symbolText (its text between the
// asterisks) in the barcode cell, and prints copies (one print job per copy, or one PDF page
// per copy when target is a .pdf path); copies of 0 or less print nothing and succeed. Text
// the symbol cannot carry (a product code with "_" or Hangul) leaves the symbol out: the
// ticket still prints with its texts, and *symbolLeftOut says why the symbol is missing. False,
// with the reason, when the template cannot be opened or printed.
bool print(const QList<Cell>& cells, const QString& symbolText, int copies, const QString& templatePath,
           const QString& target, QString* error, QString* symbolLeftOut = nullptr);

// The run screen's ticket: its cells and barcode text.
bool print(const Fields& fields, int copies, const QString& templatePath, const QString& target, QString* error,
           QString* symbolLeftOut = nullptr);

// Prints on the terminal's ticket printer from the fetched template, under the hourglass; a
// failure is shown as "공정이동표 출력 실패" with its reason, a ticket printed without its
// symbol is told as well. False when nothing was printed. (Defined beside the run screens' end
// in run_end.cpp, so that the ticket's own code needs no dialog.)
bool printOnTerminal(const QList<Cell>& cells, const QString& symbolText, int copies);

}  // namespace ticket
