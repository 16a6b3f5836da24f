// The run screen on fixture runs: its form load, loading the run context with its mold rule,
// the polling ticks while the connection is lost and the coil row copy. What it shares with the
// multi-machine run screen (clock, polling switch and failures, entries, inspection button, work
// change) is tested against both screens in tests/altrun/tst_alt_screen_shared.cpp.
#include "core/db/connection.h"
#include "core/db/database.h"
#include "dialogs/fill_color.h"
#include "grid/clsSpread.h"
#include "platform/backcolor.h"
#include "platform/messagebox.h"
#include "platform/vbcolor.h"
#include "dialog_steps.h"

#include <QFrame>
#include <QTimer>

namespace {

// Every case that calls openRuns pins the clock here; kToday is the same day, and a loaded run
// shows it as both its work date and its start date.
const QDateTime kNow(QDate(2024, 3, 4), QTime(9, 30, 0));
const QString kToday = QStringLiteral("2024-03-04");
// Compared with what fillColor returns for the lamp and the mold counter; kWhite is also the cell
// colour passed to SetColType in rowCopy.
constexpr quint32 kRed = 0xFF;
constexpr quint32 kWhite = 0xFFFFFF;

// The pinned clock, the plant and the run fixture.
void openRuns() { steps::openPlantWith(kNow, QStringLiteral("run_screen.sql")); }

using steps::lastMessage;
using steps::loadRun;

}  // namespace

// Each case builds its own testenv::Sandbox. All cases except formLoad and rowCopy open the plant
// with the run fixture through openRuns, so no case sees another's rows or forms.
class TestRunScreen : public QObject {
    Q_OBJECT
private slots:
    void formLoad();
    void runFoundFillsContext();
    void shiftText_data();
    void shiftText();
    void plannedQuantity_data();
    void plannedQuantity();
    void noRun_data();
    void noRun();
    void moldRule_data();
    void moldRule();
    void ticksWaitWhileConnectionLost();
    void rowCopy_data();
    void rowCopy();
    void closeBoxAsksBeforeTypedCountsGo_data();
    void closeBoxAsksBeforeTypedCountsGo();
};

// Runs without openRuns, so the defaults are read before any database is open. The Timer2_Timer
// call at the end must return without a work order and without raising a message box.
void TestRunScreen::formLoad() {
    testenv::Sandbox sandbox;
    auto& f = Forms::get<frm_S_dayReport>();
    QCOMPARE(f.pos(), QPoint(0, 0));
    QCOMPARE(f.Timer1->interval(), 1000);
    QVERIFY(f.Timer1->isActive());
    QCOMPARE(f.Timer2->interval(), 5000);
    QVERIFY(f.Timer2->isActive());
    QCOMPARE(fillColor(f.Shape4), kRed);
    QCOMPARE(backColor(f.btnDayReport), vb::kSelected);
    QVERIFY(!f.bnt_compulsion->isVisibleTo(&f));
    QVERIFY(f.btnJakupJisi->isVisibleTo(&f));
    QVERIFY(f.btnExit->isVisibleTo(&f));
    // Polling with no work order loaded does nothing (no database is open here).
    f.Timer2_Timer();
    QCOMPARE(msgbox::script::texts(), QStringList());
}

