#include "run/auto_allocation_grid.h"

#include "core/db/database.h"
#include "grid/clsSpread.h"
#include "run/component_grid.h"
#include "run/logic/fifo_allocation.h"
#include "run/logic/input_quantity.h"

#include <cmath>

namespace autolot {

namespace {

using namespace componentgrid;

using fifo::Lot;

QString productOf(const clsSpread& ss, int row) { return ss.TextWithColID(kProductCode, row).toString(); }

lotsource::Ledger ledgerOf(const clsSpread& ss, int row, Stores stores) {
    if (stores == Stores::FinishedGoodsByType &&
        lotsource::ledgerFor(ss.TextWithColID(kType, row).toString(), QString()) == lotsource::Ledger::FinishedGoods)
        return lotsource::Ledger::FinishedGoods;
    return lotsource::Ledger::WorkInProcess;
}

// The row's need: its usage times the quantity worked since load, at least 0.
double needOf(const clsSpread& ss, int row, const RunCounts& counts) {
    const double worked = quantity::worked(counts.good, counts.goodAtLoad, counts.defects - counts.defectsAtLoad);
    return quantity::input(ss.TextWithColID(kUsage, row).toString(), worked);
}

// The lots of the row's product in query order; none when the query fails.
std::vector<Lot> readLots(const Statement& statement, const QString& location) {
    std::vector<Lot> lots;
    if (gfOPEN_RS(statement, false, location)) {
        for (; !gRs.eof(); gRs.moveNext()) lots.push_back({gRs.field(0).toString(), gRs.field(1).toDouble()});
    }
    gRs.close();
    return lots;
}

// The whole-number inputs of the component's rows, row itself included.
double allocatedToComponent(const clsSpread& ss, int row) {
    const QString product = productOf(ss, row);
    double allocated = 0;
    for (int r = 1; r <= ss.MaxRows(); ++r)
        if (productOf(ss, r) == product) allocated += std::trunc(ss.ValueWithColID(kInput, r).toDouble());
    return allocated;
}

bool heldByOtherRow(const clsSpread& ss, int row, const QString& lotNo) {
    const QString product = productOf(ss, row);
    for (int r = 1; r <= ss.MaxRows(); ++r)
        if (r != row && productOf(ss, r) == product && ss.TextWithColID(kLotNo, r).toString() == lotNo) return true;
    return false;
}

void takeWithoutLot(clsSpread& ss, int row, double quantity) {
    ss.SetTextWithColID(kLotNo, row, fifo::kNoLot);
    ss.SetValueWithColID(kLotStock, row, 0);
    ss.SetValueWithColID(kInput, row, std::trunc(quantity));
}

// Writes the lot and its stock into the row; true when the stock covers quantity, which the
// row then takes. Otherwise the row takes the lot's stock and a copy of it goes directly below,
// with an empty lot, for the rest; the caller fills the copy.
bool takeLot(clsSpread& ss, int row, const Lot& lot, double quantity) {
    const double stock = std::trunc(lot.stock);
    ss.SetTextWithColID(kLotNo, row, lot.lotNo);
    ss.SetValueWithColID(kLotStock, row, stock);
    if (lot.stock >= quantity) {
        ss.SetValueWithColID(kInput, row, std::trunc(quantity));
        return true;
    }
    ss.SetValueWithColID(kInput, row, stock);
    ss.SetFocus(ss.GetColFromID(kLotNo), row);
    ss.CopyRow(row, ss.GetColFromID(kLotNo));
    return false;
}

}  // namespace

void lsAutoLot(clsSpread& ss, int row, const RunCounts& counts, const QDate& today, const QString& location,
               Stores stores) {
    const double need = needOf(ss, row, counts);
    const std::vector<Lot> lots =
        readLots(firstProductLot(productOf(ss, row), today, ledgerOf(ss, row, stores)), location);
    if (lots.empty()) {
        takeWithoutLot(ss, row, need);
        return;
    }
    if (!takeLot(ss, row, lots.front(), need)) {
        // The copy waits for a lot of its own: nothing of the rest is written into it.
        ss.SetTextWithColID(kInput, row + 1, QString());
        ss.SetTextWithColID(kLotStock, row + 1, QString());
    }
}

void LotWalker::lsAutoLotCopy(clsSpread& ss, int row, const RunCounts& counts, const QDate& today,
                              const QString& location, Stores stores) {
    // A row never takes less than nothing: a negative input would be booked as a consumption.
    const double remaining = std::max(std::trunc(needOf(ss, row, counts)) - allocatedToComponent(ss, row), 0.0);
    const std::vector<Lot> lots =
        readLots(productLots(productOf(ss, row), today, ledgerOf(ss, row, stores)), location);
    if (lots.empty()) return;
    int position = liLotIndex_;
    if (position >= int(lots.size())) {
        // The list is used up: its last lot, and the next component starts at its first lot.
        position = int(lots.size()) - 1;
        liLotIndex_ = 0;
    }
    const Lot& lot = lots[size_t(position)];
    if (heldByOtherRow(ss, row, lot.lotNo)) {
        takeWithoutLot(ss, row, remaining);
        return;
    }
    if (takeLot(ss, row, lot, remaining)) {
        liLotIndex_ = 0;
        return;
    }
    // The copy takes the next lot at its own call.
    ss.SetValueWithColID(kInput, row + 1, 0);
    liLotIndex_ = position + 1;
}

bool lsUnitQty(const clsSpread& ss, const QString& productionCount) {
    std::vector<InputRow> rows;
    for (int r = 1; r <= ss.MaxRows(); ++r)
        rows.push_back({productOf(ss, r), ss.TextWithColID(kUsage, r).toString(), ss.TextWithColID(kUnit, r).toString(),
                        ss.ValueWithColID(kInput, r).toDouble()});
    return unitQtyDiffers(rows, productionCount);
}

}  // namespace autolot
