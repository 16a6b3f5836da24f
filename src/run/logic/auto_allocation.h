#pragma once
// Lot allocation without the operator as values and statements: the run's counts, the ledger
// the lots come from, the statements that list a product's lots, and the check of the input
// quantities against the production count. The lots of a component's product come from one
// stock ledger: first every lot whose number contains "선진행재고" (pre-progress stock), then
// the others, each group in lot-number order. The input grid's rows take their lots beside the
// grid (run/auto_allocation_grid.h).
#include "core/db/statement.h"
#include "run/logic/lot_source.h"

#include <QDate>
#include <QString>
#include <vector>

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

// The product's lots in the ledger with stock above 0 dated up to today, pre-progress stock
// first. Fields: the lot, its stock.
Statement productLots(const QString& product, const QDate& today, lotsource::Ledger ledger);

// The first of them alone.
Statement firstProductLot(const QString& product, const QDate& today, lotsource::Ledger ledger);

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

}  // namespace autolot
