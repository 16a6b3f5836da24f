// Writes for a run that another terminal ended, forced to an end or cancelled after this run
// screen loaded it: the defect, downtime and worker dialogs and the headcount write nothing
// into the closed run and tell the operator why. A write that fails because the connection
// itself is lost blames no other terminal.
#include "board/board_steps.h"
#include "dialogs/frmKey2_EngNum_login.h"
#include "platform/messagebox.h"
#include "run/frm_S_badqty.h"
#include "run/frm_S_bigadong2.h"
#include "run/frm_S_employee.h"
#include "support/testenv.h"
#include "dialog_steps.h"

#include <functional>

using namespace steps;

namespace {

const QString kNotRunning = QStringLiteral("저장 실패\n진행중인 작업이 아닙니다. 다른 곳에서 종료되었거나 취소되었습니다.");

// The next modal form is a dialog of the run: act on it, then close it if it is still open.
template <class Dialog>
void onNextDialog(const std::function<void(Dialog&)>& act) {
    modal::script::onNext([act](QWidget& form) {
        auto& dialog = dynamic_cast<Dialog&>(form);
        act(dialog);
        if (Forms::isLoaded<Dialog>()) Forms::unload<Dialog>();
    });
}

// What happens just before a write reaches the database (nothing, or the connection lost).
using BeforeWrite = std::function<void()>;

void saveDefects(frm_S_dayReport& run, const BeforeWrite& beforeWrite) {
    onNextDialog<frm_S_badqty>([beforeWrite](frm_S_badqty& d) {
        d.clsSS->SetValueWithColID(QStringLiteral("수량"), rowOf(*d.clsSS, QStringLiteral("부적합코드"), "B02"), "5");
        beforeWrite();
        d.cmdSave->click();
    });
    run.lblBad_Cnt_Click();
}

void saveDowntime(frm_S_dayReport& run, const BeforeWrite& beforeWrite) {
    onNextDialog<frm_S_bigadong2>([beforeWrite](frm_S_bigadong2& d) {
        d.clsSS->SetValueWithColID(QStringLiteral("분"), rowOf(*d.clsSS, QStringLiteral("비가동코드"), "D01"), "15");
        beforeWrite();
        d.cmdSave->click();
    });
    run.btnBigadong_Click();
}

// The worker's password is checked in the database first, on the keypad.
void saveWorker(frm_S_dayReport& run, const BeforeWrite& beforeWrite) {
    onNextDialog<frm_S_employee>([beforeWrite](frm_S_employee& d) {
        clickCell(*d.clsSS, QStringLiteral("작업자명"), rowOf(*d.clsSS, QStringLiteral("사번"), "E01"));
        modal::script::onNext([beforeWrite](QWidget& form) {
            auto& keypad = dynamic_cast<frmKey2_EngNum_login&>(form);
            for (const QChar digit : QStringLiteral("1111")) keypad.cmdDigit_Click(digit);
            keypad.Command13_Click();
            beforeWrite();
        });
        d.cmdSave->click();
    });
    run.btnEmpolyee_Click();
}

void saveHeadcount(frm_S_dayReport& run, const BeforeWrite& beforeWrite) {
    typeNextNumber(QStringLiteral("4"));
    beforeWrite();
    run.lblJakupsu_Click();
}

using Write = std::function<void(frm_S_dayReport&, const BeforeWrite&)>;

// The four writes by name.
Write writeNamed(const QString& name) {
    const QHash<QString, Write> writes{
        {QStringLiteral("defects"), saveDefects},
        {QStringLiteral("downtime"), saveDowntime},
        {QStringLiteral("worker"), saveWorker},
        {QStringLiteral("headcount"), saveHeadcount},
    };
    return writes.value(name);
}

// Everything the four writes may change.
QStringList written() {
    return rowTexts(QStringLiteral("SELECT Op_seq_sub, ProcessBad_code, Bad_Qty FROM P_BADQTY ORDER BY idx")) +
           rowTexts(QStringLiteral("SELECT Op_seq_sub, bigadong_code, Min FROM P_BIGADONG ORDER BY idx")) +
           rowTexts(QStringLiteral("SELECT Op_Seq_sub, Bad_Qty, employee_Su, employee_No FROM P_SANGSAN_MASTER "
                                   "ORDER BY Op_Seq_sub")) +
           rowTexts(QStringLiteral("SELECT seq, end_yn, employee_No FROM B_JAKUPJISI_MASTER ORDER BY seq"));
}

}  // namespace

