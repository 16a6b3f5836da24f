// The run screen on fixture runs: loading the run context with its mold rule, the clock and
// counting rule, the totals polling and its switch, the good-count and headcount entries, the
// inspection button, the coil row copy and the work change.
#include "board/backcolor.h"
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/db/database.h"
#include "dialogs/clicks.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "platform/vbcolor.h"
#include "run/fill_color.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

const QDateTime kNow(QDate(2024, 3, 4), QTime(9, 30, 0));
const QString kToday = QStringLiteral("2024-03-04");
const QString kPollMessage = QStringLiteral("재연결됐습니다. 다시 시도해주세요");
constexpr quint32 kRed = 0xFF;
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kWhite = 0xFFFFFF;

// The pinned clock, the plant and the run fixture.
void openRuns() {
    Clock::pin(kNow);
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/plant.sql")),
                                          testenv::readSource(QStringLiteral("tests/fixtures/run_screen.sql"))}));
}

// Hands a run to the screen as the board does and loads it.
frm_S_dayReport& loadRun(const QString& runKey, const QString& machine = QStringLiteral("M1")) {
    auto& f = Forms::get<frm_S_dayReport>();
    f.lblOp_seq_sub->setText(runKey);
    f.lblequipment_code->setText(machine);
    f.lsQuery();
    return f;
}

// The text of the last message-dialog showing; empty when none was shown.
QString lastMessage() {
    return Forms::isLoaded<frm_MSG_001>() ? Forms::get<frm_MSG_001>().Lb_msg->text() : QString();
}

void answerKeypad(const QString& keys) {
    modal::script::onNext([keys](QWidget& form) { clicks::press(form, keys); });
}

}  // namespace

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
    void clock_data();
    void clock();
    void pollingSwitch_data();
    void pollingSwitch();
    void goodCountEntry();
    void entriesWithoutRun();
    void headcount_data();
    void headcount();
    void pollMessageOncePerOutage();
    void ticksWaitWhileConnectionLost();
    void inspectionButton_data();
    void inspectionButton();
    void rowCopy_data();
    void rowCopy();
    void workChange_data();
    void workChange();
};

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
    for (const auto& [label, text] : expected) QCOMPARE(label->text() + " " + label->objectName(), text + " " + label->objectName());

    QVERIFY(f.Timer2->isActive());
    QCOMPARE(fillColor(f.Shape4), kRed);  // the lamp is not touched by loading
    QCOMPARE(msgbox::script::texts(), QStringList());
}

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
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET order_qty = ?, Qty = ?, Bad_Qty = ? WHERE seq = 'RS-WO1'"),
                  {ordered, good, defects});
    QCOMPARE(loadRun(QStringLiteral("RS-RUN1")).lblJisi_Cnt->text(), planned);
}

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
    auto& f = loadRun(QStringLiteral("RS-RUN1"));
    const QString machineName = f.lblWC_name->text();
    f.lblLotno->setText(QStringLiteral("20240304/010"));
    f.lblCar_code->setText(QStringLiteral("X"));
    f.lblMin->setText(QStringLiteral("90분"));

    loadRun(runKey, machine);

    for (QLabel* label : {f.lblJakupdate, f.lbl_juya, static_cast<QLabel*>(f.lblEmployee_name),
                          static_cast<QLabel*>(f.lblJakupsu), f.lbl_jakupjisi_num, f.lblOp_seq_sub, f.lblWC_code,
                          f.lblProduct_code, f.lblPumbun, f.lblProduct_name, f.lblCar_name, f.lblStandard,
                          f.lblProgress, f.lblStDate, static_cast<QLabel*>(f.lblStTime), f.lblMin, f.lblCar_code,
                          f.lblLotno, f.lblProduct_Gubun, static_cast<QLabel*>(f.lblEdTime), f.lblProduct_type_code,
                          f.lblseq})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    for (QLabel* label : {f.lblJisi_Cnt, f.lblJakup_Cnt, static_cast<QLabel*>(f.lblBad_Cnt),
                          static_cast<QLabel*>(f.lblOk_Cnt), f.lblBad_Cnt2, f.lblOk_Cnt2, f.lbl_okcnt2, f.lbl_badcnt2})
        QVERIFY2(label->text() == QLatin1String("0"), qPrintable(label->objectName()));
    // The machine, its name and the worker's number keep what they showed.
    QCOMPARE(f.lblWC_name->text(), machineName);
    QCOMPARE(f.lblequipment_code->text(), machine);
    QCOMPARE(f.lblemployee_no->text(), QStringLiteral("RS-E1"));
    QVERIFY(!f.Timer2->isActive());
    QCOMPARE(msgbox::script::texts(), QStringList());
    QCOMPARE(modal::script::shownForms(), QStringList());
}

