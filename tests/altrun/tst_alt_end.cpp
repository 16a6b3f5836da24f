// Ending runs on the multi-machine run screen's 작업종료, on fixture data: every written row
// compared (ledger rows with their balances and the later-dated rows they shift, lot history,
// receipts, the work order and the run record) for each kind of run and input row the screen
// tells apart; then its refusals (times it cannot book among them), which write nothing, and the
// screen after a saved end.
#include "tst_alt_end_steps.h"

#include "app/screens.h"
#include "run/frm_S_dayReport.h"

#include <QPointer>

using namespace endsteps;

namespace {

const QString kSaved = QStringLiteral("저장이 완료되었습니다.");
const QString kPressRun = QStringLiteral("20240304091001");  // ER-SF at 010 on M1, 2 defects at load

}  // namespace

class TestAltEnd : public QObject {
    Q_OBJECT
private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    void noRunLoaded();
    void endsRun_data();
    void endsRun();
    void finishedPartOfTheListIsIssuedFromFinishedGoods();
    void refuses_data();
    void refuses();
    void successClearsAndCloses();
};

void TestAltEnd::noRunLoaded() {
    testenv::Sandbox sandbox;
    altsteps::openRuns();
    const QStringList before = everything();
    Forms::get<frm_S_dayReport_QRM>().btnEnd_Click();
    QCOMPARE(modal::script::shownForms(), QStringList());
    QCOMPARE(everything(), before);
}

