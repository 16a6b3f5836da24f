// The stock of every lot summed over a ledger of a million movements with decimal quantities:
// the statement as the terminal sends it (exact decimal sums of the dialect) against the same
// statement with SQLite's own floating-point SUM, for one product's lots and for all lots.
#include "core/clock.h"
#include "core/db/connection.h"
#include "support/testenv.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMovements = 1'000'000;
constexpr int kProducts = 1000;

// Receipts of 0.1 .. 9.9 and issues of a third of them, over 50 lots a product.
const QString kLedger = QStringLiteral(
    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1)\n"
    "INSERT INTO S_PRODUCT_STORE (PRODUCT_CODE, lot_no, IPGO_SU, CULGO_SU, REG_DATE)\n"
    "SELECT 'P' || (x % %2), 'L' || (x / %2 % 50), CASE WHEN x % 3 = 0 THEN NULL ELSE (x % 99 + 1) / 10.0 END,\n"
    "       CASE WHEN x % 3 = 0 THEN (x % 33 + 1) / 10.0 END, '2024-03-01' FROM n;\n");

// The lots with stock, as the lot pickers ask for them.
QString lotStock(const QString& where) {
    return QStringLiteral("SELECT S_PS.product_code, S_PS.lot_no,\n"
                          "       IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) As jego\n"
                          "FROM S_PRODUCT_STORE S_PS\n"
                          "WHERE %1\n"
                          "GROUP BY S_PS.product_code, S_PS.lot_no\n"
                          "HAVING IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) > 0")
        .arg(where);
}

// SQLite's own reading of the same statement.
QString plainSqlite(QString tsql) { return tsql.replace(QStringLiteral("IsNull("), QStringLiteral("IFNULL(")); }

bool openLedger(benchmark::State& state) {
    Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    if (testenv::openFixtureDatabase({kLedger.arg(kMovements).arg(kProducts)})) return true;
    state.SkipWithError("fixture database");
    return false;
}

const char* const kWhere[] = {"S_PS.product_code = 'P7'", "S_PS.reg_date <= '2024-03-05'"};

void BM_ExactLotStock(benchmark::State& state) {
    testenv::Sandbox sandbox;
    if (!openLedger(state)) return;
    const Statement statement{lotStock(QLatin1StringView(kWhere[state.range(0)])), {}};
    int lots = 0;
    for (auto _ : state) {
        RecordSet result;
        DbError error;
        if (!gCon->query(statement, &result, &error)) state.SkipWithError("lot statement");
        lots = result.recordCount();
    }
    state.counters["lots"] = lots;
}

void BM_PlainLotStock(benchmark::State& state) {
    testenv::Sandbox sandbox;
    if (!openLedger(state)) return;
    const QString text = plainSqlite(lotStock(QLatin1StringView(kWhere[state.range(0)])));
    int lots = 0;
    for (auto _ : state) {
        QSqlQuery query(gCon->database());
        query.setForwardOnly(true);
        if (!query.exec(text)) state.SkipWithError("lot statement");
        lots = 0;
        while (query.next()) ++lots;
    }
    state.counters["lots"] = lots;
}

// 0: one product's lots (through the product's index entries), 1: every lot (the whole ledger).
BENCHMARK(BM_ExactLotStock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLotStock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
