#pragma once
// First-in-first-out allocation of one component's input need to its work-in-process lots.
#include <QString>
#include <vector>

namespace fifo {

// The lot number of a row that takes its quantity from no lot.
inline const QString kNoLot = QStringLiteral("0");

struct Lot {
    QString lotNo;
    double stock = 0;
};

// One input row: the lot it consumes, that lot's stock and the quantity taken from it.
struct Take {
    QString lotNo;
    double stock = 0;
    double quantity = 0;
    bool operator==(const Take&) const = default;
};

// Splits need over lots, which come in lot-number order with positive stocks. Each lot but
// the last gives its whole stock while the remaining need is at least that stock; the first
// lot whose stock exceeds the remaining need, or the last lot in any case, takes all that is
// left (the last even beyond its stock, so the whole need stays booked). A lot that the need
// used up exactly is followed by the next lot with 0, and a need of 0 still gives the first
// lot its row of 0: every component keeps a row the operator can see and type into. Without
// lots the whole need is one row on lot "0". A need below 0 counts as 0: the end of run books
// the rows as consumption.
std::vector<Take> allocate(double need, const std::vector<Lot>& lots);

}  // namespace fifo
