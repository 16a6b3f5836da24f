#include "core/db/sqlite_dialect_values.h"

#include <QRegularExpression>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sqlite_dialect {

std::optional<Decimal> parseDecimal(std::string_view s, bool allowExponent) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
    bool any = false;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, any = true) d.digits += s[i];
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, any = true) {
            d.digits += s[i];
            --d.exponent;
        }
    }
    if (!any) return std::nullopt;
    if (allowExponent && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        char* end = nullptr;
        const std::string rest(s.substr(i + 1));
        const long e = std::strtol(rest.c_str(), &end, 10);
        if (end == rest.c_str() || *end != '\0') return std::nullopt;
        d.exponent += static_cast<int>(e);
        i = s.size();
    }
    if (i != s.size()) return std::nullopt;
    return d;
}

std::optional<Decimal> decimalOf(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return parseDecimal(buffer, true);
}

Decimal roundTo(Decimal d, int scale) {
    const int drop = -d.exponent - scale;
    if (drop <= 0) {
        d.digits.append(static_cast<std::size_t>(-drop), '0');
    } else if (static_cast<std::size_t>(drop) > d.digits.size()) {
        d.digits.assign(1, '0');
    } else {
        const bool up = d.digits[d.digits.size() - drop] >= '5';
        d.digits.resize(d.digits.size() - drop);
        if (up) {
            std::size_t i = d.digits.size();
            while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
            if (i == 0) {
                d.digits.insert(d.digits.begin(), '1');
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    d.exponent = -scale;
    const std::size_t significant = d.digits.find_first_not_of('0');
    d.digits.erase(0, significant == std::string::npos ? d.digits.size() : significant);
    if (d.digits.empty()) d.negative = false;
    return d;
}

QString decimalText(const Decimal& d) {
    const int scale = d.exponent < 0 ? -d.exponent : 0;
    std::string digits = d.digits;
    if (d.exponent > 0) digits.append(static_cast<std::size_t>(d.exponent), '0');
    if (digits.size() <= static_cast<std::size_t>(scale)) digits.insert(0, scale + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - scale);
    if (scale > 0) text += '.' + digits.substr(digits.size() - scale);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return QString::fromStdString((d.negative && !zero ? "-" : "") + text);
}

std::optional<qlonglong> textToInteger(QString text) {
    text = text.trimmed();
    if (text.isEmpty()) return 0;
    if (text.startsWith(u'+')) text.remove(0, 1);
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QDateTime toDateTimePrecision(const QDateTime& moment) {
    const int ms = moment.time().msec();
    const int ticks = (ms * 3 + 5) / 10;
    const QDateTime whole = moment.addMSecs(-ms);
    return whole.addMSecs((ticks * 10 + 1) / 3);
}

QString dateTimeText(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

std::optional<QString> textToDateTime(const QString& text) {
    // A date, optionally followed by a time after a blank or ODBC's T; or a time alone.
    static const QRegularExpression withDate(QStringLiteral(
        "^\\s*(\\d{4})(?:-(\\d{2})-(\\d{2})|(\\d{2})(\\d{2}))"
        "(?:(?:\\s+|T)(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?)?\\s*$"));
    static const QRegularExpression timeAlone(
        QStringLiteral("^\\s*()()()()()(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?\\s*$"));
    QRegularExpressionMatch m = withDate.match(text);
    if (!m.hasMatch()) m = timeAlone.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int year = 1900, month = 1, day = 1;
    if (m.capturedLength(1) > 0) {
        year = m.captured(1).toInt();
        month = (m.capturedLength(2) > 0 ? m.captured(2) : m.captured(4)).toInt();
        day = (m.capturedLength(3) > 0 ? m.captured(3) : m.captured(5)).toInt();
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1753) return std::nullopt;
    QTime time(0, 0);
    if (m.capturedLength(6) > 0) {
        const QString fraction = m.captured(9).leftJustified(3, u'0');
        time = QTime(m.captured(6).toInt(), m.captured(7).toInt(), m.captured(8).toInt(), fraction.toInt());
        if (!time.isValid()) return std::nullopt;
    }
    const QDateTime moment = toDateTimePrecision(QDateTime(date, time, Qt::UTC));
    if (moment.date().year() > 9999) return std::nullopt;
    return dateTimeText(moment);
}

std::optional<QString> formatDateTime(const QString& canonical, int style) {
    if (canonical.size() != 23) return std::nullopt;
    const QString time = canonical.mid(11, 8);
    switch (style) {
    case 108: return time;
    case 112: return canonical.left(4) + canonical.mid(5, 2) + canonical.mid(8, 2);
    case 114: return time + u':' + canonical.mid(20, 3);
    case 120: return canonical.left(19);
    case 121: return canonical;
    default: return std::nullopt;
    }
}

}  // namespace sqlite_dialect