// The process and machine names are read back from the plant tables, not written out, so the
// expected lblWC_name follows whatever the plant holds for 010 and M1.
void TestRunScreen::runFoundFillsContext() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = loadRun(QStringLiteral("RS-RUN1"));

    const QString processName =
        testenv::scalar(QStringLiteral("SELECT process_name FROM B_PROCESS WHERE process_code = '010'")).toString();
    const QString machineName =
        testenv::scalar(QStringLiteral("SELECT equipment_name FROM B_EQUIPMENT WHERE equipment_code = 'M1'")).toString();
    const QList<std::pair<QLabel*, QString>> expected = {
        {f.lblJakupdate, kToday},        {f.lbl_juya, QStringLiteral("주간")},
        {f.lblEmployee_name, "김런"},     {f.lblJakupsu, "2"},
        {f.lbl_jakupjisi_num, "RS-WO1"}, {f.lblseq, "RS-WO1"},
        {f.lblOp_seq_sub, "RS-RUN1"},    {f.lblWC_code, "010"},
        {f.lblequipment_code, "M1"},     {f.lblWC_name, processName + "/" + machineName},
        {f.lblProduct_code, "RS-P1"},    {f.lblPumbun, "RS-64611"},
        {f.lblProduct_name, "런 브래킷"}, {f.lblCar_name, "알에스"},
        {f.lblStandard, "2.0T x 120"},   {f.lblJisi_Cnt, "165"},
        {f.lblOk_Cnt, "12"},             {f.lblOk_Cnt2, "12"},
        {f.lblBad_Cnt, "3"},             {f.lblBad_Cnt2, "3"},
        {f.lblStDate, kToday},           {f.lblStTime, "08:00"},
        {f.lblEdTime, ""},               {f.lblJakup_Cnt, "15"},
        {f.lblProduct_Gubun, "완제품"},  {f.lblProduct_type_code, "RS-T1"},
        {f.lblemployee_no, "RS-E1"},
        // The poll ran at once: totals of both runs of the work order.
        {f.lbl_okcnt2, "30"},            {f.lbl_badcnt2, "5"},
        // The planned quantity is set before the good count, so the progress uses it.
        {f.lblProgress, "7%"},
    };
    // Appending the object name to both sides makes a failing comparison name the label. The
    // progress 7% fits 12 good of the planned 165, which is 7.3%.
    for (const auto& [label, text] : expected) QCOMPARE(label->text() + " " + label->objectName(), text + " " + label->objectName());

    // Polling stays on after a run is found; noRun shows it switched off when the load finds
    // nothing.
    QVERIFY(f.Timer2->isActive());
    QCOMPARE(fillColor(f.Shape4), kRed);  // the lamp is not touched by loading
    QCOMPARE(msgbox::script::texts(), QStringList());
}

// Juya_Gubun '1' reads as the day shift and '0' as the night shift. A NULL value falls back to the
// day text.
void TestRunScreen::shiftText_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shift");
    QTest::newRow("day") << QVariant(QStringLiteral("1")) << QStringLiteral("주간");
    QTest::newRow("night") << QVariant(QStringLiteral("0")) << QStringLiteral("야간");
    QTest::newRow("none") << QVariant() << QStringLiteral("주간");
}

void TestRunScreen::shiftText() {
    QFETCH(QVariant, stored);
    QFETCH(QString, shift);
    testenv::Sandbox sandbox;
    openRuns();
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET Juya_Gubun = ? WHERE seq = 'RS-WO1'"), {stored});
    QCOMPARE(loadRun(QStringLiteral("RS-RUN1")).lbl_juya->text(), shift);
}

// The rows show the planned figure as ordered minus good minus defects: 200 − 30 − 5 = 165. It
// becomes 0 once good reaches the order (20 ordered, 30 good gives 0, not −10). A rest smaller
// than the defects still goes negative: 40 − 30 − 15 = −5.
void TestRunScreen::plannedQuantity_data() {
    QTest::addColumn<int>("ordered");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("defects");
    QTest::addColumn<QString>("planned");
    QTest::newRow("still to make") << 200 << 30 << 5 << "165";
    QTest::newRow("exactly made") << 30 << 30 << 0 << "0";
    QTest::newRow("good beyond the order") << 20 << 30 << 0 << "0";
    QTest::newRow("defects beyond the rest") << 40 << 30 << 15 << "-5";
}

void TestRunScreen::plannedQuantity() {
    QFETCH(int, ordered);
    QFETCH(int, good);
    QFETCH(int, defects);
    QFETCH(QString, planned);
    testenv::Sandbox sandbox;
    openRuns();
    // The totals sit on RS-WO1, the work order RS-RUN1 belongs to.
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET order_qty = ?, Qty = ?, Bad_Qty = ? WHERE seq = 'RS-WO1'"),
                  {ordered, good, defects});
    QCOMPARE(loadRun(QStringLiteral("RS-RUN1")).lblJisi_Cnt->text(), planned);
}

