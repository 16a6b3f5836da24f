#pragma once
// The input grid's row operations of the multi-machine run screen: the added row that takes
// the part of a row's input its lot cannot give, and the cancel of a component row with its
// lot-history entry.
#include "core/db/statement.h"
#include "run/logic/input_quantity.h"

#include <QString>
#include <QStringList>

namespace altrows {

// The split of "LOT 추가" is the one the lot pickers apply.
using quantity::Split;
using quantity::splitOverStock;

// The first row (from 1) other than activeRow whose product is the active row's; 0 when none.
int otherRowOfProduct(const QStringList& products, int activeRow);

// Deletes the lot-history entry of a component row: the component in the run's product under
// the row's lot.
Statement historyDelete(const QString& component, const QString& runProduct, const QString& lot);

}  // namespace altrows
