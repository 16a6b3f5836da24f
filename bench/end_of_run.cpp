// One whole end of a run (lot number, output, ten consumed input rows with their lot links, the
// transfer of a finished product into finished goods with its receipt, the work order, the run
// record and the mold shots) in its one transaction, against ledgers of different sizes. The
// cost should not grow with the number of ledger rows. The run ends on the last day of the
// ledgers' dates, as a run ends today: no later-dated rows have to be shifted.
#include "core/clock.h"
#include "core/db/database.h"
#include "support/end_of_run_batch.h"
#include "support/testenv.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kProducts = 1000;

void fillLedgers(int rows) {
    testenv::exec(QStringLiteral(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
        "INSERT INTO B_PRODUCT_MASTER (product_code, type, use_yn) SELECT 'P' || x, '자재', 1 FROM n").arg(kProducts));
    for (const QString& table : {QStringLiteral("S_PRODUCT_STORE"), QStringLiteral("P_PRODUCT_STORE")}) {
        testenv::exec(QStringLiteral(
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
            "INSERT INTO %3 (IPGO_NO, IPGO_NO_SUB, PRODUCT_CODE, IPGO_SU, CULGO_TYPE, lot_no, JEGO_SU, REG_DATE) "
            "SELECT '20240101001', '20240101001001', 'P' || (x % %2 + 1), 1, '재공품추가', 'L' || (x % 50), x / %2, "
            "'2024-' || printf('%02d', x % 12 + 1) || '-' || printf('%02d', x % 28 + 1) FROM n")
                          .arg(rows)
                          .arg(kProducts)
                          .arg(table));
    }
}

void BM_EndOfRun(benchmark::State& state) {
    testenv::Sandbox sandbox;
    Clock::pin(QDateTime(QDate(2024, 12, 30), QTime(17, 45)));
    if (!testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/plant.sql")),
                                       testenv::readSource(QStringLiteral("tests/fixtures/endrun_runs.sql"))})) {
        state.SkipWithError("no fixture database");
        return;
    }
    fillLedgers(int(state.range(0)));
    const Batch batch = benchrun::endOfRun();
    for (auto _ : state) {
        if (!gfEXECUTE_BATCH(batch, QStringLiteral("bench")))
            state.SkipWithError("the end was not booked");
        state.PauseTiming();
        // The same run ends again: its work order is running once more.
        testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = '20240304019001'"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EndOfRun)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
