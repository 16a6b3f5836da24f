// The rules of a run's stock movements that need no database: the consumed quantity of an
// input row, the ledger of a process, and the run's lot number.
#include "run/logic/run_lot_number.h"
#include "run/logic/stock_move.h"

#include <QTest>

class TestStockMove : public QObject {
    Q_OBJECT
private slots:
    void consumedQuantity_data();
    void consumedQuantity();
    void processLedger_data();
    void processLedger();
    void runLot_data();
    void runLot();
};

void TestStockMove::consumedQuantity_data() {
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("quantity");
    // Rounded down, then made non-negative.
    QTest::newRow("2.7") << QVariant(2.7) << true << qint64(2);
    QTest::newRow("-2.5") << QVariant(-2.5) << true << qint64(3);
    QTest::newRow("-0.5") << QVariant(-0.5) << true << qint64(1);
    QTest::newRow("whole") << QVariant(12) << true << qint64(12);
    QTest::newRow("text with blanks") << QVariant(QStringLiteral(" 7.9 ")) << true << qint64(7);
    QTest::newRow("empty text") << QVariant(QString()) << true << qint64(0);
    QTest::newRow("nothing") << QVariant() << true << qint64(0);
    QTest::newRow("no number") << QVariant(QStringLiteral("삼십")) << false << qint64(0);
    QTest::newRow("beyond every whole quantity") << QVariant(1e20) << false << qint64(0);
    // The ledgers' quantity columns are NUMERIC(18,4): 14 whole digits.
    QTest::newRow("the largest the ledgers hold") << QVariant(99999999999999.0) << true << qint64(99999999999999);
    QTest::newRow("beyond the ledgers' columns") << QVariant(QStringLiteral("9000000000000000000")) << false << qint64(0);
}

void TestStockMove::consumedQuantity() {
    QFETCH(QVariant, cell);
    QFETCH(bool, readable);
    QFETCH(qint64, quantity);
    const std::optional<qint64> q = stockmove::consumedQuantity(cell);
    QCOMPARE(q.has_value(), readable);
    if (readable) QCOMPARE(*q, quantity);
}

void TestStockMove::processLedger_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("ledger");
    QTest::newRow("coil") << "003" << "S_MATERIAL_STORE";
    QTest::newRow("blanking") << "029" << "S_MATERIAL_STORE";
    QTest::newRow("press") << "010" << "S_PRODUCT_STORE";
    QTest::newRow("inspection") << "028" << "S_PRODUCT_STORE";
    QTest::newRow("none") << "" << "S_PRODUCT_STORE";
    QTest::newRow("Empty") << "Empty" << "S_PRODUCT_STORE";
}

void TestStockMove::processLedger() {
    QFETCH(QString, process);
    QFETCH(QString, ledger);
    QCOMPARE(stockmove::processLedger(process), ledger);
}

void TestStockMove::runLot_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("lot");
    QTest::newRow("coil") << "003" << "20240305/003";
    QTest::newRow("no process code") << "" << "20240305/Empty";
}

void TestStockMove::runLot() {
    QFETCH(QString, process);
    QFETCH(QString, lot);
    QCOMPARE(runlot::number(QDate(2024, 3, 5), process), lot);
}

QTEST_MAIN(TestStockMove)
#include "tst_stock_move.moc"
