#pragma once
// The embedded SQLite database: created from the schema and the demo plant beside the program
// at the very first start, before its data folder exists. Tests build their fixture databases
// the same way.
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>

namespace embedded {

// Runs the scripts (each a text of SQL statements) into a new database file at path, after
// replacing every "{{NAME}}" by its value. The file appears only when every script ran, in WAL
// mode and with an identity of its own (database_files.h). When path's folder does not exist
// either, the folder appears only together with the complete file. The file holds the workers'
// passwords: it and a folder made for it are private to the account.
bool createDatabase(const QString& path, const QStringList& scripts, const QHash<QString, QString>& placeholders,
                    QString* error);

enum class FirstStart {
    Ready,          // the data folder holds its database, made by this process or another one
    Failed,         // nothing was made; the error says why
    StillBuilding,  // another process has been making it for longer than this one waits
};

// The data folder of path with the demo plant in it (db/sqlite/schema.sql, then db/demo/*.sql
// in name order, from the program's folder), for a first start: the folder does not exist yet.
// Of several processes starting at once, one builds it while the others wait for it, each up
// to `wait`; the folder appears complete or not at all.
FirstStart provideDemoDatabase(const QString& path, std::chrono::milliseconds wait, QString* error);

// Takes every right of other accounts from the database file and its -wal and -shm files
// (SQLite gives those the database file's permissions when it makes them).
void keepPrivate(const QString& path);

// The demo plant's placeholders: the terminal's address and today's date forms.
QHash<QString, QString> demoPlaceholders();

}  // namespace embedded
