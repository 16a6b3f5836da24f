// Ending runs of every kind on fixture data, through the run screen's 작업종료: the ledger rows
// with their running balances (and the later-dated rows they shift), the receipts, the lot
// links, the mold shots, the work order and the run record, and the ticket of the runs that
// travel with one.
#include "app/screens.h"
#include "run/end_of_run_steps.h"

#include "board/frm_S_jakupjisi_list.h"

using namespace endsteps;

// Ends runs through the run screen's end button and checks every booking that one click makes
// against the expectations in each data row. Each row opens a run on fixture data and types its
// good count. When the row gives input lots, it sets them too. The screen's timer then ticks once
// and the ledgers are snapshotted. endsRun then clicks the end button and compares the changed
// ledger rows, lot links, receipts, mold shots, work order and run record, each flattened to
// pipe-joined fields. It also counts the run's ledger rows whose own numbers or audit columns
// differ from the expected ones, checks the dialogs, messages and printed ticket, and checks which
// screens remain.
class TestEndOfRunBooking : public QObject {
    Q_OBJECT
private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    void endsRun_data();
    void endsRun();
};

// Rows read against the first case: 12 good plus 2 defects make 14, and at usage 2 that is 28 of
// ER-RM. It is taken first in, first out: 10 from L-01 (balance 50), then 18 from L-02 (balance
// 32). The later-dated L-09 receipt of 5 is shifted by the same consumption, so its balance
// becomes 32 + 5 = 37, and the mold counts all 14 shots. The coil case follows the same pattern:
// consuming 30 and 12 leaves 150 and 138, and S-09's balance is 80 + 7 = 87.
void TestEndOfRunBooking::endsRun_data() {
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("boardProcess");
    QTest::addColumn<QString>("mold");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QStringList>("inputs");  // "component|lot|quantity"; empty: as the screen allocated
    QTest::addColumn<QString>("ticketLot");   // the lot the ticket names; empty: no ticket
    // Each ledger text is table|kind|component|lot|in: or out: quantity|run key|=balance|date; a
    // shifted later-dated row keeps its own run key, not the ended run's.
    QTest::addColumn<QStringList>("ledger");  // ledger rows inserted or changed
    // Each link is run key|output product||input component|output lot|input lot|process||date, one
    // per consumption row, including a row whose lot is 0.
    QTest::addColumn<QStringList>("links");
    // Receipts appear only for finished products; each starts with the run key's first eleven
    // characters, which the audit query in endsRun also expects as every ledger row's own number.
    QTest::addColumn<QStringList>("receipt");
    // Each shot text is run key|mold|product|shots|date|audit; shots count good plus defects, so
    // 12 + 2 gives 14, and runs without a mold expect none.
    QTest::addColumn<QStringList>("shots");
    QTest::addColumn<QString>("order");  // Qty|Bad_Qty|end_yn
    QTest::addColumn<QString>("run");    // Qty|Bad_Qty|Edate|Etime|Sdate|Stime|Min|employee_Su|employee_No|lot_no|audit

    // Date, time and an empty user id that every booked row must carry; the expected texts append
    // it, and endsRun's query checks the same three values directly in the ledgers.
    const QString audit = QStringLiteral("2024-03-05|174500|");

    // 12 good after 2 defects at load: 28 of ER-RM (usage 2), allocated first in, first out.
    QTest::newRow("ordinary process, FIFO lots, mold")
        << "20240304091001" << "M1" << "010" << "ER-MOLD" << "12" << QStringList() << QString()
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-RM|L-09|in:5|20240309001001|=37|2024-03-09",
                       "S_PRODUCT_STORE|재공품추가|ER-SF|20240305/010|in:12|20240304091001|=12|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-RM|L-01|out:10|20240304091001|=50|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-RM|L-02|out:18|20240304091001|=32|2024-03-05"}
        << QStringList{"20240304091001|ER-SF||ER-RM|20240305/010|L-01|010||2024-03-05",
                       "20240304091001|ER-SF||ER-RM|20240305/010|L-02|010||2024-03-05"}
        << QStringList() << QStringList{"20240304091001|ER-MOLD|ER-SF|14|2024-03-05|" + audit}
        << "12|2|3" << "12|2|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/010|" + audit;

    // Two coil lots picked by hand; 12.7 is consumed as 12. Output and inputs in the material ledger.
    QTest::newRow("coil 003")
        << "20240304092001" << "M2" << "003" << "" << "40" << QStringList{"ER-CL|C-01|30", "ER-CL|C-02|12.7"}
        << "20240305/003"
        << QStringList{"S_MATERIAL_STORE|재공품추가|ER-SL|S-09|in:7|20240306002001|=87|2024-03-06",
                       "S_MATERIAL_STORE|재공품추가|ER-SL|20240305/003|in:40|20240304092001|=80|2024-03-05",
                       "S_MATERIAL_STORE|재공품소모|ER-CL|C-01|out:30|20240304092001|=150|2024-03-05",
                       "S_MATERIAL_STORE|재공품소모|ER-CL|C-02|out:12|20240304092001|=138|2024-03-05"}
        << QStringList{"20240304092001|ER-SL||ER-CL|20240305/003|C-01|003||2024-03-05",
                       "20240304092001|ER-SL||ER-CL|20240305/003|C-02|003||2024-03-05"}
        << QStringList() << QStringList() << "40|0|3"
        << "40|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/003|" + audit;

    // Output and input both sit in the material ledger: 25 out of S-01 leaves ER-SL at 15, and the
    // later S-09 row moves to 15 + 7 = 22. The Bad_Qty of 1 in the order and run is not typed
    // here, so it comes with the run that openRun loads.
    QTest::newRow("blanking 029")
        << "20240304093001" << "M2" << "029" << "" << "25" << QStringList{"ER-SL|S-01|25"} << "20240305/029"
        << QStringList{"S_MATERIAL_STORE|재공품추가|ER-SL|S-09|in:7|20240306002001|=22|2024-03-06",
                       "S_MATERIAL_STORE|재공품추가|ER-BK|20240305/029|in:25|20240304093001|=25|2024-03-05",
                       "S_MATERIAL_STORE|재공품소모|ER-SL|S-01|out:25|20240304093001|=15|2024-03-05"}
        << QStringList{"20240304093001|ER-BK||ER-SL|20240305/029|S-01|029||2024-03-05"} << QStringList()
        << QStringList() << "25|1|3" << "25|1|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/029|" + audit;

    // Inspection books no stock and no lot: the run keeps its lot number; the mold counts.
    QTest::newRow("inspection 028")
        << "20240304094001" << "M1" << "028" << "ER-MOLD" << "7" << QStringList() << QString() << QStringList()
        << QStringList() << QStringList() << QStringList{"20240304094001|ER-MOLD|ER-SF|7|2024-03-05|" + audit}
        << "7|0|3" << "7|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01||" + audit;

    // A finished product: the output also leaves work in process and enters finished goods.
    QTest::newRow("finished product at 003")
        << "20240304095001" << "M2" << "003" << "" << "15" << QStringList{"ER-SL|S-01|15"} << "20240305/003"
        << QStringList{"S_PRODUCT_STORE|제품투입|ER-FG|20240305/003|out:15|20240304095001|=-15|2024-03-05",
                       "S_MATERIAL_STORE|재공품추가|ER-SL|S-09|in:7|20240306002001|=32|2024-03-06",
                       "S_MATERIAL_STORE|재공품추가|ER-FG|20240305/003|in:15|20240304095001|=15|2024-03-05",
                       "S_MATERIAL_STORE|재공품소모|ER-SL|S-01|out:15|20240304095001|=25|2024-03-05",
                       "P_PRODUCT_STORE|제품입고|ER-FG|20240305/003|in:15|20240304095001|=45|2024-03-05"}
        << QStringList{"20240304095001|ER-FG||ER-SL|20240305/003|S-01|003||2024-03-05"}
        << QStringList{"20240304095|20240304095001|2024-03-05|ER-FG|20240305/003|20240304095001|15|0|0|0|||" + audit}
        << QStringList() << "15|0|3" << "15|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/003|" + audit;

    // A row without a lot and without quantity still books its (empty) consumption and link.
    QTest::newRow("finished product at 029, a row without lot")
        << "20240304096001" << "M2" << "029" << "" << "10" << QStringList{"ER-SL|S-01|10", "ER-SL|0|0"}
        << "20240305/029"
        << QStringList{"S_PRODUCT_STORE|제품투입|ER-FG|20240305/029|out:10|20240304096001|=-10|2024-03-05",
                       "S_MATERIAL_STORE|재공품추가|ER-SL|S-09|in:7|20240306002001|=37|2024-03-06",
                       "S_MATERIAL_STORE|재공품추가|ER-FG|20240305/029|in:10|20240304096001|=10|2024-03-05",
                       "S_MATERIAL_STORE|재공품소모|ER-SL|S-01|out:10|20240304096001|=30|2024-03-05",
                       "S_MATERIAL_STORE|재공품소모|ER-SL|0|out:0|20240304096001|=30|2024-03-05",
                       "P_PRODUCT_STORE|제품입고|ER-FG|20240305/029|in:10|20240304096001|=40|2024-03-05"}
        << QStringList{"20240304096001|ER-FG||ER-SL|20240305/029|S-01|029||2024-03-05",
                       "20240304096001|ER-FG||ER-SL|20240305/029|0|029||2024-03-05"}
        << QStringList{"20240304096|20240304096001|2024-03-05|ER-FG|20240305/029|20240304096001|10|0|0|0|||" + audit}
        << QStringList() << "10|0|3" << "10|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/029|" + audit;

    // With no inputs the end books only the output's movement: no consumption, no links, no
    // receipt and no mold shots.
    QTest::newRow("empty input grid")
        << "20240304097001" << "M1" << "010" << "" << "5" << QStringList() << QString()
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-LONE|20240305/010|in:5|20240304097001|=5|2024-03-05"}
        << QStringList() << QStringList() << QStringList() << "5|0|3"
        << "5|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/010|" + audit;

    // Without a process code the lot and the lot link name "Empty".
    QTest::newRow("no process code")
        << "20240304098001" << "M1" << "" << "" << "4" << QStringList() << QString()
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-RM|L-09|in:5|20240309001001|=61|2024-03-09",
                       "S_PRODUCT_STORE|재공품추가|ER-SF2|20240305/Empty|in:4|20240304098001|=4|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-RM|L-01|out:4|20240304098001|=56|2024-03-05"}
        << QStringList{"20240304098001|ER-SF2||ER-RM|20240305/Empty|L-01|Empty||2024-03-05"} << QStringList()
        << QStringList() << "4|0|3" << "4|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/Empty|" + audit;

    // The ticket of a finished product without a process code names the lot its end books, so
    // that a scan of it finds the stock.
    QTest::newRow("finished product without a process code")
        << "20240304090001" << "M1" << "" << "" << "6" << QStringList() << "20240305/Empty"
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-FG|20240305/Empty|in:6|20240304090001|=6|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-SL|0|out:6|20240304090001|=-6|2024-03-05",
                       "S_PRODUCT_STORE|제품투입|ER-FG|20240305/Empty|out:6|20240304090001|=0|2024-03-05",
                       "P_PRODUCT_STORE|제품입고|ER-FG|20240305/Empty|in:6|20240304090001|=36|2024-03-05"}
        << QStringList{"20240304090001|ER-FG||ER-SL|20240305/Empty|0|Empty||2024-03-05"}
        << QStringList{"20240304090|20240304090001|2024-03-05|ER-FG|20240305/Empty|20240304090001|6|0|0|0|||" + audit}
        << QStringList() << "6|0|3" << "6|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/Empty|" + audit;

    // 20 good at load lowered to 15: every output movement books -5, and balances follow.
    QTest::newRow("finished product, good lowered below the load")
        << "20240304099001" << "M1" << "010" << "" << "15" << QStringList{"ER-SL|0|0"} << "20240305/010"
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-FG|20240305/010|in:-5|20240304099001|=-5|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-SL|0|out:0|20240304099001|=0|2024-03-05",
                       "S_PRODUCT_STORE|제품투입|ER-FG|20240305/010|out:-5|20240304099001|=0|2024-03-05",
                       "P_PRODUCT_STORE|제품입고|ER-FG|20240305/010|in:-5|20240304099001|=25|2024-03-05"}
        << QStringList{"20240304099001|ER-FG||ER-SL|20240305/010|0|010||2024-03-05"}
        << QStringList{"20240304099|20240304099001|2024-03-05|ER-FG|20240305/010|20240304099001|-5|0|0|0|||" + audit}
        << QStringList() << "15|0|3" << "15|0|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|20240305/010|" + audit;
}

