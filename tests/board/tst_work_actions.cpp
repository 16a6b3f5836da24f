// Starting, opening and cancelling work from the board: the chosen order, the worker's
// password, the checks, the run record and run number, the hand-over to the run screen (and the
// counts typed there), and what another terminal may have done since the list was read.
#include "app/screens.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/clock.h"
#include "dialogs/clicks.h"
#include "dialogs/frm_MSG_004.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "platform/navigator.h"
#include "platform/program.h"
#include "run/dialog_steps.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"
#include "board_steps.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// 001 names worker E01 (password 1111); 002 names none; 003 is running with its run; 004 is
// completed. All of 2024-03-05 on machine M1, process 010.
const QString kOrders = QStringLiteral(R"SQL(
INSERT INTO B_JAKUPJISI_MASTER
    (prod_no, seq, process_code, jisi_date, equipment_code, product_code, pumbun, order_qty, end_yn, employee_Su, employee_No, Juya_Gubun, Qty, Bad_Qty) VALUES
    ('20240305001', '20240305001001', '010', '2024-03-05', 'M1', 'FG1', 'FG-100', 100, '1', 2, 'E01', '1', 0, 0),
    ('20240305002', '20240305002001', '010', '2024-03-05', 'M1', 'SF1', 'SF-100', 40,  '1', 1, '',    '1', 0, 0),
    ('20240305003', '20240305003001', '010', '2024-03-05', 'M1', 'FG1', 'FG-100', 10,  '2', 1, '',    '1', 0, 0),
    ('20240305004', '20240305004001', '010', '2024-03-05', 'M1', 'FG1', 'FG-100', 10,  '3', 1, '',    '1', 0, 0);
INSERT INTO P_SANGSAN_MASTER
    (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, Sdate, Stime, Edate, Etime, Min, JISI_DATE, jakup_Date, employee_Su, employee_No) VALUES
    ('20240305003', '20240305003001', '20240305050', '20240305050001', '010', 'M1', 'FG1', 10, 0, 0, '2024-03-05', '08:00', '', '', 0, '2024-03-05', '2024-03-05', 1, '');
)SQL");

// The pinned morning time for most tests. A start at 09:30:15 is stored as Stime "09:30" and
// Last_time "093015", as startWritesTheRunAndHandsItOver checks.
const QDateTime kMorning(QDate(2024, 3, 5), QTime(9, 30, 15));

// Counts run rows for one order line. The tests pass prodNo + "001", which is the Seq form used in
// the fixture. Zero means the order was never started.
int runsOf(const QString& seq) {
    return testenv::scalar("SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE Seq = ?", {seq}).toInt();
}
// Reads the order's end_yn as text. When the order row is gone, the result converts to an empty
// string. cancel and theChosenOrderStaysChosen rely on that emptiness to mean the order was
// deleted.
QString statusOf(const QString& prodNo) {
    return testenv::scalar("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE prod_no = ?", {prodNo}).toString();
}

}  // namespace

// Drives the board form, with modal dialogs, message boxes and program ends scripted through the
// test environment. Each test function, and each data row, runs against a new sandbox and a
// freshly loaded fixture database.
class WorkActionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

    // The clock is pinned before the database opens and before the board is fetched. The board
    // therefore reads its list at that time. runNumberIsOfTheOrdersDate depends on this to read
    // the list before midnight and start after it. A fixture that fails to load aborts the whole
    // run.
    frm_S_jakupjisi_list& openBoard(const QDateTime& now = kMorning) {
        Clock::pin(now);
        if (!testenv::openFixtureDatabase({testenv::readSource("tests/fixtures/plant.sql"), kOrders}))
            qFatal("fixture database");
        return Forms::get<frm_S_jakupjisi_list>();
    }

    // Clicks the order's row (which paints its process and machine orange) and returns the row.
    int choose(frm_S_jakupjisi_list& board, const QString& prodNo) {
        // rowOf gives 0 when the order is not listed. Rows are counted from 1, so the guard skips
        // the click for a missing order and the caller still receives the 0.
        const int row = steps::rowOf(board, prodNo);
        if (row > 0) steps::chooseRow(board, row);
        return row;
    }

    // Clicks the button and returns the message texts shown while the click ran. An empty list
    // means the action went through without any message box.
    QStringList press(QPushButton* button) {
        return steps::messagesDuring([button] { button->click(); });
    }

    // Only visible process buttons whose text matches are considered, and the first match is
    // clicked. If none matches, the test fails with the name it looked for.
    void clickProcess(frm_S_jakupjisi_list& board, const QString& name) {
        for (QPushButton* b : board.btnEquipment)
            if (!b->isHidden() && b->text() == name) return b->click();
        QFAIL(qPrintable(name));
    }

