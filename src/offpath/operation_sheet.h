#pragma once
// The process-move sheet: the run's process, product, car model, good quantity, worker, date
// and lot filled into the sheet "공정이동표" of a spreadsheet template and shown in the spreadsheet
// program's print preview. The template itself is never changed.
#include "platform/spreadsheet.h"

#include <QDate>
#include <QList>
#include <QString>

namespace opsheet {

// Where the template lies inside the program's folder: beside the ticket's template, in the
// folder the start-up creates for it.
inline const QString kTemplate = QStringLiteral("Excel/모라금속_공정이동표(입고).xls");
inline const QString kSheet = QStringLiteral("공정이동표");

// What the sheet shows of the run.
struct Fields {
    QString processMachine;  // lblWC_name
    QString productName;     // lblProduct_name
    QString carCode;         // lblCar_code
    QString goodQuantity;    // lblOk_Cnt
    QString workerName;      // lblEmployee_name
    QDate day;               // the day of issue
    QString lot;             // lblLotno
    QString productCode;     // lblProduct_code
};

// The cells in the order they are written: A1, then B2 to B8.
QList<Spreadsheet::Cell> cells(const Fields& fields);

// Fills the template's sheet and shows its preview until the user leaves it. False, with the
// reason, when the template, its sheet or the spreadsheet program is missing or fails.
bool preview(const Fields& fields, const QString& templatePath, QString* error);

}  // namespace opsheet
