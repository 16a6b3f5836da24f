#pragma once
// Lot allocation of single input rows without the operator, and the check of the input
// quantities against the production count. The lots of a component's product come from one
// stock ledger: first every lot whose number contains "선진행재고" (pre-progress stock), then
// the others, each group in lot-number order.
#include "run/logic/lot_source.h"

#include <QDate>
#include <QString>
#include <vector>

class clsSpread;

namespace autolot {

// The run's counts and the counts it had when it was loaded.
struct RunCounts {
    double good = 0;
    double goodAtLoad = 0;
    double defects = 0;
    double defectsAtLoad = 0;
};

// Which ledger a row's lots come from: the run screen takes them from work in process
// whatever the component; the multi-machine screen takes a finished product's lots from the
// finished-goods store.
enum class Stores { WorkInProcess, FinishedGoodsByType };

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

// One input row as the unit check reads it.
struct InputRow {
    QString product;
    QString usage;
    QString unit;
    double input = 0;
};

// True when some component's input (its consecutive rows added up) divided by its usage is
// not the production count: for the unit "ea", written just so, as texts, so that a fraction
// never matches; for any other unit (other spellings of "ea" included) as whole numbers
// rounded half to even. A component with usage 0 says nothing about the count and is not
// compared.
bool unitQtyDiffers(const std::vector<InputRow>& rows, const QString& productionCount);

// The same over the input grid.
bool lsUnitQty(const clsSpread& ss, const QString& productionCount);

}  // namespace autolot
