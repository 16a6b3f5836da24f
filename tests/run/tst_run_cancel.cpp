// The run cancel and the forced completion on fixture runs: the rows they delete and update,
// their messages, the board after a cancel and the run context after a forced completion.
#include "app/screens.h"
#include "board/board_steps.h"
#include "board/frm_S_jakupjisi_list.h"
#include "dialogs/frm_MSG_004.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/messagebox.h"
#include "support/testenv.h"
#include "dialog_steps.h"

#include <QPushButton>
#include <QTimer>

using namespace steps;

namespace {

const QString kQuestion = QStringLiteral("진행중인 작업을 취소합니다");
const QString kNotRunning = QStringLiteral("진행중인 작업이 아닙니다. 다른 곳에서 종료되었거나 취소되었습니다.");

// Answers the cancel's confirmation (확인 or 취소) and returns the question it asked.
QString answerConfirmation(frm_S_dayReport& run, bool yes) {
    QString question;
    modal::script::onNext([&](QWidget& form) {
        auto& dialog = dynamic_cast<frm_MSG_004&>(form);
        question = dialog.Lb_msg->text();
        (yes ? dialog.Command14 : dialog.Command1)->click();
    });
    run.btnCancel_Click();
    return question;
}

QString orderStatus(const QString& order = QStringLiteral("RD-WO1")) {
    return testenv::scalar(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {order}).toString();
}

QStringList runs() { return rowTexts(QStringLiteral("SELECT Op_Seq_sub FROM P_SANGSAN_MASTER ORDER BY Op_Seq_sub")); }

// The run's defect and downtime rows, and the rows of the stock ledgers, which neither the
// cancel nor the forced completion touches.
QString leftOfRun(const QString& run = kOpenRun) {
    return rowTexts(QStringLiteral("SELECT (SELECT COUNT(*) FROM P_BADQTY WHERE Op_seq_sub = ?), "
                                   "(SELECT COUNT(*) FROM P_BIGADONG WHERE Op_seq_sub = ?), "
                                   "(SELECT COUNT(*) FROM S_PRODUCT_STORE) + (SELECT COUNT(*) FROM S_MATERIAL_STORE) "
                                   "+ (SELECT COUNT(*) FROM P_PRODUCT_STORE)"),
                    {run, run})
        .join(QString());
}

// Two orders of one day on top of the plant: 20240305002 not started, and 20240305003 running
// as the day's only run, with a defect and a downtime row.
const QString kOneRunOfTheDay = QStringLiteral(R"SQL(
INSERT INTO B_JAKUPJISI_MASTER
    (prod_no, seq, process_code, jisi_date, equipment_code, product_code, pumbun, order_qty, end_yn,
     employee_Su, employee_No, Juya_Gubun, Qty, Bad_Qty) VALUES
    ('20240305002', '20240305002001', '010', '2024-03-05', 'M1', 'SF1', 'SF-100', 40, '1', 1, '', '1', 0, 0),
    ('20240305003', '20240305003001', '010', '2024-03-05', 'M1', 'FG1', 'FG-100', 10, '2', 1, '', '1', 0, 0);
INSERT INTO P_SANGSAN_MASTER
    (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty,
     Sdate, Stime, Edate, Etime, Min, JISI_DATE, jakup_Date, employee_Su, employee_No) VALUES
    ('20240305003', '20240305003001', '20240305001', '20240305001001', '010', 'M1', 'FG1', 10, 0, 5,
     '2024-03-05', '08:00', '', '', 0, '2024-03-05', '2024-03-05', 1, '');
INSERT INTO P_BADQTY (Prod_No, Seq, Op_seq, Op_seq_sub, ProcessBad_code, Bad_Qty)
    VALUES ('', '', '20240305001', '20240305001001', 'B01', 5);
INSERT INTO P_BIGADONG (Prod_No, Seq, Op_seq, Op_seq_sub, bigadong_code, Min)
    VALUES ('', '', '20240305001', '20240305001001', 'D01', 30);
)SQL");

// Chooses the order on the board and presses the button.
void onBoard(const QString& prodNo, QPushButton* frm_S_jakupjisi_list::*button) {
    auto& board = Forms::get<frm_S_jakupjisi_list>();
    board.btnFind_Click();
    chooseRow(board, rowOf(board, prodNo));
    (board.*button)->click();
}

}  // namespace