class TestClosedRunWrites : public QObject {
    Q_OBJECT
private slots:
    void nothingWritten_data();
    void nothingWritten();
    void lostConnectionBlamesNoOne_data();
    void lostConnectionBlamesNoOne();
};

void TestClosedRunWrites::nothingWritten_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("elsewhere");  // what another terminal did, "; " between statements

    const QList<std::pair<const char*, QString>> closures{
        {"ended", QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = 'RD-WO1'")},
        {"cancelled", QStringLiteral("DELETE FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = 'RD240304001002'; "
                                     "UPDATE B_JAKUPJISI_MASTER SET end_yn = '1' WHERE seq = 'RD-WO1'")},
        {"forced to an end", QStringLiteral("DELETE FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = 'RD240304001002'; "
                                            "UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = 'RD-WO1'")},
        // The work order runs again, with another run record: this one is gone.
        {"cancelled and started again",
         QStringLiteral("DELETE FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = 'RD240304001002'; "
                        "INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, "
                        "Product_Code, Qty, Bad_Qty, Sdate, Stime, employee_Su, employee_No) VALUES ('RD-PROD1', "
                        "'RD-WO1', 'RD240304003', 'RD240304003001', '010', 'M1', 'FG1', 0, 0, '2024-03-04', "
                        "'09:00', 1, 'E02')")},
    };
    for (const char* write : {"defects", "downtime", "worker", "headcount"})
        for (const auto& [closure, statements] : closures)
            QTest::addRow("%s of a run %s elsewhere", write, closure) << QString::fromLatin1(write) << statements;
}

void TestClosedRunWrites::nothingWritten() {
    QFETCH(QString, write);
    QFETCH(QString, elsewhere);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    for (const QString& statement : elsewhere.split(QStringLiteral("; "))) testenv::exec(statement);
    const QStringList before = written();

    writeNamed(write)(run, [] {});

    QCOMPARE(lastMessage(), kNotRunning);
    QCOMPARE(written(), before);
    // Told in the screen's words only: the refusal shows no database box.
    QCOMPARE(msgbox::script::texts(), QStringList());
}

void TestClosedRunWrites::lostConnectionBlamesNoOne_data() {
    QTest::addColumn<QString>("write");
    for (const char* write : {"defects", "downtime", "worker", "headcount"})
        QTest::newRow(write) << QString::fromLatin1(write);
}

// The connection is lost just before the write and cannot be opened again, so neither the
// write nor the check of the run's state reaches the database: the operator sees the
// database's boxes, and no message says that another terminal ended the run.
void TestClosedRunWrites::lostConnectionBlamesNoOne() {
    QFETCH(QString, write);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    const QStringList before = written();

    writeNamed(write)(run, testenv::loseConnection);

    QVERIFY2(!msgbox::script::texts().filter(QStringLiteral("데이타베이스를 OPEN 할수 없습니다.")).isEmpty(),
             qPrintable(msgbox::script::texts().join(QLatin1Char('\n'))));
    QVERIFY2(!lastMessage().contains(QStringLiteral("진행중인 작업이 아닙니다")), qPrintable(lastMessage()));
    QVERIFY(testenv::regainConnection());
    QCOMPARE(written(), before);
}

QTEST_MAIN(TestClosedRunWrites)
#include "tst_closed_run_writes.moc"
