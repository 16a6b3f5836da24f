// Lot allocation of single input rows without the operator (pre-progress stock first, splits
// onto the next lot) and the check of the input quantities against the production count.
#include "core/clock.h"
#include "grid/clsSpread.h"
#include "run/auto_allocation_grid.h"
#include "platform/forms.h"
#include "run/component_grid.h"
#include "run/edit_run.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace componentgrid;

namespace {

const QDate kToday(2024, 3, 4);
const QString kLocation = QStringLiteral("tst_auto_allocation");

// Twelve good (four at load) and three defects (one at load): ten worked since load.
const autolot::RunCounts kCounts{12, 4, 3, 1};

// "product:lot:stock[:date]" rows of the work-in-process ledger; a stock below 0 is booked as
// an issue.
void book(const QStringList& ledger) {
    for (const QString& row : ledger) {
        const QStringList f = row.split(QLatin1Char(':'));
        const double stock = f[2].toDouble();
        testenv::exec("INSERT INTO S_PRODUCT_STORE (PRODUCT_CODE, lot_no, IPGO_SU, CULGO_SU, REG_DATE) "
                      "VALUES (?, ?, ?, ?, ?)",
                      {f[0], f[1], stock < 0 ? QVariant() : QVariant(stock), stock < 0 ? QVariant(-stock) : QVariant(),
                       f.value(3, kToday.toString(Qt::ISODate))});
    }
}

// Appends "product:usage[:input[:lot]]" rows to an input grid as the component list loads them
// (input 0 and lot "0" unless given).
void addComponents(clsSpread& ss, const QStringList& components) {
    for (const QString& c : components) {
        const QStringList f = c.split(QLatin1Char(':'));
        const int row = ss.OneAddRow(0);
        ss.SetTextWithColID(kProductCode, row, f[0]);
        ss.SetTextWithColID(kUsage, row, f[1]);
        ss.SetTextWithColID(kLotNo, row, f.value(3, QStringLiteral("0")));
        ss.SetValueWithColID(kLotStock, row, 0);
        ss.SetValueWithColID(kInput, row, f.value(2, QStringLiteral("0")).toDouble());
    }
}

// "product|lot|stock|input|mark" per row, in row order; an empty cell stays empty.
QStringList rowsOf(const clsSpread& ss) {
    QStringList out;
    for (int row = 1; row <= ss.MaxRows(); ++row) {
        const auto number = [&ss, row](const QString& colID) {
            return ss.TextWithColID(colID, row).toString().isEmpty() ? QString()
                                                                     : ss.ValueWithColID(colID, row).toString();
        };
        out << QStringList{ss.TextWithColID(kProductCode, row).toString(), ss.TextWithColID(kLotNo, row).toString(),
                           number(kLotStock), number(kInput), ss.GetText(0, row)}
                   .join('|');
    }
    return out;
}

// An input grid of its own holding the components.
struct InputGrid {
    QTableWidget table;
    clsSpread ss;

    explicit InputGrid(const QStringList& components) {
        ss.Spr(&table);
        layout(ss, components::Target::InputGrid);
        addComponents(ss, components);
    }

    QStringList rows() const { return rowsOf(ss); }
};

}  // namespace

class TestAutoAllocation : public QObject {
    Q_OBJECT
private slots:
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        Clock::pin(QDateTime(kToday, QTime(10, 0)));
        QVERIFY(testenv::openFixtureDatabase());
    }
    void cleanup() { sandbox.reset(); }

    void allocation_data();
    void allocation();
    void screenCountsSinceLoad_data();
    void screenCountsSinceLoad();
    void unitQty_data();
    void unitQty();

private:
    std::unique_ptr<testenv::Sandbox> sandbox;
};

