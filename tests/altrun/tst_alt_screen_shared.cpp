// What the run screen and the multi-machine run screen share, each case run against both: the
// run context of a running run, the clock and counting rule, the totals polling, its switch and
// its failures, the good-count and headcount entries, the inspection button, work change, and
// the run's dialogs acting on the run of the screen that opened them.
#include "core/db/database.h"
#include "dialogs/fill_color.h"
#include "dialogs/frmKey2.h"
#include "dialogs/frmKey2_EngNum_login.h"
#include "grid/clsSpread.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/messagebox.h"
#include "run/frm_S_badqty.h"
#include "run/frm_S_bigadong2.h"
#include "run/frm_S_employee.h"
#include "run/frm_S_starttime.h"
#include "run/time_dialog.h"
#include "tst_alt_screen_steps.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace altscreen;
using steps::lastMessage;

namespace {

const QString kPollMessage = QStringLiteral("재연결됐습니다. 다시 시도해주세요");
constexpr quint32 kRed = 0xFF;
constexpr quint32 kBlue = 0xFF0000;

void bothScreens() {
    QTest::addColumn<QString>("which");
    QTest::newRow("run screen") << kRunScreen;
    QTest::newRow("multi-machine screen") << kMultiScreen;
}

// Adds a row per screen: name, then each screen's own name.
QTestData& rowFor(const QString& which, const char* name) {
    return QTest::newRow(qPrintable(which + QStringLiteral(": ") + QString::fromUtf8(name))) << which;
}

// Takes the run table away (every statement on it fails) or brings it back.
void tableAway(bool away) {
    testenv::exec(away ? QStringLiteral("ALTER TABLE P_SANGSAN_MASTER RENAME TO P_SANGSAN_AWAY")
                       : QStringLiteral("ALTER TABLE P_SANGSAN_AWAY RENAME TO P_SANGSAN_MASTER"));
}

// The next keypad: its keys pressed by name, "<close>" closing its window as its close box or
// Alt+F4 does.
void answerOrClose(const QString& keys) {
    modal::script::onNext([keys](QWidget& form) {
        for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (key == QLatin1String("<close>"))
                form.close();
            else
                clicks::press(form, key);
        }
    });
}

// What the message dialog told the operator (an entry's refusal, a failed save): its last
// text, once for every time it was shown.
QStringList messages() {
    return QStringList(modal::script::shownForms().count(QStringLiteral("frm_MSG_001")), lastMessage());
}

// Clicks the cell of the row whose column `key` holds `text`.
void clickRow(clsSpread& grid, const QString& key, const QString& text, const QString& column) {
    steps::clickCell(grid, column, steps::rowOf(grid, key, text));
}

}  // namespace

class TestAltScreenShared : public QObject {
    Q_OBJECT
private slots:
    void runningRunContext_data() { bothScreens(); }
    void runningRunContext();
    void clock_data();
    void clock();
    void pollingSwitch_data();
    void pollingSwitch();
    void goodCountEntry_data() { bothScreens(); }
    void goodCountEntry();
    void goodCountBesideTheDefects_data();
    void goodCountBesideTheDefects();
    void headcount_data();
    void headcount();
    void entriesWithoutRun_data() { bothScreens(); }
    void entriesWithoutRun();
    void totalsWithoutRunRecords_data() { bothScreens(); }
    void totalsWithoutRunRecords();
    void failedPoll_data();
    void failedPoll();
    void inspectionHandOver_data();
    void inspectionHandOver();
    void workChange_data();
    void workChange();
    void dialogsActOnTheirScreen_data();
    void dialogsActOnTheirScreen();
    void dialogLeftLoadedByTheOtherScreen_data() { bothScreens(); }
    void dialogLeftLoadedByTheOtherScreen();
    void layoutFollowsWindowSize_data() { bothScreens(); }
    void layoutFollowsWindowSize();
};