void TestAltEnd::endsRun_data() {
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QStringList>("inputs");  // "type|component|lot|lot stock|input"
    QTest::addColumn<QStringList>("ledger");  // ledger rows inserted or changed
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("receipt");
    QTest::addColumn<QString>("order");  // order_qty|Qty|Bad_Qty|end_yn
    QTest::addColumn<QString>("run");    // Qty|Bad_Qty|Edate|Etime|Sdate|Stime|Min|employee_Su|employee_No|lot_no|audit

    const QString audit = QStringLiteral("2024-03-05|174500|");
    const auto runRecord = [&](const QString& counts, const QString& lot) {
        return counts + QStringLiteral("|2024-03-05|17:45|2024-03-04|08:00|585|2|E01|") + lot + QLatin1Char('|') + audit;
    };

    // Each input row is issued from the ledger of its own type: the finished product from
    // finished goods, every other type from work in process. 2.7 is issued as 2, -2.5 as 3; a
    // component the product master lacks gets its lot link and no ledger row.
    QTest::newRow("semi-finished product, inputs of every type")
        << kPressRun << "M1" << "12"
        << QStringList{"자재|ER-RM|L-01|10|10", "완제품|ER-FG|F-01|30|2.7", "반제품|ER-SL|S-02|20|-2.5",
                       "자재|ER-GONE|G-1|0|1"}
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-RM|L-09|in:5|20240309001001|=55|2024-03-09",
                       "S_PRODUCT_STORE|재공품추가|ER-SF|20240305/010|in:12|20240304091001|=12|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-RM|L-01|out:10|20240304091001|=50|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-SL|S-02|out:3|20240304091001|=17|2024-03-05",
                       "P_PRODUCT_STORE|제품입고|ER-FG|F-07|in:6|20240307003001|=34|2024-03-07",
                       "P_PRODUCT_STORE|재공품소모|ER-FG|F-01|out:2|20240304091001|=28|2024-03-05"}
        << QStringList{"20240304091001|ER-SF||ER-RM|20240305/010|L-01|010|M1|2024-03-05",
                       "20240304091001|ER-SF||ER-FG|20240305/010|F-01|010|M1|2024-03-05",
                       "20240304091001|ER-SF||ER-SL|20240305/010|S-02|010|M1|2024-03-05",
                       "20240304091001|ER-SF||ER-GONE|20240305/010|G-1|010|M1|2024-03-05"}
        << QStringList() << "12|12|2|3" << runRecord("12|2", "20240305/010");

    // Whatever the process, the output goes into work in process, and a material row is issued
    // from work in process too.
    QTest::newRow("coil 003")
        << "20240304092001" << "M2" << "40" << QStringList{"자재|ER-CL|C-01|100|30"}
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-SL|20240305/003|in:40|20240304092001|=60|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-CL|C-01|out:30|20240304092001|=-30|2024-03-05"}
        << QStringList{"20240304092001|ER-SL||ER-CL|20240305/003|C-01|003|M2|2024-03-05"} << QStringList()
        << "40|40|0|3" << runRecord("40|0", "20240305/003");

    // Inspection books stock as well; a row without lot or quantity still books its issue of 0.
    QTest::newRow("inspection 028, a row without lot")
        << "20240304094001" << "M1" << "7" << QStringList{"자재|ER-RM|0|0|0"}
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-SF|20240305/028|in:7|20240304094001|=7|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-RM|0|out:0|20240304094001|=60|2024-03-05"}
        << QStringList{"20240304094001|ER-SF||ER-RM|20240305/028|0|028|M1|2024-03-05"} << QStringList()
        << "7|7|0|3" << runRecord("7|0", "20240305/028");

    // A finished product also leaves work in process and enters finished goods with a receipt.
    QTest::newRow("finished product at 003")
        << "20240304095001" << "M2" << "15" << QStringList{"반제품|ER-SL|S-02|20|15"}
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-FG|20240305/003|in:15|20240304095001|=15|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-SL|S-02|out:15|20240304095001|=5|2024-03-05",
                       "S_PRODUCT_STORE|제품투입|ER-FG|20240305/003|out:15|20240304095001|=0|2024-03-05",
                       "P_PRODUCT_STORE|제품입고|ER-FG|F-07|in:6|20240307003001|=51|2024-03-07",
                       "P_PRODUCT_STORE|제품입고|ER-FG|20240305/003|in:15|20240304095001|=45|2024-03-05"}
        << QStringList{"20240304095001|ER-FG||ER-SL|20240305/003|S-02|003|M2|2024-03-05"}
        << QStringList{"20240304095|20240304095001|2024-03-05|ER-FG|20240305/003|20240304095001|15|0|0|0|||" + audit}
        << "15|15|0|3" << runRecord("15|0", "20240305/003");

    QTest::newRow("empty input grid")
        << "20240304097001" << "M1" << "5" << QStringList()
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-LONE|20240305/010|in:5|20240304097001|=5|2024-03-05"}
        << QStringList() << QStringList() << "5|5|0|3" << runRecord("5|0", "20240305/010");

    QTest::newRow("no process code")
        << "20240304098001" << "M1" << "4" << QStringList{"자재|ER-RM|L-01|10|4"}
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-RM|L-09|in:5|20240309001001|=61|2024-03-09",
                       "S_PRODUCT_STORE|재공품추가|ER-SF2|20240305/Empty|in:4|20240304098001|=4|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-RM|L-01|out:4|20240304098001|=56|2024-03-05"}
        << QStringList{"20240304098001|ER-SF2||ER-RM|20240305/Empty|L-01|Empty|M1|2024-03-05"} << QStringList()
        << "4|4|0|3" << runRecord("4|0", "20240305/Empty");

    // 20 good at load lowered to 15: every output movement books -5, and balances follow.
    QTest::newRow("finished product, good lowered below the load")
        << "20240304099001" << "M1" << "15" << QStringList{"반제품|ER-SL|0|0|0"}
        << QStringList{"S_PRODUCT_STORE|재공품추가|ER-FG|20240305/010|in:-5|20240304099001|=-5|2024-03-05",
                       "S_PRODUCT_STORE|재공품소모|ER-SL|0|out:0|20240304099001|=20|2024-03-05",
                       "S_PRODUCT_STORE|제품투입|ER-FG|20240305/010|out:-5|20240304099001|=0|2024-03-05",
                       "P_PRODUCT_STORE|제품입고|ER-FG|F-07|in:6|20240307003001|=31|2024-03-07",
                       "P_PRODUCT_STORE|제품입고|ER-FG|20240305/010|in:-5|20240304099001|=25|2024-03-05"}
        << QStringList{"20240304099001|ER-FG||ER-SL|20240305/010|0|010|M1|2024-03-05"}
        << QStringList{"20240304099|20240304099001|2024-03-05|ER-FG|20240305/010|20240304099001|-5|0|0|0|||" + audit}
        << "15|15|0|3" << runRecord("15|0", "20240305/010");
}

