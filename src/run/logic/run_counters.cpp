#include "run/logic/run_counters.h"

#include "run/logic/entered_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runcount {

namespace {

std::optional<qint32> inRange(qint64 value) {
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

// A number written as a count's text: whole numbers without a decimal point or exponent.
QString numberText(double value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

}  // namespace

QString countText(const Count& count) { return count ? QString::number(*count) : QString(); }

Count countOf(const QVariant& field) {
    const std::optional<double> value = toNumber(field.toString());
    if (!value) return std::nullopt;
    const double whole = std::nearbyint(*value);
    // 2^63 is the first double beyond 64 bits.
    if (whole < -9223372036854775808.0 || whole >= 9223372036854775808.0) return std::nullopt;
    return qint64(whole);
}

std::optional<double> toNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<qint32> toCount(const QString& text) {
    const std::optional<qint64> value = entered::wholeNumber(
        text, {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()});
    if (!value) return std::nullopt;
    return qint32(*value);
}

std::optional<qint32> toCount(const Count& count) { return count ? inRange(*count) : std::nullopt; }

std::optional<qint32> production(const Count& good, const Count& defects) {
    const std::optional<qint32> g = toCount(good);
    const std::optional<qint32> d = toCount(defects);
    if (!g || !d) return std::nullopt;
    return inRange(qint64(*g) + qint64(*d));
}

qint64 largestBeside(const Count& otherCount) {
    const qint64 other = toCount(otherCount).value_or(0);
    return entered::kCount.most - std::clamp<qint64>(other, 0, entered::kCount.most);
}

std::optional<qint32> goodFromProduction(const Count& production, const Count& defects) {
    const std::optional<qint32> p = toCount(production);
    const std::optional<qint32> d = toCount(defects);
    if (!p || !d) return std::nullopt;
    return inRange(qint64(*p) - qint64(*d));
}

std::optional<CountUpdate> countingRule(bool connected, const Count& good, const Count& defects,
                                        const Count& productionCount) {
    if (connected) {
        const std::optional<qint32> g = goodFromProduction(productionCount, defects);
        if (!g) return std::nullopt;
        return CountUpdate{CountUpdate::Target::Good, *g};
    }
    const std::optional<qint32> p = production(good, defects);
    if (!p) return std::nullopt;
    return CountUpdate{CountUpdate::Target::Production, *p};
}

QString progressText(const Count& good, const Count& planned) {
    if (!good || !planned || *planned == 0) return QStringLiteral("0%");
    return numberText(std::trunc(double(*good) / double(*planned) * 100.0)) + QLatin1Char('%');
}

}  // namespace runcount
