#include "run/auto_allocation.h"

#include "core/db/database.h"
#include "grid/clsSpread.h"
#include "run/component_grid.h"
#include "run/fifo_allocation.h"
#include "run/input_quantity.h"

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

// The lots of the row's product in query order; none when the query fails.
std::vector<Lot> readLots(const clsSpread& ss, int row, Stores stores, const QDate& today, const QString& location) {
    std::vector<Lot> lots;
    if (gfOPEN_RS(productLots(productOf(ss, row), today, ledgerOf(ss, row, stores)), false, location)) {
        for (; !gRs.eof(); gRs.moveNext()) lots.push_back({gRs.field(0).toString(), gRs.field(1).toDouble()});
    }
    gRs.close();
    return lots;
}

// The whole-number input the component's rows other than row already take.
double takenByOtherRows(const clsSpread& ss, int row) {
    const QString product = productOf(ss, row);
    double taken = 0;
    for (int r = 1; r <= ss.MaxRows(); ++r)
        if (r != row && productOf(ss, r) == product) taken += std::trunc(ss.ValueWithColID(kInput, r).toDouble());
    return taken;
}

bool heldByOtherRow(const clsSpread& ss, int row, const QString& lotNo) {
    const QString product = productOf(ss, row);
    for (int r = 1; r <= ss.MaxRows(); ++r)
        if (r != row && productOf(ss, r) == product && ss.TextWithColID(kLotNo, r).toString() == lotNo) return true;
    return false;
}

// What the row still has to take: its whole-number need less the component's other rows.
double remainingNeed(const clsSpread& ss, int row, const RunCounts& counts) {
    const double worked = quantity::worked(counts.good, counts.goodAtLoad, counts.defects - counts.defectsAtLoad);
    const double need = std::trunc(quantity::input(ss.TextWithColID(kUsage, row).toString(), worked));
    return std::max(need - takenByOtherRows(ss, row), 0.0);
}

void takeWithoutLot(clsSpread& ss, int row, double quantity) {
    ss.SetTextWithColID(kLotNo, row, fifo::kNoLot);
    ss.SetValueWithColID(kLotStock, row, 0);
    ss.SetValueWithColID(kInput, row, std::trunc(quantity));
}

// Writes the lot into the row; true when it covers need, otherwise the row takes the lot's
// stock and a copy below takes the rest.
bool takeLot(clsSpread& ss, int row, const Lot& lot, double need) {
    const double stock = std::trunc(lot.stock);
    ss.SetTextWithColID(kLotNo, row, lot.lotNo);
    ss.SetValueWithColID(kLotStock, row, stock);
    if (lot.stock >= need) {
        ss.SetValueWithColID(kInput, row, std::trunc(need));
        return true;
    }
    ss.SetFocus(ss.GetColFromID(kLotNo), row);
    splitRow(ss, row, stock, need - stock);
    return false;
}

}  // namespace

Statement productLots(const QString& product, const QDate& today, lotsource::Ledger ledger) {
    // The ledger's name is one of the program's own three.
    return {QStringLiteral("SELECT  ISNULL(S_PS.lot_no,'0') as lot_no,\n"
                           "IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) as [재고],\n"
                           "MIN(S_PS.reg_date) As reg_date,\n"
                           "MIN(S_PS.idx) As idx,\n"
                           "CASE WHEN S_PS.lot_no LIKE '%선진행재고%' THEN '1'\n"
                           "ELSE '2' END AS gubun\n"
                           "From %1 S_PS\n"
                           "WHERE S_PS.product_code = ?\n"
                           "AND S_PS.reg_date <= ?\n"
                           "GROUP BY S_PS.lot_no\n"
                           "Having IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) > 0\n"
                           "ORDER BY gubun, S_PS.lot_no\n")
                .arg(lotsource::tableOf(ledger)),
            {product, today.toString(QStringLiteral("yyyy-MM-dd"))}};
}

void lsAutoLot(clsSpread& ss, int row, const RunCounts& counts, const QDate& today, const QString& location,
               Stores stores) {
    const double need = remainingNeed(ss, row, counts);
    for (const Lot& lot : readLots(ss, row, stores, today, location)) {
        if (heldByOtherRow(ss, row, lot.lotNo)) continue;
        takeLot(ss, row, lot, need);
        return;
    }
    takeWithoutLot(ss, row, need);
}

void LotWalker::lsAutoLotCopy(clsSpread& ss, int row, const RunCounts& counts, const QDate& today,
                              const QString& location, Stores stores) {
    const double remaining = remainingNeed(ss, row, counts);
    const std::vector<Lot> lots = readLots(ss, row, stores, today, location);
    if (lots.empty()) return;
    if (liLotIndex_ >= int(lots.size()) || heldByOtherRow(ss, row, lots[size_t(liLotIndex_)].lotNo)) {
        // The component's lots are used up: the rest waits without a lot.
        takeWithoutLot(ss, row, remaining);
        liLotIndex_ = 0;
        return;
    }
    liLotIndex_ = takeLot(ss, row, lots[size_t(liLotIndex_)], remaining) ? 0 : liLotIndex_ + 1;
}

bool unitQtyDiffers(const std::vector<InputRow>& rows, const QString& productionCount) {
    const QString countText = productionCount.trimmed();
    const double count = std::nearbyint(quantity::number(countText));
    bool differs = false;
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const InputRow& row = rows[i];
        sum += row.input;
        const bool lastOfComponent = i + 1 == rows.size() || rows[i + 1].product != row.product;
        if (!lastOfComponent) continue;
        const double usage = quantity::number(row.usage);
        if (usage != 0) {
            const double perUnit = sum / usage;
            if (row.unit == QLatin1String("ea"))
                differs |= QString::number(perUnit, 'g', 15) != countText;
            else
                differs |= std::nearbyint(perUnit) != count;
        }
        sum = 0;
    }
    return differs;
}

bool lsUnitQty(const clsSpread& ss, const QString& productionCount) {
    std::vector<InputRow> rows;
    for (int r = 1; r <= ss.MaxRows(); ++r)
        rows.push_back({productOf(ss, r), ss.TextWithColID(kUsage, r).toString(), ss.TextWithColID(kUnit, r).toString(),
                        ss.ValueWithColID(kInput, r).toDouble()});
    return unitQtyDiffers(rows, productionCount);
}

}  // namespace autolot
