#include "core/db/column_sizes.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <optional>

namespace {

// The SQL Server schema as the build put it into the program.
const char kSchemaResource[] = ":/db/mssql/schema.sql";

QString key(const QString& table, const QString& column) {
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

// The script without its line comments; a "--" inside a quoted literal stays.
QString withoutComments(const QString& script) {
    QString kept;
    kept.reserve(script.size());
    bool quoted = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('-') && script.mid(i, 2) == QLatin1String("--")) {
            while (i < script.size() && script.at(i) != QLatin1Char('\n')) ++i;
            kept += QLatin1Char('\n');
            continue;
        }
        kept += c;
    }
    return kept;
}

// The column definitions between a CREATE TABLE's parentheses, split at the commas that stand
// outside inner parentheses ("NUMERIC(18,4)"). `open` is the position after the opening one.
QStringList definitions(const QString& script, qsizetype open) {
    QStringList items;
    qsizetype start = open;
    int depth = 0;
    for (qsizetype i = open; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && depth > 0) {
            --depth;
        } else if ((c == QLatin1Char(',') && depth == 0) || c == QLatin1Char(')')) {
            items << script.mid(start, i - start);
            start = i + 1;
            if (c == QLatin1Char(')')) break;
        }
    }
    return items;
}

// The text column one definition declares ("x1 NVARCHAR(50)"); nothing for any other.
std::optional<TextColumn> declaredText(const QString& type, const QString& size) {
    const QString t = type.toUpper();
    const bool characters = t == QLatin1String("NVARCHAR") || t == QLatin1String("NCHAR");
    const bool bytes = t == QLatin1String("VARCHAR") || t == QLatin1String("CHAR");
    if (!characters && !bytes) return std::nullopt;
    // A size left out means one; MAX is no size the column refuses at.
    if (size.isEmpty()) return TextColumn{1, bytes};
    bool ok = false;
    const int n = size.toInt(&ok);
    if (!ok || n <= 0) return std::nullopt;
    return TextColumn{n, bytes};
}

struct ServerColumns {
    QHash<QString, TextColumn> texts;
    QSet<QString> identities;
};

ServerColumns parseSchema(const QString& script) {
    static const QRegularExpression createTable(QStringLiteral(R"(\bCREATE\s+TABLE\s+\[?(\w+)\]?\s*\()"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression definition(
        QStringLiteral(R"(^\s*\[?(\w+)\]?\s+(\w+)\s*(?:\(\s*(\w+)\s*(?:,\s*\d+\s*)?\))?)"));
    static const QRegularExpression identity(QStringLiteral(R"(\bIDENTITY\b)"), QRegularExpression::CaseInsensitiveOption);
    ServerColumns columns;
    const QString text = withoutComments(script);
    for (auto table = createTable.globalMatch(text); table.hasNext();) {
        const QRegularExpressionMatch created = table.next();
        for (const QString& item : definitions(text, created.capturedEnd())) {
            const QRegularExpressionMatch column = definition.match(item);
            if (!column.hasMatch()) continue;
            const QString name = key(created.captured(1), column.captured(1));
            if (const auto sized = declaredText(column.captured(2), column.captured(3))) columns.texts.insert(name, *sized);
            if (identity.match(item).hasMatch()) columns.identities.insert(name);
        }
    }
    return columns;
}

const ServerColumns& schemaColumns() {
    static const ServerColumns columns = [] {
        QFile file(QString::fromLatin1(kSchemaResource));
        const bool opened = file.open(QIODevice::ReadOnly);
        Q_ASSERT_X(opened, "textColumn", "the SQL Server schema is missing from the program's resources");
        return opened ? parseSchema(QString::fromUtf8(file.readAll())) : ServerColumns{};
    }();
    return columns;
}

}  // namespace

int TextColumn::length(const QString& text) const {
    if (!countsBytes) return int(text.size());
    // Korean code page: ASCII takes one byte, every other character two. A character the code
    // page lacks is stored as '?'; counting it as two keeps the check on the safe side.
    int bytes = 0;
    for (const QChar c : text) bytes += c.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

bool TextColumn::holds(const QString& text) const {
    if (size <= 0) return true;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    return length(text.left(end)) <= size;
}

QString TextColumn::cut(QString text) const {
    int counted = length(text);
    while (counted > size) {
        counted -= length(text.right(1));
        text.chop(1);
    }
    return text;
}

TextColumn textColumn(const QString& table, const QString& column) {
    return schemaColumns().texts.value(key(table, column));
}

int textColumnSize(const QString& table, const QString& column) { return textColumn(table, column).size; }

bool isIdentityColumn(const QString& table, const QString& column) {
    return schemaColumns().identities.contains(key(table, column));
}