void TestAltEnd::endsRun() {
    QFETCH(QString, runKey);
    QFETCH(QString, machine);
    QFETCH(QString, good);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, ledger);
    QFETCH(QStringList, links);
    QFETCH(QStringList, receipt);
    QFETCH(QString, order);
    QFETCH(QString, run);

    testenv::Sandbox sandbox;
    altsteps::openRuns();
    auto& f = altsteps::openRun(runKey, machine, good);
    altsteps::setInputs(f, inputs);
    const QStringList before = ledgerRows();

    Operator op;
    f.btnEnd_Click();

    QCOMPARE(op.messages(), QStringList{kSaved});
    QCOMPARE(op.ticketDialogs(), 0);
    QCOMPARE(changed(before, ledgerRows()), ledger);
    QCOMPARE(lotLinks(), links);
    QCOMPARE(receipts(), receipt);
    QCOMPARE(moldShots(), QStringList());
    QCOMPARE(altsteps::workOrder(runKey), order);
    QCOMPARE(runRecord(runKey), run);
    // The ledger rows' own numbers and audit columns.
    QCOMPARE(testenv::scalar(QStringLiteral(
                 "SELECT COUNT(*) FROM (SELECT IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, last_date, last_time, user_id "
                 "FROM S_PRODUCT_STORE UNION ALL SELECT IPGO_NO, IPGO_NO_SUB, CULGO_NO, CULGO_NO_SUB, last_date, "
                 "last_time, user_id FROM P_PRODUCT_STORE) "
                 "WHERE IFNULL(IPGO_NO_SUB, CULGO_NO_SUB) = ? AND NOT (IFNULL(IPGO_NO, CULGO_NO) = ? "
                 "AND last_date = '2024-03-05' AND last_time = '174500' AND user_id = '')"),
                             {runKey, runKey.left(11)})
                 .toInt(),
             0);
    // The screen's end never loads the run screen.
    QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
}

// A finished part in the screen's own component list: its row, typed 완제품 by the list, is
// issued from finished goods.
void TestAltEnd::finishedPartOfTheListIsIssuedFromFinishedGoods() {
    testenv::Sandbox sandbox;
    altsteps::openRuns({QStringLiteral("INSERT INTO B_BOM (bom_code, high_bom_code, product_code, usage, detail_process, "
                                       "bom_type) VALUES ('ERB-SF-02', 'ERB-SF', 'ER-FG', 1, NULL, '완제품')")});
    auto& f = altsteps::openRun(kPressRun, QStringLiteral("M1"), QStringLiteral("12"));
    int row = 0;
    for (int r = 1; r <= f.clsSS->MaxRows(); ++r)
        if (f.clsSS->TextWithColID(componentgrid::kProductCode, r).toString() == QLatin1String("ER-FG")) row = r;
    QVERIFY(row > 0);
    QCOMPARE(f.clsSS->ValueWithColID(componentgrid::kInput, row).toDouble(), 14.0);  // 12 good and 2 defects
    // The lot as the lot picker writes it.
    f.clsSS->SetTextWithColID(componentgrid::kLotNo, row, QStringLiteral("F-01"));
    f.clsSS->SetValueWithColID(componentgrid::kLotStock, row, 30);
    const QStringList before = ledgerRows();

    Operator op;
    f.btnEnd_Click();

    QCOMPARE(op.messages(), QStringList{kSaved});
    QCOMPARE(changed(before, ledgerRows()).filter(QStringLiteral("|ER-FG|")),
             (QStringList{"P_PRODUCT_STORE|제품입고|ER-FG|F-07|in:6|20240307003001|=22|2024-03-07",
                          "P_PRODUCT_STORE|재공품소모|ER-FG|F-01|out:14|20240304091001|=16|2024-03-05"}));
}

