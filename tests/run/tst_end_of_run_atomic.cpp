// The end of a run is one transaction: whichever row write of it fails, nothing of it stays.
// A finished product with two input rows and a mold writes into every table the end touches;
// a trigger aborts its first, second, third ... row write in turn, and each time every table
// must be as before. The end that finally meets no fault books everything.
#include "run/end_of_run_steps.h"

#include "core/db/connection.h"
#include "platform/messagebox.h"

#include <QFile>


using namespace endsteps;

namespace {
const QString kRun = QStringLiteral("20240304099001");  // ER-FG at 010, 20 good at load
const QString kInspectionRun = QStringLiteral("20240304094001");

// The inspection run with 7 good typed: its end writes the guard on the work order, the work
// order, the run record and the mold shots.
frm_S_dayReport& inspectionRunOfSeven() {
    openRuns({testenv::readSource(QStringLiteral("tests/fixtures/endrun_faults.sql"))});
    auto& f = openRun(kInspectionRun, QStringLiteral("M1"), QStringLiteral("028"), QStringLiteral("ER-MOLD"));
    typeGood(f, QStringLiteral("7"));
    f.Timer1_Timer();
    return f;
}
}  // namespace

class TestEndOfRunAtomic : public QObject {
    Q_OBJECT
private slots:
    void everyWriteFailsAlone();
    void failedEndCanBeEndedAgain();
    void endOnADeletedDatabaseFileSavesNothing();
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
    auto& f = inspectionRunOfSeven();
    testenv::exec(QStringLiteral("UPDATE fault_plan SET countdown = 4"));
    const QStringList before = everything();

    Operator op;
    f.btnEnd_Click();
    QCOMPARE(msgbox::script::texts(), QStringList{QStringLiteral("injected fault in B_METALLIC_COUNT INSERT")});
    QCOMPARE(op.messages(), QStringList{QStringLiteral("저장 실패")});
    QCOMPARE(everything(), before);
    QCOMPARE(f.lblOp_seq_sub->text(), kInspectionRun);

    testenv::exec(QStringLiteral("UPDATE fault_plan SET countdown = -1"));
    f.btnEnd_Click();
    QCOMPARE(op.messages().last(), QStringLiteral("저장이 완료되었습니다."));
    QCOMPARE(workOrder(kInspectionRun), QStringLiteral("7|0|3"));
    QCOMPARE(moldShots().size(), 1);
}

// SQLite would go on writing into a database file deleted under the terminal: the end would say
// it saved and the booking would be lost with the file.
void TestEndOfRunAtomic::endOnADeletedDatabaseFileSavesNothing() {
    testenv::Sandbox sandbox;
    auto& f = inspectionRunOfSeven();
    const QStringList before = everything();
    QVERIFY(QFile::remove(Connection::sqliteFilePath()));

    Operator op;
    f.btnEnd_Click();
    QCOMPARE(msgbox::script::texts(),
             QStringList{QStringLiteral("데이터베이스 파일이 지워졌거나 다른 파일로 바뀌었습니다. 저장하지 않았습니다. "
                                        "프로그램을 다시 시작하여 주십시요.")});
    QCOMPARE(op.messages(), QStringList{QStringLiteral("저장 실패")});
    // Read through the connection, which still holds the deleted file: nothing went into it.
    QCOMPARE(everything(), before);
    QCOMPARE(f.lblOp_seq_sub->text(), kInspectionRun);
}

QTEST_MAIN(TestEndOfRunAtomic)
#include "tst_end_of_run_atomic.moc"