void TestRunScreen::moldRule_data() {
    QTest::addColumn<QString>("mold");
    QTest::addColumn<QStringList>("repairs");  // repair dates of RS-MOLD for RS-P1
    QTest::addColumn<QStringList>("shots");    // "jakup_date qty" of RS-MOLD for RS-P1
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<quint32>("colour");
    const QStringList repaired{QStringLiteral("2024-02-01"), QStringLiteral("2024-03-01")};
    QTest::newRow("no mold leaves the labels") << "" << repaired << QStringList{"2024-03-02 500"} << "kept" << "kept"
                                               << kWhite;
    QTest::newRow("equal to the interval stays white")
        << "RS-MOLD" << repaired << QStringList{"2024-03-01 70", "2024-03-02 60", "2024-03-03 40"} << "100" << "100"
        << kWhite;
    QTest::newRow("one more shot turns red")
        << "RS-MOLD" << repaired << QStringList{"2024-03-01 70", "2024-03-02 61", "2024-03-03 40"} << "100" << "101"
        << kRed;
    QTest::newRow("no shots since the repair") << "RS-MOLD" << repaired << QStringList{"2024-03-01 900"} << "100"
                                               << "0" << kWhite;
    QTest::newRow("no repair: every shot counts")
        << "RS-MOLD" << QStringList() << QStringList{"2024-01-01 1"} << "0" << "1" << kRed;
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
    f.lblMold_No->setText(mold);
    f.lblMold_chk->setText(QStringLiteral("kept"));
    f.lblMold_cnt->setText(QStringLiteral("kept"));
    loadRun(QStringLiteral("RS-RUN1"));
    QCOMPARE(f.lblMold_chk->text(), allowed);
    QCOMPARE(f.lblMold_cnt->text(), counted);
    QCOMPARE(fillColor(f.lblMold_cnt), colour);
}

void TestRunScreen::clock_data() {
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QString>("endTime");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("production");
    QTest::addColumn<QString>("minutes");
    // Good 80, defects 5 on the screen before each tick; production 90.
    QTest::newRow("disconnected: production follows") << false << kToday << "" << "주간" << "80" << "85" << "90분";
    QTest::newRow("connected: good follows") << true << kToday << "" << "주간" << "85" << "90" << "90분";
    QTest::newRow("end time on the day shift") << true << kToday << "17:30" << "주간" << "85" << "90" << "570분";
    QTest::newRow("end time on the night shift keeps") << false << kToday << "17:30" << "야간" << "80" << "85"
                                                       << "kept";
    QTest::newRow("no start date: only the clock") << true << "" << "" << "주간" << "80" << "90" << "kept";
}

