#include "run/logic/input_quantity.h"

#include <algorithm>
#include <cmath>

namespace quantity {

double number(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double worked(double good, double goodAtLoad, double defects) { return good - goodAtLoad + defects; }

double input(const QString& usage, double worked) {
    const double need = tidy(number(usage) * worked);
    return need > 0 ? need : 0.0;
}

double tidy(double value) {
    const double rounded = std::round(value * 1e6) / 1e6;
    // Rounding a tiny negative value must not leave a negative zero behind.
    return rounded == 0 ? 0.0 : rounded;
}

std::optional<Split> splitOverStock(double input, double lotStock) {
    const double kept = std::clamp(lotStock, 0.0, std::max(input, 0.0));
    const double moved = tidy(input - kept);
    if (moved <= 0) return std::nullopt;
    return Split{kept, moved};
}

}  // namespace quantity
