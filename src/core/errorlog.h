#pragma once
// The monthly error log beside the program: one file per month named "yyyymm.err".
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace errorlog {

// File name of the month of `when`, e.g. "202403.err".
QString fileName(const QDate& when);

// One record, byte for byte: the bracketed time and error-number lines when `number` is not 0,
// the location line when `location` is not blank, and always a closing line break. A password
// that a driver's description or a message repeats from a connection string is written as "***".
QByteArray record(const QDateTime& when, long number, const QString& description,
                  const QString& location, const QString& message);

// Appends a record to the month's file beside the program. A file that cannot be opened or
// written loses the record and nothing else.
void append(long number, const QString& description, const QString& location, const QString& message);

}  // namespace errorlog