class TestRunCancel : public QObject {
    Q_OBJECT
private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    void cancel();
    void cancelAnsweredNo();
    void cancelRefused_data();
    void cancelRefused();
    void cancelKeepsALoadedInspectionScreen();
    void forcedCompletion();
    void forcedCompletionRefused_data();
    void forcedCompletionRefused();
    void forcedCompletionFails();
    void forcedCompletionWithoutWorkOrder();
    void freedRunNumberStartsClean_data();
    void freedRunNumberStartsClean();
};

void TestRunCancel::cancel() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    QCOMPARE(answerConfirmation(run, true), kQuestion);

    QCOMPARE(runs(), QStringList({kEndedRun, kCoilRun}));
    QCOMPARE(orderStatus(), QStringLiteral("1"));
    QCOMPARE(orderStatus(QStringLiteral("RD-WO2")), QStringLiteral("2"));
    QCOMPARE(leftOfRun(), QStringLiteral("0:0:0"));
    QCOMPARE(lastMessage(), QStringLiteral("작업취소가 완료되었습니다."));

    // The board is in front with its list taken anew; the run screen is closed.
    QVERIFY(Forms::isLoaded<frm_S_jakupjisi_list>());
    auto& board = Forms::get<frm_S_jakupjisi_list>();
    QVERIFY(board.isVisible());
    const int row = rowOf(*board.clsSS, QStringLiteral("작업지시번호"), QStringLiteral("RD-PROD1"));
    QVERIFY(row > 0);
    QCOMPARE(board.clsSS->TextWithColID(QStringLiteral("완료여부"), row).toString(), QStringLiteral("미완료"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    // The question belongs to the run: the self-inspection screen was not loaded by it.
    QVERIFY(!Forms::isLoaded<frm_S_jajutest>());
}

void TestRunCancel::cancelAnsweredNo() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    answerConfirmation(run, false);
    QCOMPARE(runs(), QStringList({kEndedRun, kOpenRun, kCoilRun}));
    QCOMPARE(orderStatus(), QStringLiteral("2"));
    QCOMPARE(lastMessage(), QString());
    QVERIFY(Forms::isLoaded<frm_S_dayReport>());
    QCOMPARE(run.lblOp_seq_sub->text(), kOpenRun);
    QVERIFY(!Forms::isLoaded<frm_S_jajutest>());
}

void TestRunCancel::cancelRefused_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("runsAfter");
    QTest::addColumn<QString>("message");
    const QString closed = QStringLiteral("취소 실패\n") + kNotRunning;
    QTest::newRow("no run loaded") << "" << false << QStringList({kEndedRun, kOpenRun, kCoilRun}) << "취소 실패";
    QTest::newRow("run deleted by another terminal")
        << "DELETE FROM P_SANGSAN_MASTER WHERE Op_seq_sub = 'RD240304001002'" << true
        << QStringList({kEndedRun, kCoilRun}) << closed;
    QTest::newRow("work order missing") << "DELETE FROM B_JAKUPJISI_MASTER WHERE seq = 'RD-WO1'" << true
                                        << QStringList({kEndedRun, kOpenRun, kCoilRun}) << closed;
    // A booked end is never set back: its run record and the order's completion stay.
    QTest::newRow("run ended by another terminal")
        << "UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = 'RD-WO1'" << true
        << QStringList({kEndedRun, kOpenRun, kCoilRun}) << closed;
}

