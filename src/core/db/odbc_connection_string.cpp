#include "core/db/odbc_connection_string.h"

#include <QRegularExpression>

namespace odbc {

QString attributeValue(const QString& value) {
    // A semicolon ends the attribute, an opening brace at its start begins a braced value, and
    // drivers trim blanks around a plain value.
    const bool plain = !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) &&
                       !value.contains(QLatin1Char('}')) && value == value.trimmed();
    return plain ? value : braced(value);
}

QString braced(const QString& value) {
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
}

QString withoutPassword(const QString& text) {
    // A braced value runs to its closing brace (a doubled one belongs to it), a plain one to the
    // next semicolon.
    static const QRegularExpression password(QStringLiteral(R"(\b(PWD|PASSWORD)(\s*=\s*)(\{(?:[^}]|\}\})*\}?|[^;]*))"),
                                             QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(password, QStringLiteral("\\1\\2***"));
}

}  // namespace odbc
