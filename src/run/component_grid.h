#pragma once
// The component grids of the run screens: the input grid of both (one row per component or
// component lot, with its input quantity; the run screen's also with coil rolls) and the run
// screen's hidden component list as loaded from the bill of materials and hidden lot grid of
// one component. Every cell is addressed by column ID.
#include "run/logic/auto_allocation.h"
#include "run/logic/component_statements.h"

#include <QDate>
#include <QString>

class clsSpread;

namespace componentgrid {

// Column IDs, in the grids' column order; the hidden grids lack the coil rolls.
inline const QString kProductCode = QStringLiteral("제품코드");
inline const QString kCarName = QStringLiteral("차종명");
inline const QString kType = QStringLiteral("구분");
inline const QString kPumbun = QStringLiteral("품번");
inline const QString kRevision = QStringLiteral("Rev.No");
inline const QString kProductName = QStringLiteral("제품명");
inline const QString kUsage = QStringLiteral("usage");
inline const QString kLotNo = QStringLiteral("LOT NO");
inline const QString kLotStock = QStringLiteral("LOT재고");
inline const QString kCoilRolls = QStringLiteral("코일롤수");
inline const QString kInput = QStringLiteral("투입수량");
inline const QString kUnit = QStringLiteral("단위");
inline const QString kComputed = QStringLiteral("계산수량");
inline const QString kProcessCode = QStringLiteral("공정코드");

// What sets the input grids of the two run screens apart besides their columns (each lays out
// its own); everything else about them is shared.
struct Kind {
    // The run screen's process rules: only the processes whose lots are picked by hand open the
    // lot picker, and the picker draws on the ledger of the run's process.
    bool processRules;
    // Title of the box that refuses an input quantity before anything was counted.
    QString inputRefusalTitle;
    // The ledger the automatic lots come from.
    autolot::Stores autoStores;
};

// Lays out an empty grid: 14 columns for the run screen's input grid, 13 for its hidden ones, 12
// for the plain grid.
void layout(clsSpread& grid, components::Target target);

// Reloads the run's component list into the input grid and the hidden list by the rules of the
// process code; for "028" both keep what they hold.
void loadComponents(clsSpread& input, clsSpread& list, const QString& processCode, const QString& product,
                    const QString& location);

// Writes quantity as a row's input and computed quantity: in one grid, or in the input grid and
// the list.
void setInputQuantity(clsSpread& grid, int row, double quantity);
void setInputQuantity(clsSpread& input, clsSpread& list, int row, double quantity);

// Splits an input row whose lot does not cover it: the row keeps kept, and a copy directly
// below it, marked "▶" and made the active row, takes excess on lot "0" with stock 0.
void splitRow(clsSpread& input, int row, double kept, double excess);

// Rebuilds the input grid from the list: for each component its lots of the work-in-process
// store first in, first out (the lots of one component pass through the lot grid).
void allocateLots(clsSpread& input, const clsSpread& list, clsSpread& lots, const QString& parentProduct,
                  const QDate& today, const QString& location);

}  // namespace componentgrid
