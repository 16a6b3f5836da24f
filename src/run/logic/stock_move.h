#pragma once
// What an ended run does to stock: its lot number on the run record, its good output into the
// process ledger, every input row consumed from that ledger with a lot link to the output, and
// for a finished product the output's transfer into the finished-goods ledger with a receipt.
// Every ledger row goes through the ledger movement, so each carries its product's balance.
#include "core/db/statement.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace stockmove {

inline const QString kWorkInProcess = QStringLiteral("S_PRODUCT_STORE");
inline const QString kFinishedGoods = QStringLiteral("P_PRODUCT_STORE");

// One row of the run's input grid.
struct ConsumedInput {
    QString component;
    QString lot;  // "0": no lot
    qint64 quantity;
    QString ledger = {};  // the ledger it is issued from; empty: the run's output ledger
};

// An input row's consumed quantity: the number rounded down, then made non-negative (2.7
// gives 2, -2.5 gives 3); an empty cell gives 0. Nothing for a text that is no number, or for a
// quantity the ledgers' quantity columns cannot hold.
std::optional<qint64> consumedQuantity(const QVariant& cell);

// The ledger that receives a run's output and gives its inputs: the material ledger for the
// coil and blanking processes "003" and "029", work in process for every other code.
QString processLedger(const QString& processCode);

// The ledger that holds a component of this product type: finished goods for a finished
// product, work in process for every other type.
QString typeLedger(const QString& productType);

struct Run {
    QString product;
    QString runKey;
    qint64 goodSinceLoad;   // may be 0 or negative
    QString processCode;    // as the work order holds it; empty is booked as "Empty"
    QString equipmentCode;  // of the lot links
    QString endDate;        // 'yyyy-mm-dd': the movements' business date
    QString productType;    // 완제품 / 반제품 / 자재
    QString runLot;         // RunLot
    QString userId;
    QDateTime audit;        // last_date and last_time of the receipt
};

// The statements, in booking order: the run's lot number, the output movement into
// outputLedger, per input row its consumption from its own ledger and its lot link, and for a
// finished product the transfer out of work in process, the receipt and the transfer into
// finished goods.
QList<Statement> statements(const Run& run, const QString& outputLedger, const QList<ConsumedInput>& inputs);

}  // namespace stockmove
