#pragma once
// The statements of work-order creation: the products a machine makes on a process with the
// day's open plan quantity, and the new order itself.
#include "core/db/statement.h"

#include <QDateTime>
#include <QString>

namespace creation {

// Car code and name, product code, part number, product name and the open quantity jisi_su of
// the products that machineCode makes on processCode: the plan of day d of today's month minus
// the good quantity of all runs dated today, never below 0. A non-empty partFilter keeps the
// part numbers containing it, its "%" and "_" matching as LIKE wildcards.
Statement productsStatement(const QDate& today, const QString& processCode, const QString& machineCode,
                            const QString& partFilter);

// One row when the terminal at address still has machineCode making productCode on processCode.
Statement productLinkStatement(const QString& address, const QString& processCode, const QString& machineCode,
                               const QString& productCode);

struct NewOrder {
    QString processCode;
    QString machineCode;
    QString productCode;
    QString pumbun;
    qint64 orderQty = 1;
};

// The quantity of a new order: the open quantity shown, or 1 when nothing is open.
qint64 orderQuantity(double openQuantity);

// Inserts the order, not started and day shift, dated now; its number is drawn from today's
// numbers inside the insert's transaction, its key is the number followed by "001".
Batch createBatch(const NewOrder& order, const QDateTime& now);

}  // namespace creation
