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

QString barcodeText(const QString& lot, const QString& product, const QString& quantity) {
    return QLatin1Char('*') + lot + QLatin1Char('$') + product + QLatin1Char('%') + quantity + QLatin1Char('*');
}

QString weekdayName(const QDate& day) {
    static const QString names[] = {QStringLiteral("월요일"), QStringLiteral("화요일"), QStringLiteral("수요일"),
                                    QStringLiteral("목요일"), QStringLiteral("금요일"), QStringLiteral("토요일"),
                                    QStringLiteral("일요일")};
    return names[day.dayOfWeek() - 1];
}

QString dateInWords(const QDate& day) {
    return day.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + day.toString(QStringLiteral("MM")) +
           QStringLiteral("월 ") + day.toString(QStringLiteral("dd")) + QStringLiteral("일 ") + weekdayName(day);
}

QList<Cell> cells(const Fields& f) {
    return {{QStringLiteral("B2"), f.carName},
            {QStringLiteral("D2"), f.partNumber},
            {QStringLiteral("B3"), f.productName},
            {QStringLiteral("B4"), f.processMachine},
            {QStringLiteral("B5"), f.lot},
            {QStringLiteral("D5"), f.goodQuantity},
            {QStringLiteral("B6"), dateInWords(f.printDate)},
            {kBarcodeCell, barcodeText(f.lot, f.productCode, f.goodQuantity)}};
}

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
