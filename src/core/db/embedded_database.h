#pragma once
// The embedded SQLite database: created from the schema and the demo plant beside the program
// when its file is missing. Tests build their fixture databases the same way.
#include <QHash>
#include <QString>
#include <QStringList>

namespace embedded {

// Runs the scripts (each a text of SQL statements) into a new database file at path, after
// replacing every "{{NAME}}" by its value. The file appears only when every script ran. The
// file holds the workers' passwords: it and a folder made for it are private to the account.
bool createDatabase(const QString& path, const QStringList& scripts, const QHash<QString, QString>& placeholders,
                    QString* error);

// db/sqlite/schema.sql, then db/demo/*.sql in name order, from the program's folder.
bool createDemoDatabase(const QString& path, QString* error);

// Takes every right of other accounts from the database file and its -wal and -shm files
// (SQLite gives those the database file's permissions when it makes them).
void keepPrivate(const QString& path);

// The demo plant's placeholders: the terminal's address and today's date forms.
QHash<QString, QString> demoPlaceholders();

}  // namespace embedded
