#include "core/db/lot_stock_schema.h"

#include "core/db/ledger.h"

#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <optional>
#include <sqlite3.h>

namespace lotstock {
namespace {

const char kScriptResource[] = ":/db/sqlite/lot_stock.sql";

// The script's statements one by one, as a query runs them (a trigger's body holds several),
// without its comments, which stand on lines of their own: the SQLite ODBC driver takes a quote
// in a comment for the start of a text.
QStringList statementsOf(const QString& script) {
    QStringList lines = script.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.trimmed().startsWith(QLatin1String("--")); });
    QStringList statements;
    const QStringList pieces = lines.join(QLatin1Char('\n')).split(QLatin1Char(';'));
    QString pending;
    // The text after the last ";" ends no statement.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        pending += pieces[i] + QLatin1Char(';');
        if (sqlite3_complete(pending.toUtf8().constData())) {
            statements << pending.trimmed();
            pending.clear();
        }
    }
    return statements;
}

// The ledgers of the file that lack their balance; nothing when the file cannot be read.
std::optional<QStringList> lacking(const QSqlDatabase& db, QSqlError* error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        *error = query.lastError();
        return std::nullopt;
    }
    QSet<QString> tables;
    while (query.next()) tables << query.value(0).toString().toUpper();
    QStringList ledgers;
    for (const QString& ledger : ledger::kTables)
        if (tables.contains(ledger) && !tables.contains(ledger + QStringLiteral("_LOT_STOCK"))) ledgers << ledger;
    return ledgers;
}

}  // namespace

QString script(const QString& ledger) {
    QFile file(QString::fromLatin1(kScriptResource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("{{LEDGER}}"), ledger);
}

bool keep(const QSqlDatabase& db, QSqlError* error) {
    const std::optional<QStringList> before = lacking(db, error);
    if (before && before->isEmpty()) return true;
    QSqlQuery query(db);
    // Under the write lock, so that terminals opening the file together add them once.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *error = query.lastError();
        return false;
    }
    const std::optional<QStringList> ledgers = lacking(db, error);
    bool ok = ledgers.has_value();
    for (const QString& ledger : ledgers.value_or(QStringList()))
        for (const QString& statement : statementsOf(script(ledger))) ok = ok && query.exec(statement);
    if (ok && query.exec(QStringLiteral("COMMIT"))) return true;
    if (query.lastError().isValid()) *error = query.lastError();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return false;
}

}  // namespace lotstock
