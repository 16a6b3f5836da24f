// Which stock ledger the lot picker lists a component's lots from.
#include "run/logic/lot_source.h"

#include <QTest>

Q_DECLARE_METATYPE(lotsource::Ledger)

using lotsource::Ledger;

class TestLotSource : public QObject {
    Q_OBJECT
private slots:
    void ledger_data();
    void ledger();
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

QTEST_APPLESS_MAIN(TestLotSource)
#include "tst_lot_source.moc"
