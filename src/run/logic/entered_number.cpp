#include "run/logic/entered_number.h"

#include <cmath>

namespace entered {

namespace {

std::optional<double> inRange(double value, Range range, QString* refusal) {
    QString why;
    if (value < double(range.least))
        why = QStringLiteral("입력할 수 있는 가장 작은 수는 %1 입니다.").arg(range.least);
    else if (value > double(range.most))
        why = QStringLiteral("입력할 수 있는 가장 큰 수는 %1 입니다.").arg(range.most);
    else
        return value;
    if (refusal) *refusal = why;
    return std::nullopt;
}

std::optional<double> parse(const QString& text, QString* refusal) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(value)) return value;
    if (refusal) *refusal = QStringLiteral("숫자만 입력할 수 있습니다.");
    return std::nullopt;
}

}  // namespace

bool fits(double value, Range range, QString* refusal) { return inRange(value, range, refusal).has_value(); }

std::optional<double> number(const QString& text, Range range, QString* refusal) {
    const std::optional<double> value = parse(text, refusal);
    return value ? inRange(*value, range, refusal) : std::nullopt;
}

std::optional<qint64> wholeNumber(const QString& text, Range range, QString* refusal) {
    const std::optional<double> value = parse(text, refusal);
    // Default rounding: halves to even.
    const std::optional<double> whole = value ? inRange(std::nearbyint(*value), range, refusal) : std::nullopt;
    if (!whole) return std::nullopt;
    return qint64(*whole);
}

}  // namespace entered