void TestAltScreenShared::runningRunContext() {
    QFETCH(QString, which);
    testenv::Sandbox sandbox;
    openRuns();
    RunScreen& f = openPressRun(which);

    const QList<std::pair<QLabel*, QString>> expected = {
        {f.lblJakupdate, kToday},         {f.lbl_juya, "주간"},
        {f.lblEmployee_name, "김철수"},    {f.lblJakupsu, "2"},
        {f.lbl_jakupjisi_num, "AS-WO1"},  {f.lblseq, "AS-WO1"},
        {f.lblOp_seq_sub, "AS-RUN1"},     {f.lblWC_code, "010"},
        {f.lblequipment_code, "M1"},      {f.lblProduct_code, "FG1"},
        {f.lblPumbun, "FG-100"},          {f.lblProduct_name, "프론트 멤버 ASSY"},
        {f.lblCar_name, "아반떼"},         {f.lblStandard, "1.6T"},
        {f.lblJisi_Cnt, "165"},           {f.lblOk_Cnt, "12"},
        {f.lblOk_Cnt2, "12"},             {f.lblBad_Cnt, "3"},
        {f.lblBad_Cnt2, "3"},             {f.lblJakup_Cnt, "15"},
        {f.lblStDate, kToday},            {f.lblStTime, "08:00"},
        {f.lblEdTime, ""},                {f.lblProduct_Gubun, "완제품"},
        {f.lblProduct_type_code, "FG"},   {f.lblemployee_no, "E01"},
        // The poll ran at once: the totals of both runs of the work order.
        {f.lbl_okcnt2, "30"},             {f.lbl_badcnt2, "5"},
        {f.lblProgress, "7%"},
    };
    for (const auto& [label, text] : expected)
        QCOMPARE(label->text() + " " + label->objectName(), text + " " + label->objectName());
    QVERIFY(f.Timer2->isActive());
}

void TestAltScreenShared::clock_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QString>("endTime");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("production");
    QTest::addColumn<QString>("minutes");
    // Good 80, defects 5 and production 90 before each tick; start 08:00, now 09:30.
    for (const QString& which : {kRunScreen, kMultiScreen}) {
        rowFor(which, "disconnected: production follows") << false << kToday << "" << "주간" << "80" << "85" << "90분";
        rowFor(which, "connected: good follows") << true << kToday << "" << "주간" << "85" << "90" << "90분";
        rowFor(which, "end time on the day shift") << true << kToday << "17:30" << "주간" << "85" << "90" << "570분";
        rowFor(which, "end time on the night shift keeps") << false << kToday << "17:30" << "야간" << "80" << "85"
                                                           << "12345분";
        rowFor(which, "no start date: only the clock") << true << "" << "" << "주간" << "80" << "90" << "12345분";
    }
    // A run started yesterday with an end time on the day shift: the run screen takes the end
    // time on today's date, the multi-machine screen on the start date.
    rowFor(kRunScreen, "end time of a run started yesterday") << true << "2024-03-03" << "06:00" << "주간" << "85"
                                                              << "90" << "1320분";
    rowFor(kMultiScreen, "end time of a run started yesterday") << true << "2024-03-03" << "06:00" << "주간" << "85"
                                                                << "90" << "-120분";
}

void TestAltScreenShared::clock() {
    QFETCH(QString, which);
    QFETCH(bool, connected);
    QFETCH(QString, startDate);
    QFETCH(QString, endTime);
    QFETCH(QString, shift);
    QFETCH(QString, good);
    QFETCH(QString, production);
    QFETCH(QString, minutes);
    testenv::Sandbox sandbox;
    Clock::pin(kNow);
    RunScreen& f = screen(which);
    if (connected)
        f.CmdCN_Click();
    else
        f.CmdST_Click();
    steps::editRun(f, [&](RunContext& r) {
        r.startDate = startDate;
        r.startTime = QStringLiteral("08:00");
        r.endTime = endTime;
        r.shift = shift;
        runcontext::setGood(r, 80);
        r.defects = 5;
        r.production = 90;
        r.elapsed = 12345;  // kept where the rule keeps the minutes
    });

    f.Timer1->setInterval(5);
    QTRY_COMPARE(f.lblTime->text(), QStringLiteral("09:30:00"));  // the timer runs the clock

    QCOMPARE(f.lblDate->text(), kToday);
    QCOMPARE(f.lblMin->text(), minutes);
    QCOMPARE(f.lblOk_Cnt->text(), good);
    QCOMPARE(f.lblJakup_Cnt->text(), production);
}