void TestRunCancel::cancelRefused() {
    QFETCH(QString, setUp);
    QFETCH(bool, loaded);
    QFETCH(QStringList, runsAfter);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loaded ? loadRun() : Forms::get<frm_S_dayReport>();
    if (!setUp.isEmpty()) testenv::exec(setUp);
    const QString statusBefore = orderStatus();

    // The question is asked whatever the screen holds.
    QCOMPARE(answerConfirmation(run, true), kQuestion);

    QCOMPARE(lastMessage(), message);
    QCOMPARE(runs(), runsAfter);
    QCOMPARE(orderStatus(), statusBefore);
    QCOMPARE(leftOfRun(), QStringLiteral("1:1:0"));
    QVERIFY(Forms::isLoaded<frm_S_dayReport>());
    QVERIFY(!Forms::isLoaded<frm_S_jakupjisi_list>() || !Forms::get<frm_S_jakupjisi_list>().isVisible());
    QCOMPARE(run.lblOp_seq_sub->text(), loaded ? kOpenRun : QString());
    // A count that is not one row is logged, not shown.
    QCOMPARE(msgbox::script::texts(), QStringList());
}

void TestRunCancel::cancelKeepsALoadedInspectionScreen() {
    testenv::Sandbox sandbox;
    openRuns();
    Forms::get<frm_S_jajutest>();
    auto& run = loadRun();
    answerConfirmation(run, false);
    QVERIFY(Forms::isLoaded<frm_S_jajutest>());
}

void TestRunCancel::forcedCompletion() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    run.clsSS->SetMaxRows(2);
    run.CmdST_Click();
    const QString okTotal = run.lbl_okcnt2->text();

    run.bnt_compulsion_Click();

    QCOMPARE(lastMessage(), QStringLiteral("강제종료가 완료되었습니다."));
    QCOMPARE(runs(), QStringList({kEndedRun, kCoilRun}));
    QCOMPARE(orderStatus(), QStringLiteral("3"));
    QCOMPARE(orderStatus(QStringLiteral("RD-WO2")), QStringLiteral("2"));
    QCOMPARE(leftOfRun(), QStringLiteral("0:0:0"));

    // The context is blank and the screen stays, polling as it was.
    QVERIFY(Forms::isLoaded<frm_S_dayReport>());
    for (QLabel* label : std::initializer_list<QLabel*>{
             run.lblJakupdate, run.lbl_juya, run.lblEmployee_name, run.lblEdTime, run.lblJakupsu,
             run.lbl_jakupjisi_num, run.lblOp_seq_sub, run.lblWC_code, run.lblWC_name, run.lblProduct_code,
             run.lblPumbun, run.lblProduct_name, run.lblCar_name, run.lblStandard, run.lblStDate, run.lblStTime,
             run.lblMin, run.lblProgress, run.lblemployee_no, run.lblseq, run.lblJakup_Cnt, run.lblequipment_code,
             run.lbl_badcnt2, run.lblProduct_type_code, run.lblProduct_Gubun, run.lblLotno, run.lblCar_code})
        QCOMPARE(label->objectName() + "=" + label->text(), label->objectName() + "=");
    for (QLabel* label : std::initializer_list<QLabel*>{run.lblJisi_Cnt, run.lblBad_Cnt, run.lblOk_Cnt})
        QCOMPARE(label->objectName() + "=" + label->text(), label->objectName() + "=0");
    QCOMPARE(run.lbl_okcnt2->text(), okTotal);
    QCOMPARE(run.clsSS->MaxRows(), 0);
    QVERIFY(!run.Timer2->isActive());
    QVERIFY(!Forms::isLoaded<frm_S_jakupjisi_list>() || !Forms::get<frm_S_jakupjisi_list>().isVisible());
}

void TestRunCancel::forcedCompletionRefused_data() {
    QTest::addColumn<QString>("elsewhere");  // what another terminal did, "; " between statements
    QTest::newRow("run already gone") << "DELETE FROM P_SANGSAN_MASTER WHERE Op_seq_sub = 'RD240304001002'";
    QTest::newRow("ended by another terminal") << "UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = 'RD-WO1'";
    QTest::newRow("cancelled by another terminal")
        << "DELETE FROM P_SANGSAN_MASTER WHERE Op_seq_sub = 'RD240304001002'; "
           "UPDATE B_JAKUPJISI_MASTER SET end_yn = '1' WHERE seq = 'RD-WO1'";
}