private slots:
    // The run screen's board button reaches the board as in the terminal.
    void initTestCase() { app::registerScreens(); }
    // A new sandbox for every test function and every data row, so scripted answers and shown-form
    // records from one case never reach the next.
    void init() { sandbox = std::make_unique<testenv::Sandbox>(); }
    // Dropping the sandbox here ends the case's environment before the next init creates another.
    void cleanup() { sandbox.reset(); }

    // Starting order 002 must write exactly one run row with these values, move the order to
    // running, and show the run screen filled from the order.
    void startWritesTheRunAndHandsItOver() {
        auto& board = openBoard();
        choose(board, "20240305002");
        // No message box at all: 002 names no worker, so no keypad is shown, and every check
        // passes.
        QCOMPARE(press(board.btnStart), QStringList());

        const auto run = testenv::rows(
            "SELECT Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, "
            "Sdate, Edate, Stime, Etime, Min, JISI_DATE, jakup_Date, employee_Su, employee_No, Last_date, Last_time, "
            "User_id FROM P_SANGSAN_MASTER WHERE Seq = '20240305002001'");
        // One run row for 002's line, not one per press or per machine.
        QCOMPARE(run.size(), 1);
        // Op_Seq 20240305051 is one past 003's run 20240305050 on the same date, and Op_Seq_sub
        // appends "001". Sdate and Stime come from the pinned clock. employee_No stays empty
        // because 002 names no worker.
        const QVariantList expected{"20240305002", "20240305002001", "20240305051", "20240305051001", "010", "M1", "SF1", 40,
                                    0, 0, "2024-03-05", "", "09:30", "", 0, "2024-03-05", "2024-03-05", 1, "", "2024-03-05",
                                    "093015", ""};
        // Both sides are compared as strings, so integer columns such as JisiQty 40 and text
        // columns are checked the same way.
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(run[0][i].toString(), expected[i].toString());
        // The start moves end_yn from '1' (not started) to '2' (running), the value the fixture
        // gives 003.
        QCOMPARE(statusOf("20240305002"), QStringLiteral("2"));

        // The hand-over loads and shows the run screen. Its labels carry the new run number and
        // the order, machine and process of the chosen row.
        QVERIFY(Forms::isLoaded<frm_S_dayReport>());
        auto& runScreen = Forms::get<frm_S_dayReport>();
        QVERIFY(runScreen.isVisible());
        QCOMPARE(runScreen.lblOp_seq_sub->text(), QStringLiteral("20240305051001"));
        QCOMPARE(runScreen.lblProd_no->text(), QStringLiteral("20240305002"));
        QCOMPARE(runScreen.lblequipment_code->text(), QStringLiteral("M1"));
        QCOMPARE(runScreen.lblProcess_code->text(), QStringLiteral("010"));
        // The status label shows the not-started text the board row had, not the stored running
        // status.
        QCOMPARE(runScreen.lblEnd_Yn->text(), QStringLiteral("미완료"));
        // No mold label, since the fixture registers no molds for SF1.
        QCOMPARE(runScreen.lblMold_No->text(), QString());
        // The board is not searched again: the row still reads as not started.
        QCOMPARE(board.clsSS->TextWithColID("완료여부", steps::rowOf(board, "20240305002")).toString(),
                 QStringLiteral("미완료"));
    }

    // Each row gives one run already stored and the run number expected for 002's start. The
    // number is the order's date followed by one past the greatest counter of that date.
    void runNumberIsOfTheOrdersDate_data() {
        QTest::addColumn<QString>("otherRun");
        QTest::addColumn<QString>("number");
        QTest::newRow("first of the date") << "" << "20240305001";
        QTest::newRow("after the date's greatest") << "20240305007" << "20240305008";
        QTest::newRow("the start day's numbers do not count") << "20240306004" << "20240305001";
    }
    // The 23:58 list and the 00:05 start show that the number and JISI_DATE follow the order's
    // date, while Sdate follows the start day.
    void runNumberIsOfTheOrdersDate() {
        QFETCH(QString, otherRun);
        QFETCH(QString, number);
        // The list was read before midnight; the start comes after it.
        auto& board = openBoard(QDateTime(QDate(2024, 3, 5), QTime(23, 58)));
        // All runs are cleared, so the only other number is the row's otherRun. Without it, 003's
        // run 20240305050 would make every expected number 20240305051.
        testenv::exec("DELETE FROM P_SANGSAN_MASTER");
        // A bare run row holding only the two numbers is enough to count in the numbering.
        if (!otherRun.isEmpty())
            testenv::exec("INSERT INTO P_SANGSAN_MASTER (Op_Seq, Op_Seq_sub) VALUES (?, ?)", {otherRun, otherRun + "001"});
        choose(board, "20240305002");
        // The clock moves past midnight after the list was read and the row was tapped.
        Clock::pin(QDateTime(QDate(2024, 3, 6), QTime(0, 5)));
        QCOMPARE(press(board.btnStart), QStringList());
        const auto run = testenv::rows("SELECT Op_Seq, Op_Seq_sub, Sdate, JISI_DATE FROM P_SANGSAN_MASTER WHERE Seq = '20240305002001'");
        QCOMPARE(run.size(), 1);
        QCOMPARE(run[0][0].toString(), number);
        QCOMPARE(run[0][1].toString(), number + "001");
        // Sdate is the start day, 2024-03-06, while the number keeps the 20240305 prefix. The
        // "start day" row shows that 20240306004 is ignored and numbering begins at 20240305001.
        QCOMPARE(run[0][2].toString(), QStringLiteral("2024-03-06"));
        QCOMPARE(run[0][3].toString(), QStringLiteral("2024-03-05"));
        // The run screen receives the same sub-number that was stored.
        QCOMPARE(Forms::get<frm_S_dayReport>().lblOp_seq_sub->text(), number + "001");
    }

    // Order 001 names worker E01 with password 1111; 002 names no worker. keypad says whether the
    // password keypad appears, and started whether the run gets written.
    void workersPassword_data() {
        QTest::addColumn<QString>("prodNo");
        QTest::addColumn<QString>("typed");  // "close": the keypad is closed
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("started");
        QTest::newRow("right password") << "20240305001" << "1111" << true << true;
        QTest::newRow("wrong password") << "20240305001" << "1112" << true << false;
        QTest::newRow("keypad closed") << "20240305001" << "close" << true << false;
        QTest::newRow("order without worker") << "20240305002" << "" << false << true;
    }
    void workersPassword() {
        QFETCH(QString, prodNo);
        QFETCH(QString, typed);
        QFETCH(bool, keypad);
        QFETCH(bool, started);
        auto& board = openBoard();
        choose(board, prodNo);
        // The keypad is modal, so its answer must be queued before the press that opens it.
        if (keypad) {
            if (typed == "close")
                steps::closeNextKeypad();
            else
                steps::typeNextPassword(typed);
        }
        const QStringList messages = press(board.btnStart);
        // The keypad form appears exactly when the order names a worker.
        QCOMPARE(modal::script::shownForms().contains("frmKey2_EngNum_login"), keypad);
        // A wrong password and a closed keypad end the same way, with the one wrong-password
        // message.
        QCOMPARE(messages, started ? QStringList() : QStringList{"비밀번호가 틀립니다."});
        QCOMPARE(runsOf(prodNo + "001"), started ? 1 : 0);
        // A refusal leaves the order at '1'. A start moves it to '2'.
        QCOMPARE(statusOf(prodNo), started ? QStringLiteral("2") : QStringLiteral("1"));
    }

    // Each row sets up one way the start is refused. The start must show exactly its message
    // through frm_MSG_001, and must write no run and load no run screen.
    void startIsRefused_data() {
        QTest::addColumn<QString>("prodNo");
        QTest::addColumn<QString>("how");  // row: click the row; focus: only focus it; process: process button only
        QTest::addColumn<QString>("typed");  // the worker's password, asked first; empty: no keypad
        QTest::addColumn<QString>("message");
        QTest::newRow("running") << "20240305003" << "row" << "" << "이미 진행중인 작업입니다.";
        QTest::newRow("completed") << "20240305004" << "row" << "" << "이미 완료된 작업입니다.";
        QTest::newRow("no process chosen") << "20240305002" << "focus" << "" << "공정을 먼저 선택하십시오.";
        QTest::newRow("no machine chosen") << "20240305002" << "process" << "" << "설비를 선택해주십시오.";
        // The password comes before every check of the order and the buttons.
        QTest::newRow("no process chosen, worker named") << "20240305001" << "focus" << "1111" << "공정을 먼저 선택하십시오.";
        QTest::newRow("no machine chosen, worker named") << "20240305001" << "process" << "1111" << "설비를 선택해주십시오.";
        QTest::newRow("wrong password, no process chosen") << "20240305001" << "focus" << "1112" << "비밀번호가 틀립니다.";
        QTest::newRow("wrong password, no machine chosen") << "20240305001" << "process" << "1112" << "비밀번호가 틀립니다.";
        QTest::newRow("empty list") << "" << "empty" << "" << "작업지시가 없습니다.";
    }
    void startIsRefused() {
        QFETCH(QString, prodNo);
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto& board = openBoard();
        // The number of runs before the press, compared afterwards, so a refusal is shown to add
        // nothing.
        const int runsBefore = testenv::scalar("SELECT COUNT(*) FROM P_SANGSAN_MASTER").toInt();
        if (how == "row") {
            choose(board, prodNo);
        } else if (how == "focus") {
            // Focus moves the grid cursor to the row without the click that paints its process and
            // machine, so no process counts as chosen.
            board.clsSS->SetFocus(1, steps::rowOf(board, prodNo));
        } else if (how == "process") {
            // The process button alone chooses a process. The row is then only focused, so no
            // machine is chosen.
            clickProcess(board, "프레스");
            board.clsSS->SetFocus(1, steps::rowOf(board, prodNo));
        } else {
            // The orders are deleted before the process button is pressed. The start then has to
            // report that the list holds no orders.
            testenv::exec("DELETE FROM B_JAKUPJISI_MASTER");
            clickProcess(board, "프레스");
        }
        // Queued before the press, because the keypad comes first. The "wrong password" rows show
        // the password check is made ahead of the process and machine checks.
        if (!typed.isEmpty()) steps::typeNextPassword(typed);
        QCOMPARE(press(board.btnStart), QStringList{message});
        // With a password, the keypad is shown before the message form. Without one, the message
        // form is the only form shown.
        QCOMPARE(modal::script::shownForms(), (typed.isEmpty() ? QStringList{"frm_MSG_001"}
                                                               : QStringList{"frmKey2_EngNum_login", "frm_MSG_001"}));
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM P_SANGSAN_MASTER").toInt(), runsBefore);
        QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    }

    // Each row changes order 002 after the list was read and the row tapped. The start must
    // re-read the order rather than trust the list.
    void anOrderChangedMeanwhileIsNotStarted_data() {
        QTest::addColumn<QString>("meanwhile");  // empty: started once already from the same list
        QTest::addColumn<QString>("message");
        QTest::newRow("started by another terminal")
            << "UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE prod_no = '20240305002'" << "이미 진행중인 작업입니다.";
        QTest::newRow("started twice from the same list") << "" << "이미 진행중인 작업입니다.";
        QTest::newRow("cancelled by another terminal")
            << "DELETE FROM B_JAKUPJISI_MASTER WHERE prod_no = '20240305002'" << "다른 곳에서 취소된 작업지시입니다.";
    }
    void anOrderChangedMeanwhileIsNotStarted() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        auto& board = openBoard();
        choose(board, "20240305002");
        // The other terminal's change is applied between the tap and the press.
        if (!meanwhile.isEmpty()) {
            testenv::exec(meanwhile);
        } else {
            // The first start from this list succeeds. The run screen is then unloaded, so its
            // absence after the second press shows the refusal loaded nothing.
            QCOMPARE(press(board.btnStart), QStringList());
            Forms::unload<frm_S_dayReport>();
        }
        QCOMPARE(press(board.btnStart), QStringList{message});
        // A repeated start keeps the single run from the first press. The other rows write none.
        QCOMPARE(runsOf("20240305002001"), meanwhile.isEmpty() ? 1 : 0);
        QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    }

    // end_yn values other than '2' (running) and '3' (completed) must not block a start, including
    // a value set after the list was read.
    void anyStatusButRunningOrCompletedStarts_data() {
        QTest::addColumn<QVariant>("status");  // end_yn of 002
        QTest::addColumn<bool>("beforeTheList");  // set before the list is read, else after the tap
        // An invalid QVariant binds as SQL NULL.
        QTest::newRow("no status") << QVariant() << true;
        QTest::newRow("empty status") << QVariant("") << true;
        QTest::newRow("another status") << QVariant("0") << true;
        QTest::newRow("status emptied since the list was read") << QVariant() << false;
    }
    void anyStatusButRunningOrCompletedStarts() {
        QFETCH(QVariant, status);
        QFETCH(bool, beforeTheList);
        auto& board = openBoard();
        const auto setStatus = [&status] {
            testenv::exec("UPDATE B_JAKUPJISI_MASTER SET end_yn = ? WHERE prod_no = '20240305002'", {status});
        };
        if (beforeTheList) {
            setStatus();
            // The list is searched again so the row shows the changed status.
            board.btnFind_Click();
        }
        choose(board, "20240305002");
        // Read before the list, a NULL, empty or '0' status leaves the status column empty. Read
        // from the fixture's '1', it shows the not-started text.
        QCOMPARE(board.clsSS->TextWithColID("완료여부", board.clsSS->ActiveRow()).toString(),
                 beforeTheList ? QString() : QStringLiteral("미완료"));
        // Set after the tap, NULL reaches only the database, so the start sees a status the list
        // never showed.
        if (!beforeTheList) setStatus();
        QCOMPARE(press(board.btnStart), QStringList());
        QCOMPARE(runsOf("20240305002001"), 1);
        QCOMPARE(statusOf("20240305002"), QStringLiteral("2"));
        QVERIFY(Forms::get<frm_S_dayReport>().isVisible());
    }

    // Numbers for a date end at counter 999. A run 20240305999 stored for the order's date means
    // no next number is available. The start must report a critical error and store nothing.
    void aFailedStartStoresNothing() {
        auto& board = openBoard();
        // The date has given out all its run numbers.
        testenv::exec("INSERT INTO P_SANGSAN_MASTER (Op_Seq, Op_Seq_sub) VALUES ('20240305999', '20240305999001')");
        choose(board, "20240305002");
        board.btnStart->click();
        // Only the last box is checked; earlier boxes during the click are not part of the
        // assertion.
        const auto boxes = msgbox::script::shown();
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(boxes.last().text, QStringLiteral("저장실패"));
        QCOMPARE(boxes.last().title, QStringLiteral("오류"));
        QCOMPARE(int(boxes.last().icon), int(msgbox::Icon::Critical));
        QCOMPARE(runsOf("20240305002001"), 0);
        // Nothing is half-done: the status stays '1', no run row exists, and no run screen is
        // loaded.
        QCOMPARE(statusOf("20240305002"), QStringLiteral("1"));
        QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    }

    // SF1's bill of materials: absent, a node with no child, or a node with a material below. Only
    // the childless node draws the warning.
    void billOfMaterialsWarning_data() {
        QTest::addColumn<QString>("bom");
        QTest::addColumn<bool>("warned");
        QTest::newRow("no bill of materials") << "" << false;
        QTest::newRow("node without children")
            << "INSERT INTO B_BOM (bom_code, high_bom_code, product_code, bom_type) VALUES ('B1', NULL, 'SF1', '반제품')"
            << true;
        QTest::newRow("node with a material below")
            << "INSERT INTO B_BOM (bom_code, high_bom_code, product_code, bom_type) VALUES "
               "('B1', NULL, 'SF1', '반제품'), ('B2', 'B1', 'RM1', '자재')"
            << false;
    }
    void billOfMaterialsWarning() {
        QFETCH(QString, bom);
        QFETCH(bool, warned);
        auto& board = openBoard();
        if (!bom.isEmpty()) testenv::exec(bom);
        choose(board, "20240305002");
        // Clicked directly rather than through press, because the warning is read from the
        // message-box record.
        board.btnStart->click();
        const QString warning = QStringLiteral("해당 제품의 BOM 구조가 등록되있지않습니다. 설정바랍니다.");
        QCOMPARE(msgbox::script::texts().contains(warning), warned);
        // The warning comes in the first box shown, titled as an error.
        if (warned) QCOMPARE(msgbox::script::shown().first().title, QStringLiteral("오류"));
        // The warning does not stop the start; the run is written in every row.
        QCOMPARE(runsOf("20240305002001"), 1);  // started all the same
    }

    // Opening the running order 003 shows its stored run 20240305050001 with status "진행중", and
    // writes nothing.
    void openShowsTheRun() {
        auto& board = openBoard();
        choose(board, "20240305003");
        QCOMPARE(press(board.btnDayReport), QStringList());
        auto& runScreen = Forms::get<frm_S_dayReport>();
        QVERIFY(runScreen.isVisible());
        QCOMPARE(runScreen.lblOp_seq_sub->text(), QStringLiteral("20240305050001"));
        QCOMPARE(runScreen.lblProd_no->text(), QStringLiteral("20240305003"));
        QCOMPARE(runScreen.lblEnd_Yn->text(), QStringLiteral("진행중"));
        QCOMPARE(runScreen.lblProcess_code->text(), QStringLiteral("010"));
        QCOMPARE(runScreen.lblequipment_code->text(), QStringLiteral("M1"));
        // Only 003's fixture run exists after opening.
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM P_SANGSAN_MASTER").toInt(), 1);
    }

    // Opening is refused for a not-started or completed order. For 001 the worker's password comes
    // first, and a wrong password replaces the not-started message.
    void openIsRefused_data() {
        QTest::addColumn<QString>("prodNo");
        QTest::addColumn<QString>("typed");  // the worker's password, asked first; empty: no keypad
        QTest::addColumn<QString>("message");
        QTest::newRow("not started") << "20240305002" << "" << "미완료인 품번은 작업시작을 눌러주세요.";
        QTest::newRow("not started, worker named") << "20240305001" << "1111" << "미완료인 품번은 작업시작을 눌러주세요.";
        QTest::newRow("wrong password, not started") << "20240305001" << "1112" << "비밀번호가 틀립니다.";
        QTest::newRow("completed") << "20240305004" << "" << "완료된 품번입니다.";
    }
    void openIsRefused() {
        QFETCH(QString, prodNo);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto& board = openBoard();
        choose(board, prodNo);
        if (!typed.isEmpty()) steps::typeNextPassword(typed);
        QCOMPARE(press(board.btnDayReport), QStringList{message});
        // Same form order as in startIsRefused: keypad first when a password is queued, then the
        // message form.
        QCOMPARE(modal::script::shownForms(), (typed.isEmpty() ? QStringList{"frm_MSG_001"}
                                                               : QStringList{"frmKey2_EngNum_login", "frm_MSG_001"}));
        QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    }

    // After 003's run has been shown, opening either a running order without a run or an empty
    // list must leave the run screen blank, not still showing 003's run.
    void openingWithoutARunLoadsNoOtherRun_data() {
        QTest::addColumn<QString>("prodNo");  // the running order opened; empty: the list is empty
        QTest::newRow("running order without its run") << "20240305002";
        QTest::newRow("empty list") << "";
    }
    void openingWithoutARunLoadsNoOtherRun() {
        QFETCH(QString, prodNo);
        auto& board = openBoard();
        choose(board, "20240305003");
        // First open: the run screen now holds 003's run, so the second open must actively clear
        // it.
        press(board.btnDayReport);
        QCOMPARE(Forms::get<frm_S_dayReport>().lblOp_seq_sub->text(), QStringLiteral("20240305050001"));

        if (prodNo.isEmpty())
            testenv::exec("DELETE FROM B_JAKUPJISI_MASTER");
        else
            testenv::exec("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE prod_no = ?", {prodNo});
        board.btnFind_Click();
        if (!prodNo.isEmpty()) choose(board, prodNo);
        // No refusal message even though there is no run.
        QCOMPARE(press(board.btnDayReport), QStringList());
        auto& runScreen = Forms::get<frm_S_dayReport>();
        QVERIFY(runScreen.isVisible());
        QCOMPARE(runScreen.lblOp_seq_sub->text(), QString());
        // The line label must not still hold 003's Seq from the first open.
        QVERIFY(runScreen.lblseq->text() != QStringLiteral("20240305003001"));
        // Empty when the list is empty, since no order was chosen.
        QCOMPARE(runScreen.lblProd_no->text(), prodNo);
        QVERIFY(msgbox::script::shown().isEmpty());  // the run screen finds no run, silently
        // Opening never writes a run; only 003's fixture run remains.
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM P_SANGSAN_MASTER").toInt(), 1);
    }

    // deleted is whether the order row is gone afterwards. In the last row it is gone because
    // another terminal deleted it, not because the cancel did.
    void cancel_data() {
        QTest::addColumn<QString>("prodNo");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("not started") << "20240305002" << "" << "작업취소가 완료되었습니다." << true;
        // Only a not-started order can be cancelled. Running and completed orders get the same
        // refusal.
        QTest::newRow("running") << "20240305003" << "" << "이미 진행,완료 된 품번입니다." << false;
        QTest::newRow("completed") << "20240305004" << "" << "이미 진행,완료 된 품번입니다." << false;
        QTest::newRow("started by another terminal meanwhile")
            << "20240305002" << "UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE prod_no = '20240305002'"
            << "이미 진행,완료 된 품번입니다." << false;
        QTest::newRow("deleted by another terminal meanwhile")
            << "20240305002" << "DELETE FROM B_JAKUPJISI_MASTER WHERE prod_no = '20240305002'" << "취소 실패" << true;
    }
    void cancel() {
        QFETCH(QString, prodNo);
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        QFETCH(bool, deleted);
        auto& board = openBoard();
        choose(board, prodNo);
        // Applied after the tap, so the cancel must check the stored order and not the listed one.
        if (!meanwhile.isEmpty()) testenv::exec(meanwhile);
        QCOMPARE(press(board.btnCancel), QStringList{message});
        // statusOf reads empty exactly when the order row no longer exists.
        QCOMPARE(statusOf(prodNo).isEmpty(), deleted);
        // Only a cancel that deleted the order searches the list again.
        QCOMPARE(steps::rowOf(board, prodNo) == 0, deleted && meanwhile.isEmpty());
        // Cancelling never touches the runs, so 003's run is still the only one.
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM P_SANGSAN_MASTER").toInt(), 1);
    }

    void buttonsNeedAChosenOrder_data() {
        QTest::addColumn<QString>("button");
        // empty: no order listed; untapped: orders listed, none tapped; gone: the tapped order
        // is no longer listed after a search
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("message");
        // Three buttons times two ways of having no chosen order, each with the same message.
        for (const char* button : {"start", "open", "cancel"}) {
            QTest::addRow("%s, nothing tapped", button) << button << "untapped" << "작업지시를 먼저 선택하십시오.";
            QTest::addRow("%s, tapped order gone", button) << button << "gone" << "작업지시를 먼저 선택하십시오.";
        }
        // An empty list: the start says so, the cancel reads the missing status as no
        // not-started order; the open shows the run screen without a run (its own test).
        QTest::newRow("start, empty list") << "start" << "empty" << "작업지시가 없습니다.";
        QTest::newRow("cancel, empty list") << "cancel" << "empty" << "이미 진행,완료 된 품번입니다.";
    }
    void buttonsNeedAChosenOrder() {
        QFETCH(QString, button);
        QFETCH(QString, list);
        QFETCH(QString, message);
        auto& board = openBoard();
        // Deleting every order and searching leaves a list with no rows.
        if (list == "empty") {
            testenv::exec("DELETE FROM B_JAKUPJISI_MASTER");
            board.btnFind_Click();
        } else if (list == "gone") {
            // 001 is tapped, then deleted and searched away. Although 001 names a worker, no
            // keypad appears, because the tapped row no longer exists.
            choose(board, "20240305001");
            testenv::exec("DELETE FROM B_JAKUPJISI_MASTER WHERE prod_no = '20240305001'");
            board.btnFind_Click();
        }
        // The start's list checks come after the process button's.
        if (button == "start") clickProcess(board, "프레스");
        // Order count, run count and the joined statuses. Comparing these before and after shows
        // no button changed any table.
        const auto tables = [] {
            return testenv::rows("SELECT (SELECT COUNT(*) FROM B_JAKUPJISI_MASTER), "
                                 "(SELECT COUNT(*) FROM P_SANGSAN_MASTER), "
                                 "(SELECT GROUP_CONCAT(end_yn) FROM B_JAKUPJISI_MASTER)");
        };
        const auto before = tables();
        // Maps the row's button name to the board button; anything other than start or open means
        // cancel.
        QPushButton* pressed = button == "start" ? board.btnStart : button == "open" ? board.btnDayReport : board.btnCancel;
        QCOMPARE(press(pressed), QStringList{message});
        // Only the message form appears: no keypad, no question, no run screen.
        QCOMPARE(modal::script::shownForms(), QStringList{"frm_MSG_001"});  // no keypad, nothing else
        QCOMPARE(tables(), before);
        QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    }

    // After the list is read again in one of several ways, the tapped order must stay active and
    // each button must act on it. mold picks which of the order's rows is tapped.
    void theChosenOrderStaysChosen_data() {
        QTest::addColumn<QString>("prodNo");
        QTest::addColumn<QString>("mold");    // the product has molds MD-1 and MD-2; this row is tapped
        QTest::addColumn<QString>("reload");  // how the list is read again
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("refusal");  // empty: the button acts on the order
        QTest::newRow("start after a machine button") << "20240305002" << "" << "machine" << "start" << "";
        QTest::newRow("start, second mold row") << "20240305002" << "MD-2" << "machine" << "start" << "";
        // A search paints every process button near white: the order stays chosen, the start
        // asks for its process first (after the worker's password).
        const QString noProcess = QStringLiteral("공정을 먼저 선택하십시오.");
        QTest::newRow("start after a search") << "20240305002" << "" << "search" << "start" << noProcess;
        QTest::newRow("start after the run screen's board button")
            << "20240305002" << "" << "run screen" << "start" << noProcess;
        QTest::newRow("start after a search, worker named") << "20240305001" << "" << "search" << "start" << noProcess;
        QTest::newRow("open after a process button") << "20240305003" << "" << "process" << "open" << "";
        QTest::newRow("open after a search") << "20240305003" << "" << "search" << "open" << "";
        QTest::newRow("open after the run screen's board button") << "20240305003" << "" << "run screen" << "open" << "";
        QTest::newRow("cancel after a search") << "20240305002" << "" << "search" << "cancel" << "";
    }
    void theChosenOrderStaysChosen() {
        QFETCH(QString, prodNo);
        QFETCH(QString, mold);
        QFETCH(QString, reload);
        QFETCH(QString, button);
        QFETCH(QString, refusal);
        auto& board = openBoard();
        // Two molds for SF1, so order 002 appears once per mold and the tap can pick the MD-2 row.
        if (!mold.isEmpty())
            testenv::exec("INSERT INTO B_METALLIC (mold_no, product_code) VALUES ('MD-1', 'SF1'), ('MD-2', 'SF1')");
        // Searched after the insert, so the mold rows are listed.
        board.btnFind_Click();
        // Finds the row showing this order and mold. An empty mold matches the row whose mold
        // column is empty. It returns 0 when no row matches.
        const auto rowShowing = [&board, &prodNo, &mold] {
            for (int row = 1; row <= board.clsSS->MaxRows(); ++row)
                if (board.clsSS->TextWithColID("작업지시번호", row).toString() == prodNo &&
                    board.clsSS->TextWithColID("금형번호", row).toString() == mold)
                    return row;
            return 0;
        };
        steps::chooseRow(board, rowShowing());

        if (reload == "process") {
            clickProcess(board, "프레스");
        } else if (reload == "machine") {
            // The first machine button, which the tap has just filled with the row's machine.
            board.btnEquipment2[0]->click();  // the row's machine, shown by the tap
        } else if (reload == "search") {
            board.btnFind_Click();
        } else {
            // The run screen's board button, which brings the board back as in the terminal.
            Forms::get<frm_S_dayReport>().btnJakupJisi->click();
        }
        QVERIFY(rowShowing() > 0);
        // The active row still points at the same order and mold after the reload.
        QCOMPARE(board.clsSS->ActiveRow(), rowShowing());

        if (button == "start") {
            // 001 names worker E01, whose password is asked before the process check.
            if (prodNo == "20240305001") steps::typeNextPassword("1111");
            QCOMPARE(press(board.btnStart), refusal.isEmpty() ? QStringList() : QStringList{refusal});
            QCOMPARE(runsOf(prodNo + "001"), refusal.isEmpty() ? 1 : 0);
            // The run screen receives the mold of the tapped row, so the MD-2 row hands over MD-2.
            if (refusal.isEmpty()) QCOMPARE(Forms::get<frm_S_dayReport>().lblMold_No->text(), mold);
        } else if (button == "open") {
            // Opening works after every reload, and shows 003's run.
            QCOMPARE(press(board.btnDayReport), QStringList());
            QCOMPARE(Forms::get<frm_S_dayReport>().lblOp_seq_sub->text(), QStringLiteral("20240305050001"));
        } else {
            QCOMPARE(press(board.btnCancel), QStringList{"작업취소가 완료되었습니다."});
            // The cancelled order's row is gone, so its status reads empty.
            QCOMPARE(statusOf(prodNo), QString());
        }
    }

    // The run of 003 open on the run screen with a good count typed, back on the board.
    frm_S_dayReport& typeOnTheRunOf003(frm_S_jakupjisi_list& board) {
        // Opens 003's run, types 7 as the good count, and returns to the board. The run screen is
        // left holding unbooked input.
        choose(board, "20240305003");
        board.btnDayReport->click();
        auto& runScreen = Forms::get<frm_S_dayReport>();
        // Queued before the label click, because clicking the count label opens a number pad.
        steps::typeNextNumber("7");
        runScreen.lblOk_Cnt_Click();
        runScreen.btnJakupJisi->click();
        return runScreen;
    }

    // Opening the run already on the run screen asks nothing and keeps the typed 7. It only brings
    // the run screen forward.
    void openingTheShownRunKeepsTypedCounts() {
        auto& board = openBoard();
        auto& runScreen = typeOnTheRunOf003(board);
        // Waits until the board has become the active window after the run screen's board button.
        QTRY_COMPARE(QApplication::activeWindow(), &board);
        // The count of forms shown so far, so any question raised by the press can be detected.
        const qsizetype shownBefore = modal::script::shownForms().size();

        QCOMPARE(press(board.btnDayReport), QStringList());
        QCOMPARE(modal::script::shownForms().size(), shownBefore);  // no question
        QCOMPARE(runScreen.lblOk_Cnt->text(), QStringLiteral("7"));
        // The second count label keeps its untouched "0".
        QCOMPARE(runScreen.lblOk_Cnt2->text(), QStringLiteral("0"));
        QTRY_COMPARE(QApplication::activeWindow(), &runScreen);
    }

    // With 003's counts typed, starting or opening another order asks whether to drop them. The
    // answer decides whether the new order replaces the run on the screen.
    void anotherRunAsksBeforeTypedCountsGo_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("drop");
        QTest::newRow("start, counts dropped") << "start" << true;
        QTest::newRow("start, counts kept") << "start" << false;
        QTest::newRow("open, counts dropped") << "open" << true;
        QTest::newRow("open, counts kept") << "open" << false;
    }
    void anotherRunAsksBeforeTypedCountsGo() {
        QFETCH(QString, button);
        QFETCH(bool, drop);
        auto& board = openBoard();
        // For opening, 002 must be running or the open would be refused. It gets no run row, so an
        // accepted open shows an empty run.
        if (button == "open") testenv::exec("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE prod_no = '20240305002'");
        auto& runScreen = typeOnTheRunOf003(board);
        choose(board, "20240305002");

        QString question;
        // Answers the next modal form, which must be the drop question of frm_MSG_004. Command14
        // drops the counts and Command1 keeps them.
        modal::script::onNext([&question, drop](QWidget& form) {
            auto& dialog = dynamic_cast<frm_MSG_004&>(form);
            question = dialog.Lb_msg->text();
            drop ? dialog.Command14_Click() : dialog.Command1_Click();
        });
        QCOMPARE(press(button == "start" ? board.btnStart : board.btnDayReport), QStringList());
        QCOMPARE(question, QStringLiteral("입력한 수량을 버리시겠습니까?"));
        // A run is written only when the counts are dropped on a start. Opening never writes one.
        QCOMPARE(runsOf("20240305002001"), drop && button == "start" ? 1 : 0);
        // Dropped on a start, the screen shows 002's new line. Dropped on an open, it shows no
        // line, since 002 has no run. Kept, it still shows 003's line.
        QCOMPARE(runScreen.lblseq->text(), drop && button == "start" ? QStringLiteral("20240305002001")
                                           : drop                    ? QString()
                                                                     : QStringLiteral("20240305003001"));
        // Dropping clears the typed 7 back to "0".
        QCOMPARE(runScreen.lblOk_Cnt->text(), drop ? QStringLiteral("0") : QStringLiteral("7"));
        // Kept, the run screen stays behind the board.
        if (drop)
            QTRY_COMPARE(QApplication::activeWindow(), &runScreen);
        else
            QVERIFY(QApplication::activeWindow() != &runScreen);
    }

    // The program's end, by 종료 on the board or the run screen or by the board's close box:
    // the exit dialog first, then, with a good count or a start or end time typed on the run
    // screen and not booked, the run screen's question. 'No' to either keeps the program, the
    // board and what was typed.
    void exitAsksBeforeTypedCountsGo_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");        // "count", "start time", "end time"; empty: nothing
        QTest::addColumn<QStringList>("answers");  // the buttons pressed on the dialogs as they come
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QString>("question");     // the run screen's; empty: none asked
        const QString counts = QStringLiteral("입력한 수량을 버리시겠습니까?");
        const QString times = QStringLiteral("입력한 시간을 버리시겠습니까?");
        // Each of the three ways gets eight rows: nothing typed, exit declined, and each of three
        // typed inputs either dropped or kept, 24 rows in all.
        for (const char* way : {"board's 종료", "run screen's 종료", "board's close box"}) {
            // Nothing typed: one yes on the exit dialog ends the program, and no question is
            // asked.
            QTest::addRow("%s, nothing typed", way) << way << "" << QStringList{"Command14"} << true << "";
            // The exit dialog is declined, so the typed count is never asked about.
            QTest::addRow("%s, not confirmed", way) << way << "count" << QStringList{"Command1"} << false << "";
            for (const char* typed : {"count", "start time", "end time"}) {
                const QString question = QLatin1String(typed) == QLatin1String("count") ? counts : times;
                QTest::addRow("%s, %s dropped", way, typed)
                    << way << typed << QStringList{"Command14", "Command14"} << true << question;
                QTest::addRow("%s, %s kept", way, typed)
                    << way << typed << QStringList{"Command14", "Command1"} << false << question;
            }
        }
    }
    void exitAsksBeforeTypedCountsGo() {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(QStringList, answers);
        QFETCH(bool, ended);
        QFETCH(QString, question);
        auto& board = openBoard();
        // Shows the board through the navigator, so the board and the run screen are reached as in
        // the terminal.
        navigation::show(navigation::Screen::Board);
        choose(board, "20240305003");
        board.btnDayReport->click();
        auto& runScreen = Forms::get<frm_S_dayReport>();
        if (typed == "count") {
            steps::typeNextNumber("7");
            runScreen.lblOk_Cnt_Click();
        } else if (typed == "start time") {
            // Typed as "0700" and shown as "07:00". Untyped, the start label keeps 003's stored
            // 08:00.
            steps::typeTime(runScreen, steps::TimeLabel::Start, "0700");
        } else if (typed == "end time") {
            steps::typeTime(runScreen, steps::TimeLabel::End, "1730");
        }
        QString asked;
        // One handler per answer, in the order the dialogs appear. A dialog beyond the answers
        // given is not scripted.
        for (const QString& answer : answers)
            modal::script::onNext([answer, &asked](QWidget& form) {
                // Only the run screen's question form records its text. The exit dialog,
                // frm_MSG_002, sets nothing.
                if (auto* dialog = qobject_cast<frm_MSG_004*>(&form)) asked = dialog->Lb_msg->text();
                clicks::press(form, answer);
            });
        const qsizetype shownBefore = modal::script::shownForms().size();

        // Between begin and end, program ends are recorded rather than carried out. That is why
        // the board can still be checked afterwards.
        program::script::begin();
        if (way == "board's 종료")
            board.btnExit->click();
        else if (way == "run screen's 종료")
            runScreen.btnExit->click();
        else
            QVERIFY(!board.close());
        const QList<int> ends = program::script::ends();
        program::script::end();

        // The forms shown since the baseline are the exit dialog and then the question, cut to as
        // many forms as there were answers.
        QCOMPARE(modal::script::shownForms().mid(shownBefore),
                 QStringList({"frm_MSG_002", "frm_MSG_004"}).mid(0, answers.size()));
        QCOMPARE(asked, question);
        // One recorded end when both dialogs said yes, or when only the exit dialog was needed.
        // None otherwise.
        QCOMPARE(ends.size(), ended ? 1 : 0);
        // The board stays visible in every row, because the program end is only recorded.
        QVERIFY(board.isVisible());
        QCOMPARE(runScreen.lblOk_Cnt->text(), typed == "count" ? QStringLiteral("7") : QStringLiteral("0"));
        QCOMPARE(runScreen.lblStTime->text(), typed == "start time" ? QStringLiteral("07:00") : QStringLiteral("08:00"));
        // Untyped, the end time label stays empty, since 003's run has no Etime.
        QCOMPARE(runScreen.lblEdTime->text(), typed == "end time" ? QStringLiteral("17:30") : QString());
    }
};

// Runs the test class with a QApplication, because the forms under test are widgets.
QTEST_MAIN(WorkActionsTest)
#include "tst_work_actions.moc"
