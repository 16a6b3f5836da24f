// The rules of a run's stock movements that need no database: the consumed quantity of an
// input row, the ledgers of a process and of a component's type, the ledger an input is issued
// from, and the run's lot number.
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
    void typeLedger_data();
    void typeLedger();
    void inputLedger_data();
    void inputLedger();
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

void TestStockMove::typeLedger_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ledger");
    QTest::newRow("finished product") << "완제품" << "P_PRODUCT_STORE";
    QTest::newRow("semi-finished") << "반제품" << "S_PRODUCT_STORE";
    QTest::newRow("material") << "자재" << "S_PRODUCT_STORE";
    QTest::newRow("none") << "" << "S_PRODUCT_STORE";
}

void TestStockMove::typeLedger() {
    QFETCH(QString, type);
    QFETCH(QString, ledger);
    QCOMPARE(stockmove::typeLedger(type), ledger);
}

void TestStockMove::inputLedger_data() {
    QTest::addColumn<QString>("own");  // the input's own ledger; empty for none
    QTest::addColumn<QString>("issuing");
    QTest::newRow("the run's output ledger") << "" << "S_MATERIAL_STORE";
    QTest::newRow("its own ledger") << "P_PRODUCT_STORE" << "P_PRODUCT_STORE";
}

// The consumption of the one input row, after the lot number and the output movement: its
// balance shift and its row go to the ledger it is issued from.
void TestStockMove::inputLedger() {
    QFETCH(QString, own);
    QFETCH(QString, issuing);
    const stockmove::Run run{"P1", "20240305001001", 10, "003", "", "2024-03-05", "반제품", "20240305/003", "", {}};
    const QList<Statement> statements =
        stockmove::statements(run, "S_MATERIAL_STORE", {stockmove::ConsumedInput{"C1", "L1", 4, own}});
    QVERIFY(statements.size() > 4);
    QVERIFY2(statements[3].text.startsWith("UPDATE " + issuing + '\n'), qPrintable(statements[3].text));
    QVERIFY2(statements[4].text.startsWith("INSERT INTO " + issuing + '\n'), qPrintable(statements[4].text));
    QCOMPARE(statements[4].params.value(2).toString(), "C1");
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
