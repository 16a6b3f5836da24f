#pragma once
// The masters the plant-year database adds to the demo plant's: car models, the machines of
// ten other terminals, coils, slit coils, purchased parts and a hundred product families
// (assembly, two panels, blank) with their bills of materials, machines and molds, and 200
// more employees. Together with the demo's there are 500 products and 206 employees.
#include <QDate>

namespace sqlwriter {
class Database;
}

namespace plantyear {

void appendMasters(sqlwriter::Database& db, const QDate& today);

}  // namespace plantyear