void TestAltScreenShared::pollingSwitch_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("startPolling");  // state before the event, set without the buttons
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("polling");
    QTest::addColumn<quint32>("lamp");
    QTest::addColumn<bool>("connectEnabled");
    QTest::addColumn<bool>("disconnectEnabled");
    // The lamp and the buttons start red and both enabled; only the buttons and a typed good
    // count change them.
    for (const QString& which : {kRunScreen, kMultiScreen}) {
        rowFor(which, "run found") << false << "found" << true << kRed << true << true;
        rowFor(which, "no run found") << true << "not found" << false << kRed << true << true;
        rowFor(which, "connect") << false << "CmdCN" << true << kBlue << false << true;
        rowFor(which, "disconnect") << true << "CmdST" << false << kRed << true << false;
        rowFor(which, "good count typed") << true << "good 50" << false << kRed << true << false;
        rowFor(which, "good count keypad closed") << false << "good cancelled" << true << kRed << true << true;
    }
}

void TestAltScreenShared::pollingSwitch() {
    QFETCH(QString, which);
    QFETCH(bool, startPolling);
    QFETCH(QString, event);
    QFETCH(bool, polling);
    QFETCH(quint32, lamp);
    QFETCH(bool, connectEnabled);
    QFETCH(bool, disconnectEnabled);
    testenv::Sandbox sandbox;
    openRuns();
    RunScreen& f = screen(which);
    if (event.startsWith(QLatin1String("good"))) openPressRun(which);
    if (startPolling)
        f.Timer2->start();
    else
        f.Timer2->stop();

    if (event == QLatin1String("found"))
        openPressRun(which);
    else if (event == QLatin1String("not found"))
        openRun(which, QStringLiteral("AS-RUN5"), QStringLiteral("AS-M5"));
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

void TestAltScreenShared::goodCountEntry() {
    QFETCH(QString, which);
    testenv::Sandbox sandbox;
    openRuns();
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET order_qty = 235 WHERE seq = 'AS-WO1'"));
    RunScreen& f = openPressRun(which);
    QCOMPARE(f.lblJisi_Cnt->text(), QStringLiteral("200"));
    // Another terminal books defects meanwhile; the entry polls the totals first.
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Bad_Qty = 4 WHERE Op_Seq_sub = 'AS-RUN0'"));

    answerKeypad(QStringLiteral("cmd5 cmd0 Command13"));
    QTest::mouseClick(f.lblOk_Cnt, Qt::LeftButton);

    QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frmKey2")});
    QCOMPARE(f.lblOk_Cnt->text(), QStringLiteral("50"));
    QCOMPARE(f.lblJakup_Cnt->text(), QStringLiteral("53"));
    QCOMPARE(f.lblProgress->text(), QStringLiteral("25%"));
    QCOMPARE(f.lbl_badcnt2->text(), QStringLiteral("7"));

    // Disconnected now: the clock derives production from the typed count.
    steps::editRun(f, [](RunContext& r) { r.defects = 4; });
    f.Timer1_Timer();
    QCOMPARE(f.lblOk_Cnt->text(), QStringLiteral("50"));
    QCOMPARE(f.lblJakup_Cnt->text(), QStringLiteral("54"));
}

// The good count and the defects make the run's production and its mold shots, one 32-bit
// column: the run's defects are 3.
void TestAltScreenShared::goodCountBesideTheDefects_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("refusal");
    for (const QString& which : {kRunScreen, kMultiScreen}) {
        rowFor(which, "the largest that fits") << "cmd2 cmd1 cmd4 cmd7 cmd4 cmd8 cmd3 cmd6 cmd4 cmd4 Command13"
                                               << "2147483644" << "";
        rowFor(which, "one more") << "cmd2 cmd1 cmd4 cmd7 cmd4 cmd8 cmd3 cmd6 cmd4 cmd5 Command13" << "12"
                                  << "입력할 수 있는 가장 큰 수는 2147483644 입니다.";
    }
}