// Each row names a run the load must reject. Every row ends in the same cleared screen checked by
// noRun.
void TestRunScreen::noRun_data() {
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<QString>("machine");
    QTest::newRow("work order completed meanwhile") << "RS-RUN3" << "M1";
    QTest::newRow("run of another machine") << "RS-RUN1" << "M2";
    QTest::newRow("product without car model") << "RS-RUN4" << "M1";
    QTest::newRow("unknown run") << "RS-NONE" << "M1";
}

void TestRunScreen::noRun() {
    QFETCH(QString, runKey);
    QFETCH(QString, machine);
    testenv::Sandbox sandbox;
    openRuns();
    // A real run is loaded first, and lot, car code and elapsed minutes are planted. This gives
    // the failing load filled fields to clear; without it, the empty-text checks could pass on a
    // screen that was never filled.
    auto& f = loadRun(QStringLiteral("RS-RUN1"));
    const QString machineName = f.lblWC_name->text();
    steps::editRun(f, [](RunContext& r) {
        r.lot = QStringLiteral("20240304/010");
        r.carCode = QStringLiteral("X");
        r.elapsed = 90;
    });

    // The checks below stay on f, the form the first load returned, after this second load fails.
    loadRun(runKey, machine);

    // The static_casts give the braced list one element type, since those members are declared
    // with a type other than QLabel* that converts to it.
    for (QLabel* label : {f.lblJakupdate, f.lbl_juya, static_cast<QLabel*>(f.lblEmployee_name),
                          static_cast<QLabel*>(f.lblJakupsu), f.lbl_jakupjisi_num, f.lblOp_seq_sub, f.lblWC_code,
                          f.lblProduct_code, f.lblPumbun, f.lblProduct_name, f.lblCar_name, f.lblStandard,
                          f.lblProgress, f.lblStDate, static_cast<QLabel*>(f.lblStTime), f.lblMin, f.lblCar_code,
                          f.lblLotno, f.lblProduct_Gubun, static_cast<QLabel*>(f.lblEdTime), f.lblProduct_type_code,
                          f.lblseq})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    // Counters reset to "0" rather than to empty text. This includes the work-order totals
    // lbl_okcnt2 and lbl_badcnt2 that the first load's poll had filled.
    for (QLabel* label : {f.lblJisi_Cnt, f.lblJakup_Cnt, static_cast<QLabel*>(f.lblBad_Cnt),
                          static_cast<QLabel*>(f.lblOk_Cnt), f.lblBad_Cnt2, f.lblOk_Cnt2, f.lbl_okcnt2, f.lbl_badcnt2})
        QVERIFY2(label->text() == QLatin1String("0"), qPrintable(label->objectName()));
    // The machine, its name and the worker's number keep what they showed.
    QCOMPARE(f.lblWC_name->text(), machineName);
    QCOMPARE(f.lblequipment_code->text(), machine);
    QCOMPARE(f.lblemployee_no->text(), QStringLiteral("RS-E1"));
    // The refusal is silent: polling stops, and neither a message box nor a modal form appears.
    QVERIFY(!f.Timer2->isActive());
    QCOMPARE(msgbox::script::texts(), QStringList());
    QCOMPARE(modal::script::shownForms(), QStringList());
}

