#pragma once
// The run screens' input grid read into the inputs an end of run consumes.
#include "run/logic/stock_move.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class clsSpread;

namespace endrun {

// The input grid's rows as consumed inputs ("제품코드", "LOT NO", "투입수량"), each issued from
// the ledger that ledgerOf gives for the row's type ("구분"). Nothing, with *failure naming the
// row, when a quantity is no number.
std::optional<QList<stockmove::ConsumedInput>> gridInputs(const clsSpread& grid,
                                                          const std::function<QString(const QString& type)>& ledgerOf,
                                                          QString* failure);

}  // namespace endrun