void TestAltScreenShared::goodCountBesideTheDefects() {
    QFETCH(QString, which);
    QFETCH(QString, keys);
    QFETCH(QString, good);
    QFETCH(QString, refusal);
    testenv::Sandbox sandbox;
    openRuns();
    RunScreen& f = openPressRun(which);

    answerKeypad(keys);
    f.lblOk_Cnt_Click();

    QCOMPARE(f.lblOk_Cnt->text(), good);
    QCOMPARE(messages(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
}

void TestAltScreenShared::headcount_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("tableMissing");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");  // the message dialog's, empty when it was not shown
    for (const QString& which : {kRunScreen, kMultiScreen}) {
        rowFor(which, "saved at once") << "cmd3 Command13" << false << "3" << 3 << "";
        rowFor(which, "keypad closed") << "Command14" << false << "2" << 2 << "";
        rowFor(which, "keypad closed by the window") << "cmd7 <close>" << false << "2" << 2 << "";
        rowFor(which, "save fails, label keeps the entry") << "cmd4 Command13" << true << "4" << 2 << "저장 실패";
        rowFor(which, "beyond 16 bits refused") << "cmd4 cmd0 cmd0 cmd0 cmd0 Command13" << false << "2" << 2
                                                << "입력할 수 있는 가장 큰 수는 32767 입니다.";
    }
}

// The headcount is saved to the screen's run at once; the work order's other run keeps its own.
void TestAltScreenShared::headcount() {
    QFETCH(QString, which);
    QFETCH(QString, keys);
    QFETCH(bool, tableMissing);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    openRuns();
    RunScreen& f = openPressRun(which);
    // An earlier entry on the keypad, which a keypad closed without an answer must not hand back.
    answerKeypad(QStringLiteral("cmd5 cmd0 Command13"));
    f.lblOk_Cnt_Click();
    if (tableMissing) tableAway(true);

    answerOrClose(keys);
    QTest::mouseClick(f.lblJakupsu, Qt::LeftButton);

    if (tableMissing) tableAway(false);
    QCOMPARE(f.lblJakupsu->text(), shown);
    const auto headcountOf = [](const char* run) {
        return testenv::scalar(QStringLiteral("SELECT employee_Su FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = ?"),
                               {QString::fromUtf8(run)})
            .toInt();
    };
    QCOMPARE(headcountOf("AS-RUN1"), stored);
    QCOMPARE(headcountOf("AS-RUN0"), 1);
    QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestAltScreenShared::entriesWithoutRun() {
    QFETCH(QString, which);
    testenv::Sandbox sandbox;
    openRuns();
    RunScreen& f = openRun(which, QStringLiteral("AS-RUN5"), QStringLiteral("AS-M5"));
    QCOMPARE(f.lblOp_seq_sub->text(), QString());
    const bool polling = f.Timer2->isActive();
    f.lblOk_Cnt_Click();
    f.lblBad_Cnt_Click();
    f.lblJakupsu_Click();
    f.lblEmployee_name_Click();
    f.lblStTime_Click();
    f.lblEdTime_Click();
    f.btnBigadong->click();
    QCOMPARE(modal::script::shownForms(), QStringList());
    QCOMPARE(f.Timer2->isActive(), polling);
}

// A running work order without any run record sums nothing: its totals are 0, not empty.
void TestAltScreenShared::totalsWithoutRunRecords() {
    QFETCH(QString, which);
    testenv::Sandbox sandbox;
    openRuns();
    RunScreen& f = openPressRun(which);
    steps::editRun(f, [](RunContext& r) { r.orderNumber = QStringLiteral("AS-WO9"); });
    f.Timer2_Timer();
    QCOMPARE(f.lbl_okcnt2->text(), QStringLiteral("0"));
    QCOMPARE(f.lbl_badcnt2->text(), QStringLiteral("0"));
}

void TestAltScreenShared::failedPoll_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("firstOutage");  // messages after the first outage of three failed polls
    QTest::addColumn<int>("messages");     // after the second
    // The totals keep their last values on both; only the run screen says so in a box.
    QTest::newRow("run screen: once per outage") << kRunScreen << 1 << 2;
    QTest::newRow("multi-machine screen: silent") << kMultiScreen << 0 << 0;
}

void TestAltScreenShared::failedPoll() {
    QFETCH(QString, which);
    QFETCH(int, firstOutage);
    QFETCH(int, messages);
    testenv::Sandbox sandbox;
    openRuns();
    RunScreen& f = openPressRun(which);
    const auto pollMessages = [] { return int(msgbox::script::texts().count(kPollMessage)); };

    tableAway(true);
    for (int i = 0; i < 3; ++i) f.Timer2_Timer();
    QCOMPARE(pollMessages(), firstOutage);
    QCOMPARE(f.lbl_okcnt2->text(), QStringLiteral("30"));
    QCOMPARE(f.lbl_badcnt2->text(), QStringLiteral("5"));
    QVERIFY(f.Timer2->isActive());

    // A successful poll ends the outage; the next failure is told again.
    tableAway(false);
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Qty = 20 WHERE Op_Seq_sub = 'AS-RUN0'"));
    f.Timer2_Timer();
    QCOMPARE(f.lbl_okcnt2->text(), QStringLiteral("32"));
    tableAway(true);
    for (int i = 0; i < 3; ++i) f.Timer2_Timer();
    tableAway(false);
    QCOMPARE(f.lbl_okcnt2->text(), QStringLiteral("32"));
    QCOMPARE(pollMessages(), messages);
}

void TestAltScreenShared::inspectionHandOver_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("machine");     // the run AS-RUN1 on M1, or no running run on AS-M5
    QTest::addColumn<QString>("registered");  // reg_yn of the standard
    QTest::addColumn<QString>("result");      // stored result of the work order's record; "-" none
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("failed");
    for (const QString& which : {kRunScreen, kMultiScreen}) {
        rowFor(which, "no record: pass") << "M1" << "1" << "-" << "" << true << false;
        rowFor(which, "record failed") << "M1" << "1" << "0" << "" << true << true;
        rowFor(which, "record passed") << "M1" << "1" << "1" << "" << true << false;
        rowFor(which, "standard not registered") << "M1" << "0" << "-"
                                                 << "기준서 등록이 되어있지 않는 품번입니다." << false << false;
        rowFor(which, "no work order loaded") << "AS-M5" << "1" << "-" << "" << false << false;
    }
}