void TestRunScreen::clock() {
    QFETCH(bool, connected);
    QFETCH(QString, startDate);
    QFETCH(QString, endTime);
    QFETCH(QString, shift);
    QFETCH(QString, good);
    QFETCH(QString, production);
    QFETCH(QString, minutes);
    testenv::Sandbox sandbox;
    Clock::pin(kNow);
    auto& f = Forms::get<frm_S_dayReport>();
    if (connected)
        f.CmdCN_Click();
    else
        f.CmdST_Click();
    f.lblStDate->setText(startDate);
    f.lblStTime->setText(QStringLiteral("08:00"));
    f.lblEdTime->setText(endTime);
    f.lbl_juya->setText(shift);
    f.lblOk_Cnt->setText(QStringLiteral("80"));
    f.lblBad_Cnt->setText(QStringLiteral("5"));
    f.lblJakup_Cnt->setText(QStringLiteral("90"));
    f.lblMin->setText(QStringLiteral("kept"));

    f.Timer1_Timer();

    QCOMPARE(f.lblDate->text(), kToday);
    QCOMPARE(f.lblTime->text(), QStringLiteral("09:30:00"));
    QCOMPARE(f.lblMin->text(), minutes);
    QCOMPARE(f.lblOk_Cnt->text(), good);
    QCOMPARE(f.lblJakup_Cnt->text(), production);
}

void TestRunScreen::pollingSwitch_data() {
    QTest::addColumn<bool>("startPolling");  // state before the event, set without the buttons
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("polling");
    QTest::addColumn<quint32>("lamp");
    QTest::addColumn<bool>("connectEnabled");
    QTest::addColumn<bool>("disconnectEnabled");
    // The lamp and the buttons start red and both enabled; only the buttons and a typed good
    // count change them.
    QTest::newRow("run found") << false << "found" << true << kRed << true << true;
    QTest::newRow("no run found") << true << "not found" << false << kRed << true << true;
    QTest::newRow("connect") << false << "CmdCN" << true << kBlue << false << true;
    QTest::newRow("disconnect") << true << "CmdST" << false << kRed << true << false;
    QTest::newRow("good count typed") << true << "good 50" << false << kRed << true << false;
    QTest::newRow("good count keypad closed") << false << "good cancelled" << true << kRed << true << true;
}

void TestRunScreen::pollingSwitch() {
    QFETCH(bool, startPolling);
    QFETCH(QString, event);
    QFETCH(bool, polling);
    QFETCH(quint32, lamp);
    QFETCH(bool, connectEnabled);
    QFETCH(bool, disconnectEnabled);
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = Forms::get<frm_S_dayReport>();
    if (event.startsWith(QLatin1String("good"))) loadRun(QStringLiteral("RS-RUN1"));
    if (startPolling)
        f.Timer2->start();
    else
        f.Timer2->stop();

    if (event == QLatin1String("found"))
        loadRun(QStringLiteral("RS-RUN1"));
    else if (event == QLatin1String("not found"))
        loadRun(QStringLiteral("RS-RUN3"));
    else if (event == QLatin1String("CmdCN"))
        f.CmdCN->click();
    else if (event == QLatin1String("CmdST"))
        f.CmdST->click();
    else if (event == QLatin1String("good 50")) {
        answerKeypad(QStringLiteral("cmd5 cmd0 Command13"));
        f.lblOk_Cnt_Click();
    } else if (event == QLatin1String("good cancelled")) {
        answerKeypad(QStringLiteral("Command14"));
        f.lblOk_Cnt_Click();
    }

    QCOMPARE(f.Timer2->isActive(), polling);
    QCOMPARE(fillColor(f.Shape4), lamp);
    QCOMPARE(f.CmdCN->isEnabled(), connectEnabled);
    QCOMPARE(f.CmdST->isEnabled(), disconnectEnabled);
}

void TestRunScreen::goodCountEntry() {
    testenv::Sandbox sandbox;
    openRuns();
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET order_qty = 235 WHERE seq = 'RS-WO1'"));
    auto& f = loadRun(QStringLiteral("RS-RUN1"));
    QCOMPARE(f.lblJisi_Cnt->text(), QStringLiteral("200"));
    // Another terminal books defects meanwhile; the entry polls the totals first.
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Bad_Qty = 4 WHERE Op_Seq_sub = 'RS-RUN0'"));

    answerKeypad(QStringLiteral("cmd5 cmd0 Command13"));
    QTest::mouseClick(f.lblOk_Cnt, Qt::LeftButton);  // the label's click reaches the handler

    QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frmKey2")});
    QCOMPARE(f.lblOk_Cnt->text(), QStringLiteral("50"));
    QCOMPARE(f.lblJakup_Cnt->text(), QStringLiteral("53"));
    QCOMPARE(f.lblProgress->text(), QStringLiteral("25%"));
    QCOMPARE(f.lbl_badcnt2->text(), QStringLiteral("7"));

    // Disconnected now: the clock derives production from the typed count.
    f.lblBad_Cnt->setText(QStringLiteral("4"));
    f.Timer1_Timer();
    QCOMPARE(f.lblOk_Cnt->text(), QStringLiteral("50"));
    QCOMPARE(f.lblJakup_Cnt->text(), QStringLiteral("54"));
}