// Only a run that is still running is forced to an end; the screen lets go of it all the same.
void TestRunCancel::forcedCompletionRefused() {
    QFETCH(QString, elsewhere);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    for (const QString& statement : elsewhere.split(QStringLiteral("; "))) testenv::exec(statement);
    const QStringList runsBefore = runs();
    const QString statusBefore = orderStatus();

    run.bnt_compulsion_Click();

    QCOMPARE(lastMessage(), kNotRunning);
    QCOMPARE(msgbox::script::texts(), QStringList());
    QCOMPARE(runs(), runsBefore);
    QCOMPARE(orderStatus(), statusBefore);
    QCOMPARE(leftOfRun(), QStringLiteral("1:1:0"));
    QCOMPARE(run.lblOp_seq_sub->text(), QString());
    QCOMPARE(run.lblseq->text(), QString());
}

void TestRunCancel::forcedCompletionFails() {
    testenv::Sandbox sandbox;
    openRuns();
    testenv::exec(QStringLiteral("CREATE TRIGGER refuse_end BEFORE UPDATE OF end_yn ON B_JAKUPJISI_MASTER "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& run = loadRun();
    QVERIFY(run.Timer2->isActive());

    run.bnt_compulsion_Click();

    QCOMPARE(lastMessage(), QString());
    QVERIFY(msgbox::script::texts().join(' ').contains(QStringLiteral("refused")));
    QCOMPARE(runs(), QStringList({kEndedRun, kOpenRun, kCoilRun}));
    QCOMPARE(orderStatus(), QStringLiteral("2"));
    // Taken off the screen all the same; the board can open the run again.
    QCOMPARE(run.lblOp_seq_sub->text(), QString());
    QCOMPARE(run.lblseq->text(), QString());
    QVERIFY(run.Timer2->isActive());
}

void TestRunCancel::forcedCompletionWithoutWorkOrder() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    editRun(run, [](RunContext& r) { r.orderSeq.clear(); });
    run.bnt_compulsion_Click();
    QCOMPARE(lastMessage(), QString());
    QCOMPARE(runs(), QStringList({kEndedRun, kOpenRun, kCoilRun}));
    QCOMPARE(orderStatus(), QStringLiteral("2"));
    QCOMPARE(run.lblOp_seq_sub->text(), kOpenRun);
}

void TestRunCancel::freedRunNumberStartsClean_data() {
    QTest::addColumn<bool>("cancel");  // else the forced completion
    QTest::newRow("cancel") << true;
    QTest::newRow("forced completion") << false;
}

// The day's highest run number is drawn again by the next start once its run record is gone:
// the new run must not inherit the defects and downtime of the run taken off the floor.
void TestRunCancel::freedRunNumberStartsClean() {
    QFETCH(bool, cancel);
    const QString freed = QStringLiteral("20240305001001");
    testenv::Sandbox sandbox;
    Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/plant.sql")), kOneRunOfTheDay}));
    onBoard(QStringLiteral("20240305003"), &frm_S_jakupjisi_list::btnDayReport);
    auto& run = Forms::get<frm_S_dayReport>();
    QCOMPARE(run.lblOp_seq_sub->text(), freed);
    if (cancel)
        answerConfirmation(run, true);
    else
        run.bnt_compulsion_Click();
    QCOMPARE(runs(), QStringList());

    onBoard(QStringLiteral("20240305002"), &frm_S_jakupjisi_list::btnStart);
    auto& next = Forms::get<frm_S_dayReport>();
    QCOMPARE(next.lblOp_seq_sub->text(), freed);
    QCOMPARE(leftOfRun(freed), QStringLiteral("0:0:0"));
    QCOMPARE(next.lblBad_Cnt->text(), QStringLiteral("0"));
}

QTEST_MAIN(TestRunCancel)
#include "tst_run_cancel.moc"