void TestAltScreenShared::inspectionHandOver() {
    QFETCH(QString, which);
    QFETCH(QString, machine);
    QFETCH(QString, registered);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(bool, opens);
    QFETCH(bool, failed);
    testenv::Sandbox sandbox;
    openRuns();
    testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_STD SET reg_yn = ? WHERE process_test_num = 'AS-STD1'"),
                  {registered});
    if (result != QLatin1String("-"))
        testenv::exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT "
                                     "(seq, product_code, process_test_num, process_test_result, process_num, "
                                     "process_juya) VALUES ('AS-WO1', 'FG1', 'AS-STD1', ?, '20240304001', 0)"),
                      {result});
    RunScreen& f = openRun(which, QStringLiteral("AS-RUN1"), machine);

    f.btnProcess_test->click();

    QCOMPARE(lastMessage(), message);
    QCOMPARE(Forms::isLoaded<frm_S_jajutest>(), opens);
    if (!opens) return;
    auto& inspection = Forms::get<frm_S_jajutest>();
    QVERIFY(inspection.isVisible());
    const QList<std::pair<QLabel*, QString>> expected = {
        {inspection.lbl_seq, "AS-WO1"},
        {inspection.lblipha_su, "200"},  // totals 30 + 5 and 165 still to make
        {inspection.lbltest_num, "AS-STD1"},
        {inspection.lblProduct_code, "FG1"},
        {inspection.lblPumbun, "FG-100"},
        {inspection.lblCar_name, "아반떼"},
        {inspection.lblProduct_name, "프론트 멤버 ASSY"},
        {inspection.lblStandard, "1.6T"},
        {inspection.lblJisi_Cnt, "165"},
        // Handed over as the run's worker, then named by the inspection screen's own query from
        // its items: AS-STD1 has none, so no inspector is named.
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

void TestAltScreenShared::workChange_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("message");
    const QString refusal = QStringLiteral("작업전환은\n프레스작업만 가능합니다.");
    for (const QString& which : {kRunScreen, kMultiScreen}) {
        rowFor(which, "press work order") << "1000" << "";
        rowFor(which, "other process") << "010" << refusal;
        rowFor(which, "no process") << "" << refusal;
    }
}

