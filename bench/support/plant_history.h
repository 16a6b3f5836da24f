#pragma once
// Writes the generated part of the plant-year database: the plant's further masters (car
// models, machines of other terminals, products with their bills of materials and molds,
// employees) and then, day by day up to today, what the plant did (see plant_year.h).
#include <QDate>
#include <QString>

struct sqlite3;

namespace plantyear {

// Appends the masters and `days` days of history ending today to db, which holds the demo
// plant; the caller runs it inside one transaction. The same arguments give the same rows.
bool appendHistory(sqlite3* db, int days, const QDate& today, QString* error);

}  // namespace plantyear
