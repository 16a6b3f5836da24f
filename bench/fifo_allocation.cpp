// First-in-first-out lot allocation with 10,000 lots of one component: the allocation rule on
// its own, and the run screen's whole rebuild (lots statement on an embedded database, lot grid
// binding, input grid rows). The need either fits in the first lot or spans every lot.
#include "core/clock.h"
#include "core/db/database.h"
#include "grid/clsSpread.h"
#include "run/component_grid.h"
#include "run/logic/fifo_allocation.h"
#include "support/testenv.h"

#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLots = 10000;
constexpr double kStock = 10;
const QDate kToday(2024, 3, 4);

void BM_AllocateRule(benchmark::State& state) {
    std::vector<fifo::Lot> lots;
    lots.reserve(kLots);
    for (int i = 0; i < kLots; ++i) lots.push_back({QStringLiteral("L%1").arg(i, 5, 10, QLatin1Char('0')), kStock});
    const double need = double(state.range(0));
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<fifo::Take> takes = fifo::allocate(need, lots);
        rows = takes.size();
        benchmark::DoNotOptimize(takes.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_AllocateRule)->Arg(5)->Arg(kLots * kStock - 5);

// 10,000 lots of CP-SF, ten each, in the components' fixture plant.
const QString kManyLots = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
    "INSERT INTO S_PRODUCT_STORE (PRODUCT_CODE, lot_no, IPGO_SU, REG_DATE)\n"
    "SELECT 'CP-SF', printf('L%05d', i), %2, '%3' FROM n;\n");

bool openManyLots(benchmark::State& state) {
    Clock::pin(QDateTime(kToday, QTime(10, 0)));
    if (testenv::openFixtureDatabase({testenv::readSource("tests/fixtures/plant.sql"),
                                      testenv::readSource("tests/fixtures/components_bom.sql"),
                                      kManyLots.arg(kLots).arg(kStock).arg(kToday.toString(Qt::ISODate))}))
        return true;
    state.SkipWithError("fixture database");
    return false;
}

// The lots statement alone, read into memory: the database's share of the rebuild.
void BM_LotsStatement(benchmark::State& state) {
    testenv::Sandbox sandbox;
    if (!openManyLots(state)) return;
    const Statement lots = components::componentLots("CP-FG", "CP-SF", kToday, gCon->dialect());
    for (auto _ : state) {
        RecordSet result;
        DbError error;
        if (!gCon->query(lots, &result, &error)) state.SkipWithError("lots statement");
        benchmark::DoNotOptimize(result.recordCount());
    }
}
BENCHMARK(BM_LotsStatement)->Unit(benchmark::kMillisecond);

struct Grid {
    QTableWidget table;
    clsSpread wrapper;
    explicit Grid(components::Target target) {
        wrapper.Spr(&table);
        componentgrid::layout(wrapper, target);
    }
};

void BM_RebuildInputGrid(benchmark::State& state) {
    testenv::Sandbox sandbox;
    if (!openManyLots(state)) return;
    Grid input(components::Target::InputGrid);
    Grid list(components::Target::HiddenList);
    Grid lots(components::Target::HiddenList);
    componentgrid::loadComponents(input.wrapper, list.wrapper, "010", "CP-FG", "bench");
    // Only CP-SF needs anything; the other components get no row.
    for (int row = 1; row <= list.wrapper.MaxRows(); ++row) {
        const bool sf = list.wrapper.TextWithColID(componentgrid::kProductCode, row).toString() == "CP-SF";
        componentgrid::setInputQuantity(input.wrapper, list.wrapper, row, sf ? double(state.range(0)) : 0.0);
    }
    for (auto _ : state) {
        componentgrid::allocateLots(input.wrapper, list.wrapper, lots.wrapper, "CP-FG", kToday, "bench");
        benchmark::DoNotOptimize(input.wrapper.MaxRows());
    }
    state.counters["rows"] = input.wrapper.MaxRows();
}
BENCHMARK(BM_RebuildInputGrid)->Arg(5)->Arg(kLots * kStock - 5)->Unit(benchmark::kMillisecond);

}  // namespace
