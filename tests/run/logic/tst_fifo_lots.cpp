// The lots a component offers to the first-in-first-out allocation: stock above zero dated up
// to today, lot "0" left out, in lot-number order.
#include "core/clock.h"
#include "core/db/database.h"
#include "run/logic/component_statements.h"
#include "run/logic/lot_fixture.h"
#include "support/testenv.h"

#include <QTest>

namespace {

const QDate kToday(2024, 3, 4);

// "lot:stock" per listed lot, in the order listed, by the statement the server is sent.
QStringList listedLots(const QString& component, Connection::Dialect server) {
    RecordSet lots;
    DbError error;
    if (!gCon->query(components::componentLots(QStringLiteral("CP-FG"), component, kToday, server), &lots, &error))
        return {QStringLiteral("error: ") + error.description};
    QStringList out;
    for (const QVariantList& row : lots.rows())
        out << row[7].toString() + u':' + QString::number(row[8].toDouble());
    return out;
}

}  // namespace

class TestFifoLots : public QObject {
    Q_OBJECT
private slots:
    void lots_data();
    void lots();
    void rowsCarryTheComponent();
};

void TestFifoLots::lots_data() {
    QTest::addColumn<QStringList>("ledger");  // as lotsteps::book writes them
    QTest::addColumn<QString>("component");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("lot-number order") << QStringList{"L-B:40:", "L-A:30:"} << "CP-SF" << QStringList{"L-A:30", "L-B:40"};
    QTest::newRow("letter case does not order")
        << QStringList{"w-02:10:", "W-01:10:", "w-03:10:"} << "CP-SF" << QStringList{"W-01:10", "w-02:10", "w-03:10"};
    // The plant collation's word sort: a hyphen weighs only between lots otherwise alike, every
    // other symbol sorts before the digits.
    QTest::newRow("hyphen weighs less than letters")
        << QStringList{"A-C:10:", "AB:10:", "A-B:10:"} << "CP-SF" << QStringList{"AB:10", "A-B:10", "A-C:10"};
    QTest::newRow("dated lot shapes")
        << QStringList{"20240304-2:1:", "202403041:1:", "20240304/PR01:1:", "20240304$1:1:", "20240304%1:1:"} << "CP-SF"
        << QStringList{"20240304$1:1", "20240304%1:1", "20240304/PR01:1", "202403041:1", "20240304-2:1"};
    QTest::newRow("Hangul after Latin letters") << QStringList{"코일-1:2:", "Z-1:2:"} << "CP-SF" << QStringList{"Z-1:2", "코일-1:2"};
    QTest::newRow("issues lower the stock") << QStringList{"L-B:50:", "L-B::10"} << "CP-SF" << QStringList{"L-B:40"};
    QTest::newRow("lot 0 never offered") << QStringList{"0:500:", "L-A:5:"} << "CP-SF" << QStringList{"L-A:5"};
    // Registered in another order (rows and dates) than their numbers.
    QTest::newRow("lot-number order, not registration order")
        << QStringList{"20240302/010:40::2024-03-03", "20240301/010:30::2024-03-01", "20240303/010:20::2024-03-02"}
        << "CP-SF" << QStringList{"20240301/010:30", "20240302/010:40", "20240303/010:20"};
    QTest::newRow("a lot whose issues equal its receipts")
        << QStringList{"20240229/010:20::2024-02-29", "20240229/010::20:2024-03-01", "20240301/010:5:"} << "CP-SF"
        << QStringList{"20240301/010:5"};
    QTest::newRow("receipts and issues cancel")
        << QStringList{"L-Z:20:", "L-Z::20", "L-A:5:"} << "CP-SF" << QStringList{"L-A:5"};
    QTest::newRow("more issued than received") << QStringList{"L-A:5:", "L-A::8"} << "CP-SF" << QStringList{};
    QTest::newRow("fractional stock") << QStringList{"L-A:0.5:"} << "CP-SF" << QStringList{"L-A:0.5"};
    QTest::newRow("dated after today") << QStringList{"L-C:100::2024-03-05", "L-A:5::2024-03-03"} << "CP-SF"
                                       << QStringList{"L-A:5"};
    QTest::newRow("another product's lots") << QStringList{"CP-NUT|N-1:9:"} << "CP-SF" << QStringList{};
    QTest::newRow("another product's rows of the same lot")
        << QStringList{"L-A:5:", "CP-NUT|L-A:9:", "CP-NUT|L-B:4:", "L-B:7:", "CP-NUT|L-B::20"} << "CP-SF"
        << QStringList{"L-A:5", "L-B:7"};
    QTest::newRow("product code in other letters") << QStringList{"cp-sf|L-B:6:", "L-B::2", "Cp-Sf|L-A:3:"} << "CP-SF"
                                                   << QStringList{"L-A:3", "L-B:4"};
    QTest::newRow("not a component of the run's product") << QStringList{"CP-SL|S-1:9:"} << "CP-SL" << QStringList{};
    QTest::newRow("no ledger rows") << QStringList{} << "CP-SF" << QStringList{};
}

void TestFifoLots::lots() {
    QFETCH(QStringList, ledger);
    QFETCH(QString, component);
    QFETCH(QStringList, expected);
    testenv::Sandbox sandbox;
    Clock::pin(QDateTime(kToday, QTime(10, 0)));
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource("tests/fixtures/plant.sql"),
                                          testenv::readSource("tests/fixtures/components_bom.sql")}));
    for (const QString& row : ledger) lotsteps::book(row);
    // The embedded database's statement reads the lots' balances; SQL Server's sums them all.
    QCOMPARE(listedLots(component, Connection::Dialect::Sqlite), expected);
    QCOMPARE(listedLots(component, Connection::Dialect::SqlServer), expected);
}

// The lot rows fill the hidden lot grid: the component's master fields, its usage and unit.
void TestFifoLots::rowsCarryTheComponent() {
    testenv::Sandbox sandbox;
    Clock::pin(QDateTime(kToday, QTime(10, 0)));
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource("tests/fixtures/plant.sql"),
                                          testenv::readSource("tests/fixtures/components_bom.sql")}));
    lotsteps::book("L-A:30:");
    RecordSet lots;
    DbError error;
    QVERIFY2(gCon->query(components::componentLots("CP-FG", "CP-SF", kToday, gCon->dialect()), &lots, &error),
             qPrintable(error.description));
    QCOMPARE(lots.fieldCount(), 13);
    QCOMPARE(lots.recordCount(), 1);
    QVariantList row = lots.rows().first();
    for (QVariant& v : row) v = v.toString();
    QCOMPARE(row, (QVariantList{"CP-SF", "씨피", "반제품", "CP-110", "B", "씨피 패널", "8", "L-A", "30", "0", "EA",
                                "0", "010"}));
}

QTEST_MAIN(TestFifoLots)
#include "tst_fifo_lots.moc"
