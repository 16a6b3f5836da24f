#include "offpath/operation_sheet.h"

namespace opsheet {

QList<Spreadsheet::Cell> cells(const Fields& f) {
    return {{1, 1, QStringLiteral("공정이동표(공정명 :") + f.processMachine + QLatin1Char(')')},
            {2, 2, f.productName},
            {3, 2, f.carCode},
            {4, 2, f.goodQuantity + QStringLiteral("EA")},
            {5, 2, f.workerName},
            {6, 2, f.day.toString(QStringLiteral("yyyy-MM-dd"))},
            {7, 2, QLatin1Char('*') + f.lot + QLatin1Char('/') + f.productCode + QLatin1Char('*')},
            {8, 2, f.lot}};
}

bool preview(const Fields& fields, const QString& templatePath, QString* error) {
    Spreadsheet sheet;
    if (!sheet.open(templatePath, error)) return false;
    sheet.selectSheet(kSheet);
    for (const Spreadsheet::Cell& cell : cells(fields)) sheet.setCell(cell.row, cell.col, cell.text);
    return sheet.preview(error);
}

}  // namespace opsheet
