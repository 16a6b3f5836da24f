// The multi-machine run screen on fixture machines and runs: its load, the machine band filled
// with the terminal's machines of a process, the machine buttons switching between the
// machines' running runs (not over a typed count or time unasked), the context only this screen
// shows, the work-centre caption, and the navigation bar with its exit.
#include "app/screens.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/localip.h"
#include "dialogs/fill_color.h"
#include "grid/clsSpread.h"
#include "platform/backcolor.h"
#include "platform/program.h"
#include "platform/vbcolor.h"
#include "tst_alt_screen_steps.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace altscreen;

namespace {

// The visible band buttons as "caption=machine", in band order.
QStringList band(const frm_S_dayReport_QRM& f) {
    // Only buttons visible on the form count, so the unused slots of the fixed band stay out of
    // the list; process 029, for example, yields just "블랭킹 2호기=M2".
    QStringList buttons;
    for (int i = 0; i < frm_S_dayReport_QRM::kMachineButtons; ++i)
        if (f.btnEquipment2[size_t(i)]->isVisibleTo(&f))
            buttons << f.btnEquipment2[size_t(i)]->text() + QLatin1Char('=') + f.equipmentTag(i);
    return buttons;
}

// The band button of the machine; -1 when the band has none.
int buttonOf(const frm_S_dayReport_QRM& f, const QString& machine) {
    // A hidden button is skipped even when its tag matches, so a tag left from an earlier band can
    // never be returned as a live button.
    for (int i = 0; i < frm_S_dayReport_QRM::kMachineButtons; ++i)
        if (f.btnEquipment2[size_t(i)]->isVisibleTo(&f) && f.equipmentTag(i) == machine) return i;
    return -1;
}

// Loads the band for process 010 under the caption "프레스" on the screen's single instance and hands
// that instance back, so each test can click a machine button next.
frm_S_dayReport_QRM& pressBand() {
    auto& f = Forms::get<frm_S_dayReport_QRM>();
    f.lsLoadEquipmentButtons(QStringLiteral("010"), QStringLiteral("프레스"));
    return f;
}

}  // namespace

class TestAltScreen : public QObject {
    Q_OBJECT
private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    void formLoad();
    void machineBand_data();
    void machineBand();
    void bandEmptiesTheRunDisplay();
    void machineButtons_data();
    void machineButtons();
    void machineButtonAsksBeforeTypedCountsGo_data();
    void machineButtonAsksBeforeTypedCountsGo();
    void newestRunningRun();
    void screenContext_data();
    void screenContext();
    void shiftText_data();
    void shiftText();
    void noRunKeepsMachineCaptions();
    void navigation_data();
    void navigation();
};

// A freshly loaded screen: both timers already running (1000 ms and 5000 ms), the day-report
// button selected, no band, no machine and the grid's row buttons hidden.
void TestAltScreen::formLoad() {
    testenv::Sandbox sandbox;
    auto& f = Forms::get<frm_S_dayReport_QRM>();
    QCOMPARE(f.pos(), QPoint(0, 0));
    QCOMPARE(f.windowTitle(), QStringLiteral("작업지시목록"));
    QCOMPARE(f.Timer1->interval(), 1000);
    QVERIFY(f.Timer1->isActive());
    QCOMPARE(f.Timer2->interval(), 5000);
    QVERIFY(f.Timer2->isActive());
    QCOMPARE(fillColor(f.Shape4), 0xFFu);
    QCOMPARE(backColor(f.btnDayReport), vb::kSelected);
    // The band is empty until a process is loaded.
    QCOMPARE(band(f), QStringList());
    QCOMPARE(f.lsEquipmentCode, QString());
    QVERIFY(!f.cmdRowCopy->isVisibleTo(&f));
    QVERIFY(!f.CmdCancel->isVisibleTo(&f));
}

// Each row gives a process code and the band it should produce, as "caption=machine" strings
// listed in sorted order.
void TestAltScreen::machineBand_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QStringList>("buttons");
    // The terminal's own machines only, by the machine master's address column.
    QTest::newRow("three presses of this terminal")
        << "010" << QStringList{"프레스 1호기=M1", "프레스 3호기=AS-M3", "프레스 5호기=AS-M5"};
    QTest::newRow("one blanking machine") << "029" << QStringList{"블랭킹 2호기=M2"};
    QTest::newRow("no machine of the process") << "999" << QStringList();
}

