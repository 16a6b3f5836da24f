#pragma once
// The input grid's row operations of the multi-machine run screen: the added row that takes
// the part of a row's input its lot cannot give, and the cancel of a component row with its
// lot-history entry.
#include "core/db/statement.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace altrows {

// A row's input divided between its lot and an added row.
struct Split {
    double kept;   // stays on the row: what its lot holds, at most the input
    double moved;  // goes to the added row: the rest
};

// Nothing when the lot can give the whole input (a lot whose stock is below 0 gives nothing),
// so that neither row is ever booked beyond its lot or below 0.
std::optional<Split> splitOverStock(double input, double lotStock);

// The first row (from 1) other than activeRow whose product is the active row's; 0 when none.
int otherRowOfProduct(const QStringList& products, int activeRow);

// Deletes the lot-history entry of a component row: the component in the run's product under
// the row's lot.
Statement historyDelete(const QString& component, const QString& runProduct, const QString& lot);

}  // namespace altrows