void TestRunScreen::entriesWithoutRun() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = loadRun(QStringLiteral("RS-NONE"));
    const bool polling = f.Timer2->isActive();
    f.lblOk_Cnt_Click();
    f.lblJakupsu_Click();
    QCOMPARE(modal::script::shownForms(), QStringList());
    QCOMPARE(f.Timer2->isActive(), polling);
}

void TestRunScreen::headcount_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("tableMissing");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("saved at once") << "cmd3 Command13" << false << "3" << 3 << "";
    QTest::newRow("keypad closed") << "Command14" << false << "2" << 2 << "";
    QTest::newRow("save fails, label keeps the entry") << "cmd4 Command13" << true << "4" << 2 << "저장 실패";
}

void TestRunScreen::headcount() {
    QFETCH(QString, keys);
    QFETCH(bool, tableMissing);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = loadRun(QStringLiteral("RS-RUN1"));
    if (tableMissing) testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_MASTER RENAME TO P_SANGSAN_AWAY"));

    answerKeypad(keys);
    QTest::mouseClick(f.lblJakupsu, Qt::LeftButton);

    if (tableMissing) testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_AWAY RENAME TO P_SANGSAN_MASTER"));
    QCOMPARE(f.lblJakupsu->text(), shown);
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT employee_Su FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = 'RS-RUN1'"))
                 .toInt(),
             stored);
    QCOMPARE(lastMessage(), message);
}

void TestRunScreen::pollMessageOncePerOutage() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = loadRun(QStringLiteral("RS-RUN1"));
    const auto pollMessages = [] { return msgbox::script::texts().count(kPollMessage); };

    testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_MASTER RENAME TO P_SANGSAN_AWAY"));
    f.Timer2_Timer();
    f.Timer2_Timer();
    f.Timer2_Timer();
    QCOMPARE(pollMessages(), 1);
    QCOMPARE(f.lbl_okcnt2->text(), QStringLiteral("30"));  // totals keep their values
    QVERIFY(f.Timer2->isActive());

    // A successful poll ends the outage; the next failure is told again.
    testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_AWAY RENAME TO P_SANGSAN_MASTER"));
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Qty = 20 WHERE Op_Seq_sub = 'RS-RUN0'"));
    f.Timer2_Timer();
    QCOMPARE(f.lbl_okcnt2->text(), QStringLiteral("32"));
    testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_MASTER RENAME TO P_SANGSAN_AWAY"));
    f.Timer2_Timer();
    QCOMPARE(pollMessages(), 2);
    testenv::exec(QStringLiteral("ALTER TABLE P_SANGSAN_AWAY RENAME TO P_SANGSAN_MASTER"));
}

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

void TestRunScreen::inspectionButton_data() {
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<QString>("registered");  // reg_yn of the standard
    QTest::addColumn<QString>("result");      // stored result of the work order's record; "-" none
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("failed");
    QTest::newRow("no record: pass") << "RS-RUN1" << "1" << "-" << "" << true << false;
    QTest::newRow("record failed") << "RS-RUN1" << "1" << "0" << "" << true << true;
    QTest::newRow("record passed") << "RS-RUN1" << "1" << "1" << "" << true << false;
    QTest::newRow("standard not registered") << "RS-RUN1" << "0" << "-"
                                             << "기준서 등록이 되어있지 않는 품번입니다." << false << false;
    QTest::newRow("no work order loaded") << "RS-NONE" << "1" << "-" << "" << false << false;
}

