/*
 * Judges one item row by parsing its limits once, sorting each reading into passing, failing, or
 * failing and marked, and folding those outcomes into a verdict and red marks. complete and passes
 * then summarise the whole grid from the row texts and verdicts.
 */
#include "inspection/item_judgement.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace judgement {

std::optional<double> number(const QString& text) {
    // The pattern decides the shape, so the commas can be removed afterwards; e.g. "1,234.5"
    // matches and becomes 1234.5.
    static const QRegularExpression shape(
        QStringLiteral("^[+-]?(?:\\d[\\d,]*(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = QString(trimmed).remove(QLatin1Char(',')).toDouble(&ok);
    // Between them, these checks turn an out-of-range exponent such as "1e999" into text rather
    // than a number.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

enum class Reading { Passes, Fails, FailsMarked };

Reading judgeReading(const std::optional<double>& min, const std::optional<double>& max, const QString& reading) {
    if (const std::optional<double> v = number(reading)) {
        // With both limits, a number outside either one is marked; e.g. min 10, max 20 and reading
        // 25 give FailsMarked. With one limit, a failure goes unmarked.
        if (min && max) return *v < *min || *v > *max ? Reading::FailsMarked : Reading::Passes;
        if (max) return *v <= *max ? Reading::Passes : Reading::Fails;
        if (min) return *v >= *min ? Reading::Passes : Reading::Fails;
        return Reading::Fails;
    }
    const QString word = reading.toUpper();
    // Upper-casing lets "ok" pass. An empty reading passes here, so an unfilled row can judge as
    // 합격 while complete reports false.
    const bool good = word.isEmpty() || word == QLatin1String("OK") || word == QStringLiteral("양호");
    return good ? Reading::Passes : Reading::FailsMarked;
}

}  // namespace

RowResult judgeRow(const QString& min, const QString& max, const Readings& readings) {
    const std::optional<double> low = number(min);
    const std::optional<double> high = number(max);
    RowResult result;
    bool fails = false;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Reading outcome = judgeReading(low, high, readings[i]);
        fails = fails || outcome != Reading::Passes;
        result.marked[i] = outcome == Reading::FailsMarked;
    }
    result.verdict = fails ? kFail : kPass;
    return result;
}

bool complete(const QList<Readings>& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const Readings& r) {
        return std::none_of(r.begin(), r.end(), [](const QString& v) { return v.isEmpty(); });
    });
}

bool passes(const QStringList& verdicts) { return !verdicts.contains(kFail); }

}  // namespace judgement
