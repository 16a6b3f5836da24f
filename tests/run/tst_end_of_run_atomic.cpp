// The end of a run is one transaction: whichever row write of it fails, nothing of it stays.
// A finished product with two input rows and a mold writes into every table the end touches;
// a trigger aborts its first, second, third ... row write in turn, and each time every table
// must be as before. The end that finally meets no fault books everything.
#include "run/end_of_run_steps.h"

#include "platform/messagebox.h"


using namespace endsteps;

namespace {
const QString kRun = QStringLiteral("20240304099001");  // ER-FG at 010, 20 good at load
}

class TestEndOfRunAtomic : public QObject {
    Q_OBJECT
private slots:
    void everyWriteFailsAlone();
    void failedEndCanBeEndedAgain();
};

void TestEndOfRunAtomic::everyWriteFailsAlone() {
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    openRuns({testenv::readSource(QStringLiteral("tests/fixtures/endrun_faults.sql"))});
    auto& f = openRun(kRun, QStringLiteral("M1"), QStringLiteral("010"), QStringLiteral("ER-MOLD2"));
    typeGood(f, QStringLiteral("25"));
    setInputs(f, {QStringLiteral("ER-SL|S-01|3"), QStringLiteral("ER-RM|L-01|2")});
    f.Timer1_Timer();

    FaultWalk walk;
    failEveryWriteInTurn(f, walk);
    if (QTest::currentTestFailed()) return;

    // 18 statements, each writing one row, so each failed once: the guard on the work order;
    // the run's lot number; five ledger movements, each shifting one later-dated row and
    // inserting its own; two lot links; the receipt; the work order, the run record and the
    // shots.
    QCOMPARE(walk.savedAt, 19);
    QCOMPARE(walk.failedWrites, kEndWrites + QSet<QString>{"B_METALLIC_COUNT INSERT"});
    QCOMPARE(workOrder(kRun), QStringLiteral("25|0|3"));
    QCOMPARE(lotLinks().size(), 2);
    QCOMPARE(receipts().size(), 1);
    QCOMPARE(moldShots().size(), 1);
}

void TestEndOfRunAtomic::failedEndCanBeEndedAgain() {
    testenv::Sandbox sandbox;
    openRuns({testenv::readSource(QStringLiteral("tests/fixtures/endrun_faults.sql"))});
    // The inspection run writes the guard on the work order, the work order, the run record and
    // the mold shots.
    auto& f = openRun(QStringLiteral("20240304094001"), QStringLiteral("M1"), QStringLiteral("028"),
                      QStringLiteral("ER-MOLD"));
    typeGood(f, QStringLiteral("7"));
    f.Timer1_Timer();
    testenv::exec(QStringLiteral("UPDATE fault_plan SET countdown = 4"));
    const QStringList before = everything();

    Operator op;
    f.btnEnd_Click();
    QCOMPARE(msgbox::script::texts(), QStringList{QStringLiteral("injected fault in B_METALLIC_COUNT INSERT")});
    QCOMPARE(op.messages(), QStringList{QStringLiteral("저장 실패")});
    QCOMPARE(everything(), before);
    QCOMPARE(f.lblOp_seq_sub->text(), QStringLiteral("20240304094001"));

    testenv::exec(QStringLiteral("UPDATE fault_plan SET countdown = -1"));
    f.btnEnd_Click();
    QCOMPARE(op.messages().last(), QStringLiteral("저장이 완료되었습니다."));
    QCOMPARE(workOrder(QStringLiteral("20240304094001")), QStringLiteral("7|0|3"));
    QCOMPARE(moldShots().size(), 1);
}

QTEST_MAIN(TestEndOfRunAtomic)
#include "tst_end_of_run_atomic.moc"