// lblMold_chk shows the allowed shots and lblMold_cnt the shots counted for RS-P1 after the latest
// repair. The counter turns red only when the count is above the allowed figure.
void TestRunScreen::moldRule_data() {
    QTest::addColumn<QString>("mold");
    QTest::addColumn<QStringList>("repairs");  // repair dates of RS-MOLD for RS-P1
    QTest::addColumn<QStringList>("shots");    // "jakup_date qty" of RS-MOLD for RS-P1
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<quint32>("colour");
    // Counting starts after the later repair, 2024-03-01; shots booked on that day itself are not
    // counted, as the rows below show.
    const QStringList repaired{QStringLiteral("2024-02-01"), QStringLiteral("2024-03-01")};
    // 777777: figures the run held before, which a run without a mold keeps.
    QTest::newRow("no mold leaves the figures") << "" << repaired << QStringList{"2024-03-02 500"} << "777777"
                                                << "777777" << kWhite;
    // The repair day's 70 is left out: 60 + 40 = 100 equals the allowed 100, and equal is not
    // over, so the cell stays white.
    QTest::newRow("equal to the interval stays white")
        << "RS-MOLD" << repaired << QStringList{"2024-03-01 70", "2024-03-02 60", "2024-03-03 40"} << "100" << "100"
        << kWhite;
    // 61 + 40 = 101 passes the allowed 100 by a single shot, which is enough for red.
    QTest::newRow("one more shot turns red")
        << "RS-MOLD" << repaired << QStringList{"2024-03-01 70", "2024-03-02 61", "2024-03-03 40"} << "100" << "101"
        << kRed;
    // The only shots fall on the repair day, so the count is 0 while the allowed figure still
    // reads 100.
    QTest::newRow("no shots since the repair") << "RS-MOLD" << repaired << QStringList{"2024-03-01 900"} << "100"
                                               << "0" << kWhite;
    // With no repair row the allowed figure reads 0, so a single shot of 1 already exceeds it.
    QTest::newRow("no repair: every shot counts")
        << "RS-MOLD" << QStringList() << QStringList{"2024-01-01 1"} << "0" << "1" << kRed;
    // 0 counted of 0 allowed is not over, so the cell stays white.
    QTest::newRow("no repair and no shots") << "RS-MOLD" << QStringList() << QStringList() << "0" << "0" << kWhite;
}

void TestRunScreen::moldRule() {
    QFETCH(QString, mold);
    QFETCH(QStringList, repairs);
    QFETCH(QStringList, shots);
    QFETCH(QString, allowed);
    QFETCH(QString, counted);
    QFETCH(quint32, colour);
    testenv::Sandbox sandbox;
    openRuns();
    for (const QString& date : repairs)
        testenv::exec(QStringLiteral("INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) "
                                     "VALUES ('RS-MOLD', 'RS-P1', ?)"),
                      {date});
    for (const QString& shot : shots) {
        const QStringList parts = shot.split(QLatin1Char(' '));
        testenv::exec(QStringLiteral("INSERT INTO B_METALLIC_COUNT (mold_no, Product_Code, jakup_Date, Qty) "
                                     "VALUES ('RS-MOLD', 'RS-P1', ?, ?)"),
                      {parts.at(0), parts.at(1).toInt()});
    }
    // A shot of another product on the same mold never counts.
    testenv::exec(QStringLiteral("INSERT INTO B_METALLIC_COUNT (mold_no, Product_Code, jakup_Date, Qty) "
                                 "VALUES ('RS-MOLD', 'RS-NOCAR', '2024-03-03', 1000)"));

    auto& f = Forms::get<frm_S_dayReport>();
    // 777777 is planted in both figures before the load. The "no mold" row then shows the load
    // leaves them untouched, while the mold rows show them overwritten.
    steps::editRun(f, [&mold](RunContext& r) {
        r.moldNo = mold;
        r.moldAllowedShots = 777777;
        r.moldShots = 777777;
    });
    // The mold number planted above is still in the context during this load and decides which
    // repairs and counts are read.
    loadRun(QStringLiteral("RS-RUN1"));
    QCOMPARE(f.lblMold_chk->text(), allowed);
    QCOMPARE(f.lblMold_cnt->text(), counted);
    QCOMPARE(fillColor(f.lblMold_cnt), colour);
}

// Renaming P_SANGSAN_MASTER away makes one poll fail. The table is then restored and RS-RUN0
// raised to 20, so that a later working poll shows a changed total. boxes counts the boxes shown
// so far, including any from the failed poll, so later checks look only at new ones.
void TestRunScreen::ticksWaitWhileConnectionLost() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = loadRun(QStringLiteral("RS-RUN1"));
    testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_MASTER RENAME TO P_SANGSAN_AWAY"));
    f.Timer2_Timer();
    testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_AWAY RENAME TO P_SANGSAN_MASTER"));
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Qty = 20 WHERE Op_Seq_sub = 'RS-RUN0'"));
    const qsizetype boxes = msgbox::script::shown().size();

    // The connection is lost after the failed poll: ticks neither reconnect nor report.
    gCon.clear();
    // With a 5 ms interval, the 60 ms wait lets many ticks fire with the connection closed. None
    // of them may reopen it, show a box or change the total of 30.
    f.Timer2->setInterval(5);
    QTest::qWait(60);
    QVERIFY(!gCon->isOpen());
    QCOMPARE(msgbox::script::shown().size(), boxes);
    QCOMPARE(f.lbl_okcnt2->text(), QStringLiteral("30"));

    // Once something has connected again, the ticks poll again.
    QVERIFY(gfDB_CONNECT());
    QTRY_COMPARE(f.lbl_okcnt2->text(), QStringLiteral("32"));
    QCOMPARE(msgbox::script::shown().size(), boxes);
}