void TestAltScreen::machineBand() {
    QFETCH(QString, process);
    QFETCH(QStringList, buttons);
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = Forms::get<frm_S_dayReport_QRM>();
    // A band filled before is replaced as a whole.
    f.lsLoadEquipmentButtons(QStringLiteral("010"), QStringLiteral("프레스"));

    // This second load must replace the 010 band entirely; a leftover press button would show up
    // in the "029" and "999" rows.
    f.lsLoadEquipmentButtons(process, QStringLiteral("공정"));

    // Sorted because the test checks which buttons appear, not their order in the band.
    QStringList shown = band(f);
    shown.sort();
    QCOMPARE(shown, buttons);
    // The caption passed in is shown as given, and the process code is kept as the screen's
    // filter.
    QCOMPARE(f.lblWC_name->text(), QStringLiteral("공정"));
    QCOMPARE(f.lsProcessFilter, process);
    // After a reload no button keeps the selected colour.
    for (int i = 0; i < frm_S_dayReport_QRM::kMachineButtons; ++i)
        QCOMPARE(backColor(f.btnEquipment2[size_t(i)]), vb::kUnselected);
}

// Loading the band again must clear everything the previous run showed, even though the same
// process is loaded again.
void TestAltScreen::bandEmptiesTheRunDisplay() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = pressBand();
    f.btnEquipment2[size_t(buttonOf(f, QStringLiteral("M1")))]->click();
    QCOMPARE(f.lblOp_seq_sub->text(), QStringLiteral("AS-RUN1"));

    f.lsLoadEquipmentButtons(QStringLiteral("010"), QStringLiteral("프레스"));

    // Each label's text is joined with its object name so a failing compare names the label; the
    // expected " name" means empty text.
    for (const QLabel* label : {static_cast<QLabel*>(f.lblJakupdate), f.lbl_juya, static_cast<QLabel*>(f.lblEmployee_name),
                                static_cast<QLabel*>(f.lblJakupsu), f.lbl_jakupjisi_num, f.lblOp_seq_sub, f.lblWC_code,
                                f.lblProduct_code, f.lblPumbun, f.lblProduct_name, f.lblCar_name, f.lblStandard,
                                f.lblJisi_Cnt, f.lblJakup_Cnt, static_cast<QLabel*>(f.lblBad_Cnt),
                                static_cast<QLabel*>(f.lblOk_Cnt), f.lblProgress, f.lblStDate,
                                static_cast<QLabel*>(f.lblStTime), f.lblMin})
        QCOMPARE(label->text() + " " + label->objectName(), " " + label->objectName());
    // The input grid is emptied along with the labels.
    QCOMPARE(f.clsSS->MaxRows(), 0);
}

void TestAltScreen::machineButtons_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("polling");
    // Each button brings up the running run of its machine, whatever the screen showed before.
    QTest::newRow("first machine") << QStringList{"M1"} << "AS-RUN1" << "프레스 (프레스 1호기)" << true;
    // Pressing a second machine replaces the first machine's run and caption.
    QTest::newRow("another machine after a run") << QStringList{"M1", "AS-M3"} << "AS-RUN3" << "프레스 (프레스 3호기)"
                                                 << true;
    // A machine with no running run leaves an empty run key, a caption of " ()" and the
    // five-second poll stopped.
    QTest::newRow("machine without a running run")
        << QStringList{"M1", "AS-M5"} << "" << " ()" << false;
    // Coming back from a machine without a run still finds M1's run again.
    QTest::newRow("back to a machine after none") << QStringList{"M1", "AS-M5", "M1"} << "AS-RUN1"
                                                  << "프레스 (프레스 1호기)" << true;
}

