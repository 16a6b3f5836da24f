// Which stock ledger the lot picker lists a component's lots from, and which of its lots it
// lists and finds by a ticket's scan: those with stock, as the plant's statement and the
// embedded database's alike answer.
#include "core/db/database.h"
#include "run/logic/lot_fixture.h"
#include "run/logic/lot_source.h"

#include <QTest>

Q_DECLARE_METATYPE(lotsource::Ledger)

using lotsource::Ledger;

namespace {

// "lot:stock" per row of the statement.
QStringList lotsOf(const Statement& statement) {
    RecordSet lots;
    DbError error;
    if (!gCon->query(statement, &lots, &error)) return {QStringLiteral("error: ") + error.description};
    QStringList out;
    for (const QVariantList& row : lots.rows()) out << row[2].toString() + u':' + QString::number(row[3].toDouble());
    return out;
}

}  // namespace

class TestLotSource : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.begin(); }
    void cleanup() { fixture.end(); }

    void ledger_data();
    void ledger();
    void lotsWithStock_data();
    void lotsWithStock();

private:
    lotsteps::Fixture fixture;
};

void TestLotSource::ledger_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("process");
    QTest::addColumn<Ledger>("ledger");
    QTest::newRow("finished product at the coil process") << "완제품" << "003" << Ledger::FinishedGoods;
    QTest::newRow("finished product at a press") << "완제품" << "010" << Ledger::FinishedGoods;
    QTest::newRow("semi-finished at blanking") << "반제품" << "029" << Ledger::Materials;
    QTest::newRow("semi-finished at inspection") << "반제품" << "028" << Ledger::Materials;
    QTest::newRow("material at the coil process") << "자재" << "003" << Ledger::Materials;
    QTest::newRow("semi-finished at a press") << "반제품" << "010" << Ledger::WorkInProcess;
    QTest::newRow("material without a process") << "자재" << "" << Ledger::WorkInProcess;
    QTest::newRow("no type at the coil process") << "" << "003" << Ledger::WorkInProcess;
    QTest::newRow("process code is not a prefix") << "자재" << "0030" << Ledger::WorkInProcess;
}

void TestLotSource::ledger() {
    QFETCH(QString, type);
    QFETCH(QString, process);
    QFETCH(Ledger, ledger);
    QCOMPARE(lotsource::ledgerFor(type, process), ledger);
}

void TestLotSource::lotsWithStock_data() {
    QTest::addColumn<Ledger>("ledger");
    QTest::addColumn<QStringList>("rows");  // of CP-SF, as lotsteps::book writes them
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("stock above 0") << Ledger::WorkInProcess << QStringList{"L1:10:", "L1::4"} << QStringList{"L1:6"};
    QTest::newRow("used up") << Ledger::WorkInProcess << QStringList{"L1:10:", "L1::10"} << QStringList{};
    QTest::newRow("overdrawn") << Ledger::WorkInProcess << QStringList{"L1:2:", "L1::5"} << QStringList{};
    // Receipts and issues are each rounded to hundredths before they are compared.
    QTest::newRow("less than a hundredth") << Ledger::WorkInProcess << QStringList{"L1:0.004:"} << QStringList{};
    QTest::newRow("stock in the material store") << Ledger::Materials << QStringList{"L1:3:"} << QStringList{"L1:3"};
}

// The picker's list, and a scan of each lot booked: found when listed, with the same stock.
void TestLotSource::lotsWithStock() {
    QFETCH(Ledger, ledger);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, listed);
    lotsteps::openPlantWith({"components_bom.sql"});
    for (const QString& row : rows) lotsteps::book(row, lotsource::tableOf(ledger));
    const QDate today = Clock::today();
    for (const Connection::Dialect server : {Connection::Dialect::Sqlite, Connection::Dialect::SqlServer})
        QCOMPARE(lotsOf(lotsource::lotList(ledger, "CP-SF", today, server)), listed);
    const QString lot = rows.first().section(QLatin1Char(':'), 0, 0);
    QCOMPARE(lotsOf(lotsource::scannedLot(ledger, "CP-SF", lot, today)), listed);
}

QTEST_GUILESS_MAIN(TestLotSource)
#include "tst_lot_source.moc"