// Order matters: the ledgers are snapshotted after all setup and the timer tick, so changed()
// reports only what the end click inserted or altered; op is created just before the click and
// read only afterwards.
void TestEndOfRunBooking::endsRun() {
    QFETCH(QString, runKey);
    QFETCH(QString, machine);
    QFETCH(QString, boardProcess);
    QFETCH(QString, mold);
    QFETCH(QString, good);
    QFETCH(QStringList, inputs);
    QFETCH(QString, ticketLot);
    QFETCH(QStringList, ledger);
    QFETCH(QStringList, links);
    QFETCH(QStringList, receipt);
    QFETCH(QStringList, shots);
    QFETCH(QString, order);
    QFETCH(QString, run);

    testenv::Sandbox sandbox;
    // Kept alive for the whole test while the end click prints; the printed jobs are read back
    // through spreadsheet::script::jobs().
    ScriptedSpreadsheet printing;
    openRuns();
    auto& f = openRun(runKey, machine, boardProcess, mold);
    typeGood(f, good);
    if (!inputs.isEmpty()) setInputs(f, inputs);
    // Ticks before the snapshot, so anything the tick writes falls into before and is not taken
    // for a booking of the end.
    f.Timer1_Timer();
    const QStringList before = ledgerRows();

    Operator op;
    f.btnEnd_Click();

    // The shifted later-dated rows show up here because their balance column changed, not because
    // they were inserted.
    QCOMPARE(changed(before, ledgerRows()), ledger);
    QCOMPARE(lotLinks(), links);
    QCOMPARE(receipts(), receipt);
    QCOMPARE(moldShots(), shots);
    QCOMPARE(workOrder(runKey), order);
    QCOMPARE(runRecord(runKey), run);

    // The ledger rows' own numbers and audit columns.
    QCOMPARE(testenv::scalar(QStringLiteral(
                 "SELECT COUNT(*) FROM (SELECT IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, last_date, last_time, user_id "
                 "FROM S_PRODUCT_STORE UNION ALL SELECT IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, last_date, "
                 "last_time, user_id FROM S_MATERIAL_STORE UNION ALL SELECT IPGO_NO, IPGO_NO_SUB, CULGO_NO, "
                 "CULGO_NO_SUB, last_date, last_time, user_id FROM P_PRODUCT_STORE) "
                 "WHERE IFNULL(IPGO_NO_SUB, CULGO_NO_SUB) = ? AND NOT (IFNULL(IPGO_NO, CULGO_NO) = ? "
                 "AND last_date = '2024-03-05' AND last_time = '174500' AND user_id = '')"),
                             {runKey, runKey.left(11)})
                 .toInt(),
             0);

    // Read once after the click and checked only when a ticket is expected.
    const QList<spreadsheet::script::Job> jobs = spreadsheet::script::jobs();
    // No ticket lot means no ticket dialog, and the save confirmation is the only message.
    if (ticketLot.isEmpty()) {
        QCOMPARE(op.ticketDialogs(), 0);
        QCOMPARE(op.messages(), QStringList{QStringLiteral("저장이 완료되었습니다.")});
    } else {
        // One ticket dialog, whose message precedes the save confirmation, and exactly one printed
        // job. Its fifth cell holds the lot, and its eighth cell starts with '*', the lot and '$',
        // the shape of the *lot$product%quantity* barcode the lot picker scans.
        QCOMPARE(op.ticketDialogs(), 1);
        QCOMPARE(op.messages(), (QStringList{QStringLiteral("공정이동표를 출력합니다."), QStringLiteral("저장이 완료되었습니다.")}));
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().cells.at(4).text, ticketLot);
        QVERIFY(jobs.first().cells.at(7).text.startsWith(QLatin1Char('*') + ticketLot + QLatin1Char('$')));
    }

    // The board is in front, and the run screen has closed.
    QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    // After the end the run screen is unloaded and the board list is shown again.
    QVERIFY(Forms::get<frm_S_jakupjisi_list>().isVisible());
}

QTEST_MAIN(TestEndOfRunBooking)
#include "tst_end_of_run_booking.moc"
