#include "run/logic/fifo_allocation.h"

#include "run/logic/input_quantity.h"

#include <algorithm>

namespace fifo {

std::vector<Take> allocate(double need, const std::vector<Lot>& lots) {
    double remaining = std::max(need, 0.0);
    if (lots.empty()) return {{kNoLot, 0, remaining}};
    std::vector<Take> takes;
    for (size_t i = 0; i < lots.size(); ++i) {
        const Lot& lot = lots[i];
        if (i + 1 == lots.size() || remaining < lot.stock) {
            takes.push_back({lot.lotNo, lot.stock, remaining});
            break;
        }
        takes.push_back({lot.lotNo, lot.stock, lot.stock});
        remaining = quantity::tidy(remaining - lot.stock);
    }
    return takes;
}

}  // namespace fifo
