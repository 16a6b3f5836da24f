#pragma once
// Lot allocation of single input rows of a run screen's input grid without the operator, and
// the check of the grid's input quantities against the production count.
#include "run/logic/auto_allocation.h"

#include <QDate>
#include <QString>

class clsSpread;

namespace autolot {

// Gives the input row the first lot of its product for the row's whole need (its usage times
// the quantity worked since load), whatever the component's other rows hold. A lot that does
// not cover the need gives its stock, and a copy of the row directly below waits with lot,
// input and stock empty. Without a lot the row takes the need on lot "0". Quantities are cut
// to whole numbers.
void lsAutoLot(clsSpread& ss, int row, const RunCounts& counts, const QDate& today, const QString& location,
               Stores stores = Stores::WorkInProcess);

// Walks a component's lots over its rows: each call gives the row the lot at the current
// position against what the component still lacks (the need less the inputs of all its rows,
// the row's own included; never below 0). A lot that another row of the component holds
// leaves the row on lot "0" with that remainder. A lot that does not cover the remainder gives
// its stock, a copy below takes input 0 and the position moves on, so that the call for the
// copy takes the next lot; a covering lot ends the component, and the next call starts at its
// first lot. A position beyond the list takes the last lot and starts the next component at
// the first. A product without lots writes nothing.
class LotWalker {
public:
    void lsAutoLotCopy(clsSpread& ss, int row, const RunCounts& counts, const QDate& today,
                       const QString& location, Stores stores = Stores::WorkInProcess);
    int liLotIndex() const { return liLotIndex_; }

private:
    int liLotIndex_ = 0;
};

// unitQtyDiffers over the input grid's rows.
bool lsUnitQty(const clsSpread& ss, const QString& productionCount);

}  // namespace autolot