void TestAltScreenShared::workChange() {
    QFETCH(QString, which);
    QFETCH(QString, process);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    RunScreen& f = screen(which);
    steps::editRun(f, [&process](RunContext& r) { r.processCode = process; });
    f.CmdChange->click();
    QCOMPARE(lastMessage(), message);
}

void TestAltScreenShared::dialogsActOnTheirScreen_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("dialog");
    for (const QString& which : {kRunScreen, kMultiScreen})
        for (const char* dialog : {"defects", "worker", "start time", "end time", "downtime"})
            rowFor(which, dialog) << QString::fromUtf8(dialog);
}

// Both screens show a run: the run screen AS-RUN3 on AS-M3 or AS-RUN1 on M1, the multi-machine
// screen the other one. A dialog opened from one screen reads and writes that screen's run
// only; the other screen and its run stay as they were.
void TestAltScreenShared::dialogsActOnTheirScreen() {
    QFETCH(QString, which);
    QFETCH(QString, dialog);
    testenv::Sandbox sandbox;
    openRuns();
    const QString other = which == kRunScreen ? kMultiScreen : kRunScreen;
    RunScreen& opener = openPressRun(which);
    RunScreen& bystander = openRun(other, QStringLiteral("AS-RUN3"), QStringLiteral("AS-M3"));
    const auto captions = [](const RunScreen& f) {
        return QStringList{f.lblBad_Cnt->text(), f.lblEmployee_name->text(), f.lblemployee_no->text(),
                           f.lblStTime->text(), f.lblEdTime->text()};
    };
    const QStringList bystanderBefore = captions(bystander);

    if (dialog == QLatin1String("defects")) {
        modal::script::onNext([](QWidget& form) {
            auto& d = dynamic_cast<frm_S_badqty&>(form);
            modal::script::onNext([](QWidget& keypad) { clicks::press(keypad, QStringLiteral("cmd2 Command13")); });
            clickRow(*d.clsSS, QStringLiteral("부적합코드"), QStringLiteral("B01"), QStringLiteral("수량"));
            d.cmdSave->click();
        });
        opener.lblBad_Cnt_Click();
        QCOMPARE(opener.lblBad_Cnt->text(), QStringLiteral("2"));
        QCOMPARE(testenv::scalar(QStringLiteral("SELECT Op_seq_sub || ':' || Bad_Qty || ':' || EquipMent_Code "
                                                "FROM P_BADQTY"))
                     .toString(),
                 QStringLiteral("AS-RUN1:2:M1"));
        QCOMPARE(testenv::scalar(QStringLiteral("SELECT Bad_Qty FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = 'AS-RUN3'"))
                     .toInt(),
                 1);
    } else if (dialog == QLatin1String("worker")) {
        testenv::exec(QStringLiteral("UPDATE B_EMPLOYEE SET pwd = '2222' WHERE employee_no = 'E02'"));
        modal::script::onNext([](QWidget& form) {
            auto& d = dynamic_cast<frm_S_employee&>(form);
            clickRow(*d.clsSS, QStringLiteral("사번"), QStringLiteral("E02"), QStringLiteral("작업자명"));
            modal::script::onNext([](QWidget& keypad) {
                auto& k = dynamic_cast<frmKey2_EngNum_login&>(keypad);
                for (const QChar c : QStringLiteral("2222")) k.cmdDigit_Click(c);
                k.Command13_Click();
            });
            d.cmdSave->click();
        });
        opener.lblEmployee_name_Click();
        QCOMPARE(opener.lblEmployee_name->text(), QStringLiteral("이영희"));
        QCOMPARE(opener.lblemployee_no->text(), QStringLiteral("E02"));
        QCOMPARE(testenv::scalar(QStringLiteral("SELECT group_concat(seq || ':' || ifnull(employee_no, ''), ' ') FROM "
                                                "(SELECT seq, employee_no FROM B_JAKUPJISI_MASTER "
                                                "WHERE seq IN ('AS-WO1', 'AS-WO3') ORDER BY seq)"))
                     .toString(),
                 QStringLiteral("AS-WO1:E02 AS-WO3:"));
    } else if (dialog == QLatin1String("start time") || dialog == QLatin1String("end time")) {
        modal::script::onNext([](QWidget& form) {
            auto& d = dynamic_cast<TimeDialog&>(form);
            for (const int digit : {1, 0, 3, 0}) d.cmdNum[digit]->click();
            d.cmdSave->click();
        });
        if (dialog == QLatin1String("start time")) {
            opener.lblStTime_Click();
            QCOMPARE(opener.lblStTime->text(), QStringLiteral("10:30"));
        } else {
            opener.lblEdTime_Click();
            QCOMPARE(opener.lblEdTime->text(), QStringLiteral("10:30"));
        }
    } else {
        modal::script::onNext([](QWidget& form) {
            auto& d = dynamic_cast<frm_S_bigadong2&>(form);
            QCOMPARE(d.lblequipment_code->text(), QStringLiteral("M1"));
            QCOMPARE(d.lblEmployee_su->text(), QStringLiteral("2"));
            modal::script::onNext([](QWidget& keypad) { clicks::press(keypad, QStringLiteral("cmd4 cmd5 Command13")); });
            clickRow(*d.clsSS, QStringLiteral("비가동코드"), QStringLiteral("D01"), QStringLiteral("분"));
            d.cmdSave->click();
        });
        opener.btnBigadong->click();
        QCOMPARE(testenv::scalar(QStringLiteral("SELECT Op_seq_sub || ':' || min || ':' || EquipMent_Code "
                                                "FROM P_BIGADONG"))
                     .toString(),
                 QStringLiteral("AS-RUN1:45:M1"));
    }
    QCOMPARE(captions(bystander), bystanderBefore);
}

