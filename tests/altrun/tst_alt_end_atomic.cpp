// The multi-machine run screen's end of run is one transaction: whichever row write of it
// fails, nothing of it stays. A finished product with two input rows writes into every table
// that end touches; a trigger aborts its first, second, third ... row write in turn, and each
// time every table must be as before. The end that finally meets no fault books everything.
#include "tst_alt_end_steps.h"

using namespace endsteps;

namespace {
const QString kRun = QStringLiteral("20240304099001");  // ER-FG at 010 on M1, 20 good at load
}

class TestAltEndAtomic : public QObject {
    Q_OBJECT
private slots:
    void everyWriteFailsAlone();
};

void TestAltEndAtomic::everyWriteFailsAlone() {
    testenv::Sandbox sandbox;
    // The run screen's fault plan alone: every statement of this end writes exactly one row.
    endsteps::openRuns({testenv::readSource(QStringLiteral("tests/fixtures/endrun_faults.sql"))});
    auto& f = altsteps::openRun(kRun, QStringLiteral("M1"), QStringLiteral("25"));
    altsteps::setInputs(f, {QStringLiteral("반제품|ER-SL|S-01|40|3"), QStringLiteral("자재|ER-RM|L-01|10|2")});

    FaultWalk walk;
    failEveryWriteInTurn(f, walk);
    if (QTest::currentTestFailed()) return;

    // 17 statements, each writing one row: the guard on the work order; the run's lot number;
    // five ledger movements, each shifting one later-dated row and inserting its own; two lot
    // links; the receipt; the work order and the run record.
    QCOMPARE(walk.savedAt, 18);
    QCOMPARE(walk.failedWrites, kEndWrites);
    QCOMPARE(altsteps::workOrder(kRun), QStringLiteral("25|25|0|3"));
    QCOMPARE(lotLinks().size(), 2);
    QCOMPARE(receipts().size(), 1);
}

QTEST_MAIN(TestAltEndAtomic)
#include "tst_alt_end_atomic.moc"
