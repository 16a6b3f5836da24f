// LIKE on the embedded database, which matches by the plant's collation in a function of its
// own: a search of 100,000 lots through the program's connection, as the order-creation search
// filters the part list and a number draw reads the day's numbers. SQLite's own LIKE (which
// folds only ASCII letters) over the same rows is the reference the search is measured against.
#include "core/db/database.h"
#include "support/testenv.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLots = 100'000;

// Lot numbers of the shapes the terminal makes: dated with a press, dated with a counter, and
// coils named in Hangul.
const char* const kLotNumbers =
    "CASE x % 3 WHEN 0 THEN '202403' || printf('%02d', 1 + x % 28) || '/PR-' || (x % 97)"
    " WHEN 1 THEN '202403' || printf('%02d', 1 + x % 28) || printf('%03d', x % 997)"
    " ELSE '코일-' || (x % 211) || '-' || (x % 13) END";

testenv::Sandbox* lots() {
    static testenv::Sandbox* sandbox = [] {
        auto* s = new testenv::Sandbox;
        testenv::openDatabase({QStringLiteral("CREATE TABLE S_LOT (lot_no TEXT COLLATE NOCASE_RTRIM);"),
                               QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < %1 - 1) "
                                              "INSERT INTO S_LOT SELECT %2 FROM n;")
                                   .arg(kLots)
                                   .arg(QString::fromUtf8(kLotNumbers))});
        return s;
    }();
    return sandbox;
}

const QString kTypedPart = QStringLiteral("%pr-1%");
const QString kDayNumbers = QStringLiteral("20240305%");
const QString kHangul = QStringLiteral("%일-2%");
const QString kDaySet = QStringLiteral("2024031[0-5]%");

// The search as the program sends it: through the dialect to the collation's LIKE.
void searchLots(benchmark::State& state, const QString& pattern) {
    lots();
    const Statement search{QStringLiteral("SELECT COUNT(*) FROM S_LOT WHERE lot_no LIKE ?"), {pattern}};
    int found = 0;
    for (auto _ : state) {
        RecordSet result;
        DbError error;
        if (!gCon->query(search, &result, &error)) {
            state.SkipWithError(error.description.toUtf8().constData());
            return;
        }
        found = result.rows().front().front().toInt();
    }
    state.counters["found"] = found;
}

// The same rows through SQLite's own LIKE, untranslated.
void searchLotsBySqlite(benchmark::State& state, const QString& pattern) {
    lots();
    int found = 0;
    for (auto _ : state) {
        found = testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM S_LOT WHERE lot_no LIKE ?"), {pattern}).toInt();
    }
    state.counters["found"] = found;
}

void BM_SearchTypedPart(benchmark::State& state) { searchLots(state, kTypedPart); }
void BM_SearchDayNumbers(benchmark::State& state) { searchLots(state, kDayNumbers); }
void BM_SearchHangul(benchmark::State& state) { searchLots(state, kHangul); }
void BM_SearchDaySet(benchmark::State& state) { searchLots(state, kDaySet); }
void BM_SqliteLikeTypedPart(benchmark::State& state) { searchLotsBySqlite(state, kTypedPart); }
void BM_SqliteLikeDayNumbers(benchmark::State& state) { searchLotsBySqlite(state, kDayNumbers); }

BENCHMARK(BM_SearchTypedPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchDayNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchHangul)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchDaySet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteLikeTypedPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteLikeDayNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