// process is the board's process code and lots are the LOT NO of each row. message is the expected
// notice, and rows the grid's row count after the copy. A lot of "0" counts as no lot chosen.
void TestRunScreen::rowCopy_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QStringList>("lots");  // LOT NO of the grid's rows
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");
    QTest::newRow("not a coil") << "010" << QStringList{"L1"} << "코일이 아닙니다." << 1;
    QTest::newRow("empty grid") << "003" << QStringList() << "" << 0;
    QTest::newRow("last row without lot") << "003" << QStringList{"L1", "0"} << "LOT를 먼저 선택하세요." << 2;
    QTest::newRow("copies the last row") << "003" << QStringList{"0", "L2"} << "" << 3;
}

void TestRunScreen::rowCopy() {
    QFETCH(QString, process);
    QFETCH(QStringList, lots);
    QFETCH(QString, message);
    QFETCH(int, rows);
    testenv::Sandbox sandbox;
    auto& f = Forms::get<frm_S_dayReport>();
    using Type = clsSpread::CellType;
    using H = clsSpread::HAlign;
    using V = clsSpread::VAlign;
    clsSpread& grid = *f.clsSS;
    // The grid is built by hand with four columns and no database, so the case does not call
    // openRuns.
    grid.SetInit(0, 4, 35, 0, 12, true, true, false, QStringLiteral("1"), false);
    int col = 0;
    for (const char* id : {"제품코드", "LOT NO"})
        grid.SetColType(++col, QString::fromUtf8(id), QString::fromUtf8(id), 10, QString(), Type::Edit, 60, 0, false,
                        H::Left, V::Center, false, true, false, false, 0xFFFFFF, QStringLiteral("-1000"));
    for (const char* id : {"LOT재고", "투입수량"})
        grid.SetColType(++col, QString::fromUtf8(id), QString::fromUtf8(id), 10, QString(), Type::Number, 60, 0,
                        false, H::Right, V::Center, false, false, false, false, 0xFFFFFF, QStringLiteral("-1000"));
    grid.SetMaxRows(int(lots.size()));
    for (int r = 1; r <= lots.size(); ++r) {
        grid.SetTextWithColID(QStringLiteral("제품코드"), r, QStringLiteral("RS-C1"));
        grid.SetTextWithColID(QStringLiteral("LOT NO"), r, lots.at(r - 1));
        grid.SetValueWithColID(QStringLiteral("LOT재고"), r, 40);
        grid.SetValueWithColID(QStringLiteral("투입수량"), r, 30);
    }
    // Selecting the first row shows that the copy still works from the last row.
    if (!lots.isEmpty()) grid.SetFocus(1, 1);  // the copy takes the last row, whichever is selected
    steps::editRun(f, [&process](RunContext& r) { r.boardProcessCode = process; });

    f.cmdRowCopy->click();

    QCOMPARE(lastMessage(), message);
    QCOMPARE(grid.MaxRows(), rows);
    // Refused copies and the empty grid stop here; only an appended row is checked below.
    if (rows <= lots.size()) return;
    // The new row carries the new-edited mark in column 0 and keeps the product code. Its lot is
    // reset to "0" and its two quantities to 0, while the row before it keeps its lot.
    QCOMPARE(grid.GetText(0, rows), clsSpread::kMarkNewEdited);
    QCOMPARE(grid.TextWithColID(QStringLiteral("제품코드"), rows).toString(), QStringLiteral("RS-C1"));
    QCOMPARE(grid.TextWithColID(QStringLiteral("LOT NO"), rows).toString(), QStringLiteral("0"));
    QCOMPARE(grid.ValueWithColID(QStringLiteral("LOT재고"), rows).toDouble(), 0.0);
    QCOMPARE(grid.ValueWithColID(QStringLiteral("투입수량"), rows).toDouble(), 0.0);
    QCOMPARE(grid.TextWithColID(QStringLiteral("LOT NO"), rows - 1).toString(), lots.last());
}