void TestAltScreen::machineButtons() {
    QFETCH(QStringList, presses);
    QFETCH(QString, runKey);
    QFETCH(QString, caption);
    QFETCH(bool, polling);
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = pressBand();

    // Holds the index of the last pressed button; it stays -1 only for an empty press list, which
    // no data row has.
    int pressed = -1;
    for (const QString& machine : presses) {
        pressed = buttonOf(f, machine);
        // Names the machine in the failure message when the band has no button for it.
        QVERIFY2(pressed >= 0, qPrintable(machine));
        f.btnEquipment2[size_t(pressed)]->click();
    }

    QCOMPARE(f.lsEquipmentCode, presses.last());
    QCOMPARE(f.lblOp_seq_sub->text(), runKey);
    QCOMPARE(f.lblWC_name->text(), caption);
    // Timer2 runs only while a run is shown, as the "machine without a running run" row expects.
    QCOMPARE(f.Timer2->isActive(), polling);
    // Only the last pressed button carries the selected colour.
    for (int i = 0; i < frm_S_dayReport_QRM::kMachineButtons; ++i)
        QCOMPARE(backColor(f.btnEquipment2[size_t(i)]), i == pressed ? vb::kSelected : vb::kUnselected);
}

// By the data, "Command14" is the dialog button that lets the typed value go and "Command1" keeps
// it.
void TestAltScreen::machineButtonAsksBeforeTypedCountsGo_data() {
    QTest::addColumn<QString>("typed");   // "count" (99 on the keypad) or "end time" (17:30)
    QTest::addColumn<QString>("answer");  // the confirmation's button
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("question");
    const QString counts = QStringLiteral("입력한 수량을 버리시겠습니까?");
    const QString times = QStringLiteral("입력한 시간을 버리시겠습니까?");
    QTest::newRow("counts dropped") << "count" << "Command14" << true << counts;
    QTest::newRow("counts kept") << "count" << "Command1" << false << counts;
    QTest::newRow("end time dropped") << "end time" << "Command14" << true << times;
    QTest::newRow("end time kept") << "end time" << "Command1" << false << times;
}

// Another machine's run replaces a good count or an end time typed on the screen only when the
// operator lets it go.
void TestAltScreen::machineButtonAsksBeforeTypedCountsGo() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, dropped);
    QFETCH(QString, question);
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = pressBand();
    f.btnEquipment2[size_t(buttonOf(f, QStringLiteral("M1")))]->click();
    if (typed == QLatin1String("count")) {
        // The 99 is set up before the click on the good-count label that takes it.
        steps::typeNextNumber(QStringLiteral("99"));
        f.lblOk_Cnt_Click();
    } else {
        steps::typeTime(f, steps::TimeLabel::End, QStringLiteral("1730"));
    }

    QString asked;
    // The handler is registered before the click because the confirmation is modal; it records the
    // question from the Lb_msg label and presses the row's answer.
    modal::script::onNext([&asked, answer](QWidget& form) {
        asked = form.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
        clicks::press(form, answer);
    });
    const int other = buttonOf(f, QStringLiteral("AS-M3"));
    f.btnEquipment2[size_t(other)]->click();

    QCOMPARE(asked, question);
    // Keeping the typed value means the screen stays on M1's run AS-RUN1.
    QCOMPARE(f.lblOp_seq_sub->text(), dropped ? QStringLiteral("AS-RUN3") : QStringLiteral("AS-RUN1"));
    // The typed value survives exactly when it was not dropped: "99" on the good count or "17:30"
    // on the end time.
    const QLabel* typedInto = typed == QLatin1String("count") ? static_cast<QLabel*>(f.lblOk_Cnt) : f.lblEdTime;
    QCOMPARE(typedInto->text() == (typed == QLatin1String("count") ? QLatin1String("99") : QLatin1String("17:30")),
             !dropped);
    // The other button turns selected only when the switch actually happened.
    QCOMPARE(backColor(f.btnEquipment2[size_t(other)]), dropped ? vb::kSelected : vb::kUnselected);
}