void TestAltEnd::refuses_data() {
    QTest::addColumn<QString>("field");  // of the run, set to value after the run is open ("": none)
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("elsewhere");  // statements another terminal runs meanwhile, "; " apart
    QTest::addColumn<QDateTime>("clock");    // the clock when the end is pressed; invalid: unchanged
    QTest::addColumn<bool>("ticks");         // the clock ticks once at it before
    QTest::addColumn<QStringList>("messages");
    // Defects alone do not count.
    QTest::newRow("good 0 with defects") << "good" << "0" << "" << QDateTime() << false << QStringList{"양품수량이 0입니다."};
    // Without a start to count from, the end has no minutes.
    QTest::newRow("no start time") << "start time" << "" << "" << QDateTime() << false
                                   << QStringList{"저장 실패\n경과시간을 읽을 수 없습니다: \"\""};
    QTest::newRow("headcount beyond 16 bits")
        << "headcount" << "40000" << "" << QDateTime() << false << QStringList{"저장 실패\n작업인원을 읽을 수 없습니다: \"40000\""};
    // The run started 2024-03-05 at 08:00; this screen ends at now.
    const QString start = QStringLiteral("2024-03-05 08:00");
    QTest::newRow("clock set back half an hour")
        << "" << "" << "" << QDateTime(QDate(2024, 3, 5), QTime(7, 30)) << true
        << QStringList{"저장 실패\n" + timesRefused(start, "2024-03-05 07:30", -30)};
    QTest::newRow("clock set back nine hours, to the day before")
        << "" << "" << "" << QDateTime(QDate(2024, 3, 4), QTime(23, 0)) << true
        << QStringList{"저장 실패\n" + timesRefused(start, "2024-03-04 23:00", -540)};
    // The end counts its minutes up to the moment it books, not the clock's last tick.
    QTest::newRow("clock set back since the last tick")
        << "" << "" << "" << QDateTime(QDate(2024, 3, 5), QTime(7, 30)) << false
        << QStringList{"저장 실패\n" + timesRefused(start, "2024-03-05 07:30", -30)};
    // An end that finds its run closed elsewhere books nothing, also no stock.
    const QStringList closed{"저장 실패\n진행중인 작업이 아닙니다. 다른 곳에서 종료되었거나 취소되었습니다."};
    QTest::newRow("ended on another terminal")
        << "" << "" << "UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = '20240304011001'" << QDateTime() << false
        << closed;
    QTest::newRow("cancelled on another terminal")
        << "" << ""
        << "DELETE FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = '20240304091001'; "
           "UPDATE B_JAKUPJISI_MASTER SET end_yn = '1' WHERE seq = '20240304011001'"
        << QDateTime() << false << closed;
}

void TestAltEnd::refuses() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, elsewhere);
    QFETCH(QDateTime, clock);
    QFETCH(bool, ticks);
    QFETCH(QStringList, messages);
    testenv::Sandbox sandbox;
    altsteps::openRuns();
    auto& f = altsteps::openRun(kPressRun, QStringLiteral("M1"), QStringLiteral("12"));
    altsteps::setInputs(f, {QStringLiteral("자재|ER-RM|L-01|10|10")});
    steps::editRun(f, [&field, &value](RunContext& r) {
        if (field == QLatin1String("good"))
            runcontext::setGood(r, runcount::countOf(value));
        else if (field == QLatin1String("start time")) {
            r.startTime = value;
            r.elapsed.reset();
        } else if (field == QLatin1String("headcount"))
            r.headcount = runcount::countOf(value);
    });
    for (const QString& statement : elsewhere.split(QStringLiteral("; "), Qt::SkipEmptyParts)) testenv::exec(statement);
    if (clock.isValid()) Clock::pin(clock);
    if (ticks) f.Timer1_Timer();
    const QStringList before = everything();

    Operator op;
    f.btnEnd_Click();
    QCOMPARE(op.messages(), messages);
    QCOMPARE(everything(), before);
    QCOMPARE(f.lblOp_seq_sub->text(), kPressRun);
}

void TestAltEnd::successClearsAndCloses() {
    testenv::Sandbox sandbox;
    altsteps::openRuns();
    testenv::exec(QStringLiteral("UPDATE B_PRODUCT_MASTER SET Box_Ea = 20 WHERE product_code = 'ER-SF'"));
    auto& f = altsteps::openRun(kPressRun, QStringLiteral("M1"), QStringLiteral("12"));
    const QPointer<frm_S_dayReport_QRM> screen(&f);
    const auto kept = [&f] {
        return QStringList{f.lblOk_Cnt2->text(), f.lblBad_Cnt2->text(), f.lblEnd_Yn->text(), f.lblProcess_code->text(),
                           f.lblMold_No->text(), f.lblBox_Ea->text(), f.lblUnit_Code->text()};
    };
    const QStringList keptBefore = kept();
    Operator op;
    f.btnEnd_Click();
    QCOMPARE(op.messages(), QStringList{kSaved});

    checkRunCleared(f);
    QCOMPARE(kept(), keptBefore);
    QCOMPARE(f.lblBox_Ea->text(), QStringLiteral("20"));
    checkBackOnBoard(screen);
}

QTEST_MAIN(TestAltEnd)
#include "tst_alt_end.moc"
