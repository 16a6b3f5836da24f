#pragma once
// The plant database of the benchmarks: the demo plant of db/demo with, on top of it, the
// history a plant gathers over a number of days. About 500 products, 37 machines, 206
// employees; every day the finished products are shipped and what runs short is made or
// received, so work orders, runs, defects, downtime, mold shots, stock-ledger rows and lot
// genealogy accumulate day by day. A year holds about 100,000 work orders and runs, 1,000,000
// ledger rows, 100,000 lots and 500,000 lot-history rows. Every size is the same plant (the
// first written day books the stock on hand as opening stock), so that what a day looks like
// (today's board, today's histories, a product's open lots) stays the same and only the history
// grows.
//
// The data depend only on the size, the schema and the demo files; each size is generated once
// into the build tree and reused until one of those changes.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace plantyear {

// Today of the generated plant, a Tuesday afternoon, and the terminal's own address.
inline const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 0));
inline const QString kTerminalIp = QStringLiteral("10.0.0.7");

// The sizes the benchmarks compare, in days of history: about 10,000 stock-ledger rows, and
// ten years (about 10,000,000 ledger rows, 1,000,000 work orders, 5,000,000 lot-history rows).
inline constexpr int k10kLedgerRows = 4;
inline constexpr int kTenYears = 10 * 365;

// The path of the cached database with days of history, generated when missing; empty on
// failure.
QString cachedDatabase(int days, QString* error);

// Opens a private copy of the plant of this size as the program's database, in a fresh
// sandbox with the clock pinned to kNow; the plant of another size is closed first. Asking for
// the size that is open keeps it as it is.
bool use(int days, QString* error);

// Closes the plant: the next use opens a fresh copy.
void close();

}  // namespace plantyear