// With two running runs on M1, the button must show the later one, so both the run key and the
// work-order number come from AS-WO2.
void TestAltScreen::newestRunningRun() {
    testenv::Sandbox sandbox;
    openRuns();
    // A second running work order on M1, started later than AS-WO1's run.
    testenv::exec(QStringLiteral(
        "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, jisi_date, equipment_code, product_code, "
        "order_qty, end_yn, Juya_Gubun, Qty, Bad_Qty) VALUES ('AS-PROD2', 'AS-WO2', '010', ?, 'M1', 'SF1', 10, "
        "'2', '1', 0, 0)"),
                  {kToday});
    // Empty Edate and Etime leave this run open, and its 09:00 start on the same day is what
    // places it after AS-WO1's run.
    testenv::exec(QStringLiteral(
        "INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, Product_Code, "
        "Qty, Bad_Qty, Sdate, Stime, Edate, Etime, employee_Su, employee_No) VALUES ('AS-PROD2', 'AS-WO2', "
        "'AS-OP2', 'AS-RUN2', '010', 'M1', 'SF1', 0, 0, ?, '09:00', '', '', 1, 'E02')"),
                  {kToday});
    auto& f = pressBand();
    f.btnEquipment2[size_t(buttonOf(f, QStringLiteral("M1")))]->click();
    QCOMPARE(f.lblOp_seq_sub->text(), QStringLiteral("AS-RUN2"));
    QCOMPARE(f.lbl_jakupjisi_num->text(), QStringLiteral("AS-WO2"));
}

void TestAltScreen::screenContext_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("boxQuantity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("toMake");
    QTest::newRow("finished product with a box quantity") << "M1" << "10" << "EA" << "165";
    // Ordered 40, already 45 good: nothing left to make.
    QTest::newRow("no box quantity, order over-produced") << "AS-M3" << "" << "EA" << "0";
}

// Checks the box quantity, unit and quantity still to make for the run of the pressed machine.
void TestAltScreen::screenContext() {
    QFETCH(QString, machine);
    QFETCH(QString, boxQuantity);
    QFETCH(QString, unit);
    QFETCH(QString, toMake);
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = pressBand();
    f.btnEquipment2[size_t(buttonOf(f, machine))]->click();
    // A missing box quantity shows as empty text, not as 0.
    QCOMPARE(f.lblBox_Ea->text(), boxQuantity);
    QCOMPARE(f.lblUnit_Code->text(), unit);
    QCOMPARE(f.lblJisi_Cnt->text(), toMake);
}

// Shift code "1" shows day and "0" night, a missing code also shows day, and any other code shows
// nothing.
void TestAltScreen::shiftText_data() {
    QTest::addColumn<QVariant>("shift");
    QTest::addColumn<QString>("text");
    QTest::newRow("day") << QVariant(QStringLiteral("1")) << "주간";
    QTest::newRow("night") << QVariant(QStringLiteral("0")) << "야간";
    QTest::newRow("none counts as day") << QVariant() << "주간";
    QTest::newRow("unknown code") << QVariant(QStringLiteral("7")) << "";
}

void TestAltScreen::shiftText() {
    QFETCH(QVariant, shift);
    QFETCH(QString, text);
    testenv::Sandbox sandbox;
    openRuns();
    // The row's shift code is written into AS-WO1 before the band is loaded, so the click on M1
    // reads it.
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET Juya_Gubun = ? WHERE seq = 'AS-WO1'"), {shift});
    auto& f = pressBand();
    f.btnEquipment2[size_t(buttonOf(f, QStringLiteral("M1")))]->click();
    QCOMPARE(f.lbl_juya->text(), text);
}