void TestAutoAllocation::allocation_data() {
    QTest::addColumn<bool>("walker");  // lsAutoLotCopy with its lot position, else lsAutoLot
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QStringList>("ledger");
    QTest::addColumn<int>("from");  // the row handled; the walker goes on with the rows below it
    QTest::addColumn<QStringList>("rows");

    // Ten worked since load throughout.
    for (const bool walker : {false, true}) {
        const char* name = walker ? "walker" : "single";
        QTest::addRow("%s: pre-progress stock before a lower lot number", name)
            << walker << QStringList{"SF:1"} << QStringList{"SF:20240301/010:50", "SF:20240302/선진행재고:50"} << 1
            << QStringList{"SF|20240302/선진행재고|50|10|"};
        QTest::addRow("%s: lot-number order", name)
            << walker << QStringList{"SF:1"}
            << QStringList{"SF:20240302/010:50", "SF:20240301/010:50", "SF:20240303/010:50"} << 1
            << QStringList{"SF|20240301/010|50|10|"};
        QTest::addRow("%s: stock equal to the need, no split", name)
            << walker << QStringList{"SF:1"} << QStringList{"SF:20240301/010:10", "SF:20240302/010:10"} << 1
            << QStringList{"SF|20240301/010|10|10|"};
        QTest::addRow("%s: a need of 10.7 takes 10", name)
            << walker << QStringList{"SF:1.07"} << QStringList{"SF:20240301/010:50"} << 1
            << QStringList{"SF|20240301/010|50|10|"};
        QTest::addRow("%s: a need of 37.9 takes 37", name)
            << walker << QStringList{"SF:3.79"} << QStringList{"SF:20240301/010:50"} << 1
            << QStringList{"SF|20240301/010|50|37|"};
        QTest::addRow("%s: stock cut to a whole number", name)
            << walker << QStringList{"SF:1"} << QStringList{"SF:20240301/010:50.9"} << 1
            << QStringList{"SF|20240301/010|50|10|"};
        QTest::addRow("%s: stock dated after today", name)
            << walker << QStringList{"SF:1"}
            << QStringList{"SF:20240301/010:50:2024-03-05", "SF:20240302/010:50"} << 1
            << QStringList{"SF|20240302/010|50|10|"};
        QTest::addRow("%s: lots without stock are never taken", name)
            << walker << QStringList{"SF:1"}
            << QStringList{"SF:20240301/010:0", "SF:20240302/010:-3", "SF:20240303/010:50"} << 1
            << QStringList{"SF|20240303/010|50|10|"};
    }

    // The single allocation measures the run's whole need against the first lot, whatever
    // the component's other rows hold; a split's copy waits with nothing written.
    QTest::newRow("single: a need of 37.9 over a lot of 30")
        << false << QStringList{"SF:3.79"} << QStringList{"SF:20240301/010:30", "SF:20240302/010:50"} << 1
        << QStringList{"SF|20240301/010|30|30|", "SF||||▶"};
    QTest::newRow("single: the lot another row holds, for the whole need")
        << false << QStringList{"SF:1:6:20240301/010", "SF:1"} << QStringList{"SF:20240301/010:50", "SF:20240302/010:50"}
        << 2 << QStringList{"SF|20240301/010|0|6|", "SF|20240301/010|50|10|"};
    QTest::newRow("single: no stock") << false << QStringList{"SF:1"} << QStringList{} << 1
                                      << QStringList{"SF|0|0|10|"};

    // The walker measures what the component's rows, the row itself included, do not cover.
    QTest::newRow("walker: split onto the next lot")
        << true << QStringList{"SF:1"} << QStringList{"SF:20240301/010:6", "SF:20240302/010:20"} << 1
        << QStringList{"SF|20240301/010|6|6|", "SF|20240302/010|20|4|▶"};
    QTest::newRow("walker: lots used up")
        << true << QStringList{"SF:2"} << QStringList{"SF:20240301/010:6", "SF:20240302/010:3"} << 1
        << QStringList{"SF|20240301/010|6|6|", "SF|20240302/010|3|3|▶", "SF|0|0|11|▶"};
    QTest::newRow("walker: the next component starts at its first lot")
        << true << QStringList{"SF:1", "NUT:1"}
        << QStringList{"SF:20240301/010:6", "SF:20240302/010:20", "NUT:20240301/020:5", "NUT:20240302/020:9"} << 1
        << QStringList{"SF|20240301/010|6|6|", "SF|20240302/010|20|4|▶", "NUT|20240301/020|5|5|",
                       "NUT|20240302/020|9|5|▶"};
    QTest::newRow("walker: the row's own input counts")
        << true << QStringList{"SF:1:4"} << QStringList{"SF:20240301/010:50"} << 1
        << QStringList{"SF|20240301/010|50|6|"};
    QTest::newRow("walker: a covered component takes its lot with input 0")
        << true << QStringList{"SF:1:10"} << QStringList{"SF:20240301/010:50"} << 1
        << QStringList{"SF|20240301/010|50|0|"};
    // A negative input would be booked as a consumption.
    QTest::newRow("walker: inputs beyond the need leave 0, not less")
        << true << QStringList{"SF:1:15"} << QStringList{"SF:20240301/010:50"} << 1
        << QStringList{"SF|20240301/010|50|0|"};
    QTest::newRow("walker: the lot another row holds leaves lot 0")
        << true << QStringList{"SF:1:6:20240301/010", "SF:1"}
        << QStringList{"SF:20240301/010:50", "SF:20240302/010:50"} << 2
        << QStringList{"SF|20240301/010|0|6|", "SF|0|0|4|"};
    QTest::newRow("walker: no stock writes nothing")
        << true << QStringList{"SF:1:7"} << QStringList{} << 1 << QStringList{"SF|0|0|7|"};
}

