#include "run/process_move_ticket.h"

#include "platform/barcode.h"
#include "platform/spreadsheet.h"

#include <QRegularExpression>

namespace ticket {

namespace {

struct Position {
    int row;
    int col;
};

// "B7" as row 7, column 2.
Position position(const QString& address) {
    static const QRegularExpression pattern(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(address);
    return {match.captured(2).toInt(), Spreadsheet::ColLetterToNumber(match.captured(1))};
}

}  // namespace

bool print(const QList<Cell>& cells, const QString& symbolText, int copies, const QString& templatePath,
           const QString& target, QString* error, QString* symbolLeftOut) {
    if (copies <= 0) return true;
    QString reason;
    const QImage symbol = barcode::code39(symbolText.mid(1, symbolText.size() - 2), &reason);
    if (symbolLeftOut) *symbolLeftOut = symbol.isNull() ? reason : QString();
    Spreadsheet sheet;
    if (!sheet.open(templatePath, error)) return false;
    for (const Cell& cell : cells) {
        const Position at = position(cell.address);
        sheet.setCell(at.row, at.col, cell.text);
    }
    if (!symbol.isNull()) {
        const Position barcodeAt = position(kBarcodeCell);
        sheet.placePicture(barcodeAt.row, barcodeAt.col, symbol);
    }
    return sheet.print(copies, target, error);
}

bool print(const Fields& fields, int copies, const QString& templatePath, const QString& target, QString* error,
           QString* symbolLeftOut) {
    return print(cells(fields), barcodeText(fields.lot, fields.productCode, fields.goodQuantity), copies, templatePath,
                 target, error, symbolLeftOut);
}

}  // namespace ticket
