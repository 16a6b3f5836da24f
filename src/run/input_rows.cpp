/*
 * Reads the input grid row by row into consumed inputs, and stops at the first row whose input
 * quantity stockmove::consumedQuantity cannot read.
 */
#include "run/input_rows.h"

#include "grid/clsSpread.h"
#include "run/component_grid.h"

namespace endrun {

std::optional<QList<stockmove::ConsumedInput>> gridInputs(const clsSpread& grid,
                                                          const std::function<QString(const QString& type)>& ledgerOf,
                                                          QString* failure) {
    QList<stockmove::ConsumedInput> inputs;
    // Rows run from 1 to MaxRows, so an empty grid gives an empty list, not nothing.
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const QVariant cell = grid.ValueWithColID(componentgrid::kInput, row);
        const std::optional<qint64> quantity = stockmove::consumedQuantity(cell);
        if (!quantity) {
            // failure may be null. The message names the 1-based row and the cell's text, and the
            // rows read so far are dropped.
            if (failure) *failure = QStringLiteral("%1행의 투입수량을 읽을 수 없습니다: \"%2\"").arg(row).arg(cell.toString());
            return std::nullopt;
        }
        // The ledger is chosen per row by passing the row's type text to ledgerOf.
        inputs << stockmove::ConsumedInput{grid.TextWithColID(componentgrid::kProductCode, row).toString(),
                                           grid.TextWithColID(componentgrid::kLotNo, row).toString(), *quantity,
                                           ledgerOf(grid.TextWithColID(componentgrid::kType, row).toString())};
    }
    return inputs;
}

}  // namespace endrun