void TestAutoAllocation::allocation() {
    QFETCH(bool, walker);
    QFETCH(QStringList, components);
    QFETCH(QStringList, ledger);
    QFETCH(int, from);
    QFETCH(QStringList, rows);
    book(ledger);
    InputGrid grid(components);
    autolot::LotWalker lots;
    if (walker) {
        // One call per row, a split's copy by the next call, as the walker expects.
        for (int row = from; row <= grid.ss.MaxRows(); ++row) lots.lsAutoLotCopy(grid.ss, row, kCounts, kToday, kLocation);
    } else {
        autolot::lsAutoLot(grid.ss, from, kCounts, kToday, kLocation);
    }
    QCOMPARE(grid.rows(), rows);
    QCOMPARE(lots.liLotIndex(), 0);
}

void TestAutoAllocation::screenCountsSinceLoad_data() {
    QTest::addColumn<bool>("walker");
    QTest::addColumn<QStringList>("rows");
    // Good 12 (4 at load), defects 3 (1 at load): 10 worked, over lots A 6 and B 20.
    QTest::newRow("single") << false << QStringList{"SF|A|6|6|", "SF||||▶"};
    QTest::newRow("walker") << true << QStringList{"SF|A|6|6|", "SF|B|20|4|▶"};
}

// The run screen's own procedures take the counts from its run, and the walker's lot
// position lives on from one call to the next.
void TestAutoAllocation::screenCountsSinceLoad() {
    QFETCH(bool, walker);
    QFETCH(QStringList, rows);
    book({"SF:A:6", "SF:B:20"});
    auto& f = Forms::get<frm_S_dayReport>();
    steps::editRun(f, [](RunContext& r) {
        runcontext::setGood(r, 12);
        r.goodAtLoad = 4;
        r.defects = 3;
        r.defectsAtLoad = 1;
    });
    addComponents(*f.clsSS, {"SF:1"});
    if (walker) {
        for (int row = 1; row <= f.clsSS->MaxRows(); ++row) f.lsAutoLotCopy(row);
    } else {
        f.lsAutoLot(1);
    }
    QCOMPARE(rowsOf(*f.clsSS), rows);
}

void TestAutoAllocation::unitQty_data() {
    QTest::addColumn<QStringList>("rows");  // product:usage:unit:input
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("differs");
    QTest::newRow("ea, a fraction never matches") << QStringList{"A:2:ea:5"} << "2" << true;
    QTest::newRow("other unit, 2.5 rounds to 2") << QStringList{"A:2:KG:5"} << "2" << false;
    QTest::newRow("other unit, 3.5 rounds to 4") << QStringList{"A:1:KG:3.5"} << "3" << true;
    QTest::newRow("EA in capitals compares whole numbers") << QStringList{"A:2:EA:5"} << "2" << false;
    QTest::newRow("ea matches") << QStringList{"A:2:ea:4"} << "2" << false;
    QTest::newRow("a component's rows add up") << QStringList{"A:2:ea:3", "A:2:ea:1"} << "2" << false;
    QTest::newRow("second component differs") << QStringList{"A:2:ea:4", "B:1:KG:5"} << "2" << true;
    QTest::newRow("usage 0 is not compared") << QStringList{"A:0:KG:5"} << "2" << false;
    QTest::newRow("empty grid") << QStringList{} << "2" << false;
}

void TestAutoAllocation::unitQty() {
    QFETCH(QStringList, rows);
    QFETCH(QString, count);
    QFETCH(bool, differs);
    InputGrid grid({});
    for (const QString& r : rows) {
        const QStringList f = r.split(':');
        const int row = grid.ss.OneAddRow(0);
        grid.ss.SetTextWithColID(kProductCode, row, f[0]);
        grid.ss.SetTextWithColID(kUsage, row, f[1]);
        grid.ss.SetTextWithColID(kUnit, row, f[2]);
        grid.ss.SetValueWithColID(kInput, row, f[3].toDouble());
    }
    QCOMPARE(autolot::lsUnitQty(grid.ss, count), differs);
}

QTEST_MAIN(TestAutoAllocation)
#include "tst_auto_allocation.moc"