void TestRunScreen::inspectionButton() {
    QFETCH(QString, runKey);
    QFETCH(QString, registered);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(bool, opens);
    QFETCH(bool, failed);
    testenv::Sandbox sandbox;
    openRuns();
    testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_STD SET reg_yn = ? WHERE process_test_num = 'RS-STD1'"),
                  {registered});
    if (result != QLatin1String("-"))
        testenv::exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT "
                                     "(seq, product_code, process_test_num, process_test_result, process_num, "
                                     "process_juya) VALUES ('RS-WO1', 'RS-P1', 'RS-STD1', ?, '20240304001', 0)"),
                      {result});
    auto& f = loadRun(runKey);

    f.btnProcess_test->click();

    QCOMPARE(lastMessage(), message);
    QCOMPARE(Forms::isLoaded<frm_S_jajutest>(), opens);
    if (!opens) return;
    auto& inspection = Forms::get<frm_S_jajutest>();
    QVERIFY(inspection.isVisible());
    const QList<std::pair<QLabel*, QString>> expected = {
        {inspection.lbl_seq, "RS-WO1"},
        {inspection.lblipha_su, "200"},  // totals 30 + 5 and 165 still to make
        {inspection.lbltest_num, "RS-STD1"},
        {inspection.lblProduct_code, "RS-P1"},
        {inspection.lblPumbun, "RS-64611"},
        {inspection.lblCar_name, "알에스"},
        {inspection.lblProduct_name, "런 브래킷"},
        {inspection.lblStandard, "2.0T x 120"},
        {inspection.lblJisi_Cnt, "165"},
        // Handed over as the run's worker, then named by the inspection screen's own query from
        // its items: RS-STD1 has none, so no inspector is named.
        {inspection.lbl_employee, ""},
        {inspection.lblemployee_no, ""},
        {inspection.lbljuya, "주간"},
        {inspection.lbl_jaju_num, result == QLatin1String("-") ? QString() : QStringLiteral("20240304001")},
    };
    for (const auto& [label, text] : expected)
        QCOMPARE(label->text() + " " + label->objectName(), text + " " + label->objectName());
    QCOMPARE(inspection.optNotpass->isChecked(), failed);
    QCOMPARE(inspection.optPass->isChecked(), !failed);
}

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
    if (!lots.isEmpty()) grid.SetFocus(1, 1);  // the copy takes the last row, whichever is selected
    f.lblProcess_code->setText(process);

    f.cmdRowCopy->click();

    QCOMPARE(lastMessage(), message);
    QCOMPARE(grid.MaxRows(), rows);
    if (rows <= lots.size()) return;
    QCOMPARE(grid.GetText(0, rows), clsSpread::kMarkNewEdited);
    QCOMPARE(grid.TextWithColID(QStringLiteral("제품코드"), rows).toString(), QStringLiteral("RS-C1"));
    QCOMPARE(grid.TextWithColID(QStringLiteral("LOT NO"), rows).toString(), QStringLiteral("0"));
    QCOMPARE(grid.ValueWithColID(QStringLiteral("LOT재고"), rows).toDouble(), 0.0);
    QCOMPARE(grid.ValueWithColID(QStringLiteral("투입수량"), rows).toDouble(), 0.0);
    QCOMPARE(grid.TextWithColID(QStringLiteral("LOT NO"), rows - 1).toString(), lots.last());
}

void TestRunScreen::workChange_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("message");
    QTest::newRow("press") << "1000" << "";
    QTest::newRow("other work centre") << "010" << "작업전환은\n프레스작업만 가능합니다.";
}

void TestRunScreen::workChange() {
    QFETCH(QString, process);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    auto& f = Forms::get<frm_S_dayReport>();
    f.lblWC_code->setText(process);
    f.CmdChange->click();
    QCOMPARE(lastMessage(), message);
}

QTEST_MAIN(TestRunScreen)
#include "tst_run_screen.moc"
