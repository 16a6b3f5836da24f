#include "core/db/sqlite_dialect_decimals.h"

#include <algorithm>

namespace sqlite_dialect {
namespace {

constexpr int kMaxPrecision = 38;

// Addition, subtraction and unions keep the whole digits and give up decimals.
DecimalType keepingWholeDigits(int precision, int scale, int wholeDigits) {
    if (precision <= kMaxPrecision) return {precision, scale};
    return {kMaxPrecision, std::max(0, std::min(scale, kMaxPrecision - wholeDigits))};
}

// Multiplication and division: the scale gives way to whole digits up to 32 of them; beyond,
// a scale over 6 is cut to 6.
DecimalType keepingScale(int precision, int scale) {
    if (precision <= kMaxPrecision) return {precision, scale};
    const int wholeDigits = precision - scale;
    if (wholeDigits < 32) return {kMaxPrecision, std::min(scale, kMaxPrecision - wholeDigits)};
    return {kMaxPrecision, std::min(scale, 6)};
}

}  // namespace

DecimalType decimalResult(DecimalType a, DecimalType b, char16_t op) {
    const int wholeA = a.precision - a.scale;
    const int wholeB = b.precision - b.scale;
    switch (op) {
    case u'*': return keepingScale(a.precision + b.precision + 1, a.scale + b.scale);
    case u'/': {
        const int scale = std::max(6, a.scale + b.precision + 1);
        return keepingScale(wholeA + b.scale + scale, scale);
    }
    case u'%': {
        const int scale = std::max(a.scale, b.scale);
        return keepingWholeDigits(std::min(wholeA, wholeB) + scale, scale, std::min(wholeA, wholeB));
    }
    default: {
        const int scale = std::max(a.scale, b.scale);
        const int whole = std::max(wholeA, wholeB);
        return keepingWholeDigits(scale + whole + 1, scale, whole);
    }
    }
}

DecimalType decimalUnion(DecimalType a, DecimalType b) {
    const int scale = std::max(a.scale, b.scale);
    const int whole = std::max(a.precision - a.scale, b.precision - b.scale);
    return keepingWholeDigits(scale + whole, scale, whole);
}

}  // namespace sqlite_dialect