// After a run is shown, the same machine pressed again with no running run clears the run fields
// but keeps the machine-level captions.
void TestAltScreen::noRunKeepsMachineCaptions() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& f = pressBand();
    f.btnEquipment2[size_t(buttonOf(f, QStringLiteral("M1")))]->click();
    // The run as it was shown: machine, box quantity, unit and worker number stay after a
    // machine without a running run.
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = 'AS-WO1'"));
    // end_yn '3' has taken AS-WO1 out of the running runs, so this second click on M1 finds none.
    f.btnEquipment2[size_t(buttonOf(f, QStringLiteral("M1")))]->click();

    // Counts fall back to "0" and run fields to empty, while the machine, box quantity, unit and
    // worker number keep their earlier values.
    const QList<std::pair<QLabel*, QString>> expected = {
        {f.lblequipment_code, "M1"}, {f.lblBox_Ea, "10"},    {f.lblUnit_Code, "EA"}, {f.lblemployee_no, "E01"},
        {f.lblOp_seq_sub, ""},       {f.lblseq, ""},         {f.lblJisi_Cnt, "0"},   {f.lblOk_Cnt, "0"},
        {f.lblOk_Cnt2, "0"},         {f.lblBad_Cnt, "0"},    {f.lblBad_Cnt2, "0"},   {f.lblJakup_Cnt, "0"},
        {f.lbl_okcnt2, "0"},         {f.lbl_badcnt2, "0"},   {f.lblEmployee_name, ""}, {f.lblProgress, ""},
        {f.lblWC_name, "프레스 ()"},
    };
    for (const auto& [label, text] : expected)
        QCOMPARE(label->text() + " " + label->objectName(), text + " " + label->objectName());
    // Polling stops because no run is shown.
    QVERIFY(!f.Timer2->isActive());
}

// Each row gives the button to click, whether an end time is typed first, the dialog answers in
// the order the dialogs appear, and how many times the program should end.
void TestAltScreen::navigation_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");        // "end time" typed first (17:30); empty: nothing
    QTest::addColumn<QStringList>("answers");  // the buttons pressed on the dialogs as they come
    QTest::addColumn<int>("ends");
    QTest::newRow("work-order board") << "btnJakupJisi" << "" << QStringList() << 0;
    QTest::newRow("running work: this screen") << "btnDayReport" << "" << QStringList() << 0;
    QTest::newRow("exit confirmed") << "btnExit" << "" << QStringList{"Command14"} << 1;
    QTest::newRow("exit cancelled") << "btnExit" << "" << QStringList{"Command1"} << 0;
    // The end time typed here is not dropped unasked either.
    QTest::newRow("exit, end time dropped") << "btnExit" << "end time" << QStringList{"Command14", "Command14"} << 1;
    QTest::newRow("exit, end time kept") << "btnExit" << "end time" << QStringList{"Command14", "Command1"} << 0;
}

// The bar leaves the screen loaded under the screen it shows; the exit asks first.
void TestAltScreen::navigation() {
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(int, ends);
    testenv::Sandbox sandbox;
    openRuns();
    // Program ends are recorded between begin and end instead of closing the test run, so ends()
    // can be counted.
    program::script::begin();
    auto& f = pressBand();
    f.btnEquipment2[size_t(buttonOf(f, QStringLiteral("M1")))]->click();
    if (!typed.isEmpty()) steps::typeTime(f, steps::TimeLabel::End, QStringLiteral("1730"));
    // Answers are queued before the click, one for each dialog it will raise, in order.
    for (const QString& answer : answers) answerKeypad(answer);
    // Only the dialogs raised by the click itself are compared, so those shown while opening the
    // run are cut off here.
    const qsizetype shownBefore = modal::script::shownForms().size();

    f.findChild<QPushButton*>(button)->click();

    // The screen stays loaded in every row, even after a confirmed exit.
    QVERIFY(Forms::isLoaded<frm_S_dayReport_QRM>());
    QCOMPARE(f.lblOp_seq_sub->text(), QStringLiteral("AS-RUN1"));
    QCOMPARE(f.lblEdTime->text(), typed.isEmpty() ? QString() : QStringLiteral("17:30"));
    QCOMPARE(Forms::isLoaded<frm_S_jakupjisi_list>() && Forms::get<frm_S_jakupjisi_list>().isVisible(),
             button == QLatin1String("btnJakupJisi"));
    // The expected dialogs are a prefix of the exit confirmation followed by the end-time
    // question: "exit cancelled" has one answer and expects only frm_MSG_002, "exit, end time
    // kept" has two and expects both.
    QCOMPARE(modal::script::shownForms().mid(shownBefore),
             QStringList({"frm_MSG_002", "frm_MSG_004"}).mid(0, answers.size()));
    // The program ends once only when the exit is confirmed and any typed end time is let go.
    QCOMPARE(program::script::ends().size(), ends);
    program::script::end();
}

QTEST_MAIN(TestAltScreen)
#include "tst_alt_screen.moc"