// A dialog still loaded from the other screen (here: shown and left without a button) is
// loaded again for the screen that opens it now.
void TestAltScreenShared::dialogLeftLoadedByTheOtherScreen() {
    QFETCH(QString, which);
    testenv::Sandbox sandbox;
    openRuns();
    const QString other = which == kRunScreen ? kMultiScreen : kRunScreen;
    RunScreen& opener = openPressRun(which);
    RunScreen& bystander = openRun(other, QStringLiteral("AS-RUN3"), QStringLiteral("AS-M3"));
    modal::script::onNext([](QWidget&) {});
    bystander.lblStTime_Click();
    QVERIFY(Forms::isLoaded<frm_S_starttime>());

    modal::script::onNext([](QWidget& form) {
        auto& d = dynamic_cast<TimeDialog&>(form);
        for (const int digit : {1, 1, 4, 5}) d.cmdNum[digit]->click();
        d.cmdSave->click();
    });
    opener.lblStTime_Click();

    QCOMPARE(opener.lblStTime->text(), QStringLiteral("11:45"));
    QCOMPARE(bystander.lblStTime->text(), QStringLiteral("07:30"));
}

// The controls keep their places in proportion when the window size changes, and come back to
// their design places with the design size.
void TestAltScreenShared::layoutFollowsWindowSize() {
    QFETCH(QString, which);
    testenv::Sandbox sandbox;
    RunScreen& f = screen(which);
    f.show();
    const QSize design = f.size();
    const QList<QWidget*> controls = {f.lblWC_name, f.lblOk_Cnt, f.ss, f.btnEnd, f.CmdCN};
    QList<QRect> places;
    for (QWidget* control : controls) places << control->geometry();

    f.resize(design.width() / 2, design.height() / 2);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect& was = places.at(i);
        const QRect now = controls.at(i)->geometry();
        QVERIFY2(qAbs(now.left() - was.left() / 2) <= 1 && qAbs(now.top() - was.top() / 2) <= 1 &&
                     qAbs(now.width() - was.width() / 2) <= 1 && qAbs(now.height() - was.height() / 2) <= 1,
                 qPrintable(controls.at(i)->objectName()));
    }

    f.resize(design);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls.at(i)->geometry(), places.at(i));
}

QTEST_MAIN(TestAltScreenShared)
#include "tst_alt_screen_shared.moc"