// A question comes only when a typed value differs from the loaded one. Typing the loaded 12 or
// 0800 closes without asking. Command14 drops the typed values and closes, while Command1 keeps
// the screen. The question names what was typed: the quantity, the time, or both.
void TestRunScreen::closeBoxAsksBeforeTypedCountsGo_data() {
    QTest::addColumn<QString>("typed");      // on the good-count keypad; empty: nothing typed
    QTest::addColumn<QString>("startTyped"); // on the start-time dialog (the run started 08:00); empty: nothing
    QTest::addColumn<QString>("answer");     // to the question; empty: none asked
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("closed");
    const QString counts = QStringLiteral("입력한 수량을 버리시겠습니까?");
    QTest::newRow("nothing typed") << "" << "" << "" << "" << true;
    QTest::newRow("the loaded count typed again") << "12" << "" << "" << "" << true;
    QTest::newRow("typed, dropped") << "20" << "" << "Command14" << counts << true;
    QTest::newRow("typed, kept") << "20" << "" << "Command1" << counts << false;
    QTest::newRow("the loaded start time typed again") << "" << "0800" << "" << "" << true;
    QTest::newRow("start time typed, dropped") << "" << "0700" << "Command14" << "입력한 시간을 버리시겠습니까?" << true;
    QTest::newRow("start time typed, kept") << "" << "0700" << "Command1" << "입력한 시간을 버리시겠습니까?" << false;
    QTest::newRow("count and start time typed, kept")
        << "20" << "0700" << "Command1" << "입력한 수량과 시간을 버리시겠습니까?" << false;
}

void TestRunScreen::closeBoxAsksBeforeTypedCountsGo() {
    QFETCH(QString, typed);
    QFETCH(QString, startTyped);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(bool, closed);
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = loadRun(QStringLiteral("RS-RUN1"));
    f.show();
    if (!typed.isEmpty()) {
        // The number is queued before the click, because the click opens the keypad that takes it.
        steps::typeNextNumber(typed);
        f.lblOk_Cnt_Click();
    }
    if (!startTyped.isEmpty()) steps::typeTime(f, steps::TimeLabel::Start, startTyped);
    QString asked;
    if (!answer.isEmpty()) {
        // answer is the object name of the dialog button to press. asked records the dialog's
        // Lb_msg text, so the question can be compared even when the screen closes.
        modal::script::onNext([&asked, answer](QWidget& form) {
            asked = form.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clicks::press(form, answer);
        });
    }
    // Only forms shown by close() are compared. Those shown earlier, such as the keypad or the
    // time dialog, fall before shownBefore and are cut off by mid.
    const qsizetype shownBefore = modal::script::shownForms().size();
    f.close();
    QCOMPARE(modal::script::shownForms().mid(shownBefore),
             answer.isEmpty() ? QStringList() : QStringList{QStringLiteral("frm_MSG_004")});
    QCOMPARE(asked, question);
    QCOMPARE(Forms::isLoaded<frm_S_dayReport>(), !closed);
    if (!closed) {
        QVERIFY(f.isVisible());
        QCOMPARE(f.lblOk_Cnt->text(), typed.isEmpty() ? QStringLiteral("12") : typed);
        const QString startShown = startTyped.isEmpty() ? QStringLiteral("0800") : startTyped;
        // A kept start time is shown with a colon inserted: "0700" becomes "07" + ":" + "00" =
        // "07:00".
        QCOMPARE(f.lblStTime->text(), startShown.left(2) + QLatin1Char(':') + startShown.mid(2));
    }
}

QTEST_MAIN(TestRunScreen)
#include "tst_run_screen.moc"
