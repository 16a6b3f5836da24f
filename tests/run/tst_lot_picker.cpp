// The input grid's click and the component lot picker on fixture lots: coil rolls and input
// quantity on the keypad, the lot click's refusals, the lot list of each ledger, choosing a lot
// from the list, scanning a ticket (well-formed and not), the duplicate check, and a ticket's
// barcode scanned back into the grid.
#include "core/clock.h"
#include "dialogs/clicks.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "run/component_grid.h"
#include "run/frm_S_Lot_Select_QRM.h"
#include "run/frm_S_dayReport.h"
#include "run/logic/run_lot_number.h"
#include "run/logic/ticket_text.h"
#include "run/lot_steps.h"
#include "support/testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace componentgrid;
using namespace lotsteps;

namespace {

// Drives the run screen's input grid and the component lot picker frm_S_Lot_Select_QRM on fixture
// lots that openLots loads from the components and lots scripts. runOf sets up a run through
// steps::editRun and recomputes its component rows; tests then click grid cells and read the
// outcome back as pipe-joined texts. The keypad, the picker and the message dialog are modal, so a
// test arms modal::script::onNext before the click and does its work inside that callback. The
// fixture begins before and ends after every test. Shown forms, message boxes and the material
// ledger's row count tell whether anything beyond the expected change happened.
void openLots() { openPlantWith({"components_bom.sql", "lotpicker_lots.sql"}); }

// A run of product at process with a good count, its components loaded and their quantities
// computed, as a count entry leaves the screen. "003" CP-BK lists the material CP-COIL (usage
// 1.5); "029" CP-BK2 lists the semi-finished CP-SL (6.6) and CP-SL2 (3).
frm_S_dayReport& runOf(const QString& process, const QString& product, const QString& good) {
    auto& f = Forms::get<frm_S_dayReport>();
    // goodAtLoad and defects are zeroed so that production equals the good count; for "003" CP-BK
    // at usage 1.5, a good of 10 gives a need of 15, and 100 gives 150.
    steps::editRun(f, [&](RunContext& r) {
        r.runKey = QStringLiteral("LP-RUN");
        r.machineCode = QStringLiteral("M1");
        r.boardProcessCode = process;
        r.productCode = product;
        runcontext::setGood(r, runcount::countOf(good));
        r.goodAtLoad = 0;
        r.defects = 0;
        r.production = runcount::countOf(good);
    });
    // lsTuip_Sum computes over the rows lsBottomQuery has just loaded, so the query must come
    // first.
    f.lsBottomQuery();
    f.lsTuip_Sum();
    return f;
}

// The first row of the component still without a lot.
int openRowOf(const frm_S_dayReport& f, const QString& component) {
    // Rows are 1-based up to MaxRows, and a lot of "0" marks a row still waiting for a lot; when
    // none is left it returns 0, and the click then lands on the header row.
    for (int row = 1; row <= f.clsSS->MaxRows(); ++row)
        if (f.clsSS->TextWithColID(kProductCode, row).toString() == component &&
            f.clsSS->TextWithColID(kLotNo, row).toString() == "0")
            return row;
    return 0;
}

// One text per row of the input grid, "component|lot|stock|input|computed|mark".
QStringList runRows(const frm_S_dayReport& f) {
    // "mark" shows ▶ on a row split off for the need beyond a lot, as in CP-COIL|0|0|120|150|▶.
    return gridRows(*f.clsSS, {kProductCode, kLotNo, kLotStock, kInput, kComputed, "mark"});
}

// The picker's list, "part number|lot|stock" per row.
QStringList listed(const frm_S_Lot_Select_QRM& picker) {
    QStringList out;
    for (int row = 1; row <= picker.clsSS->MaxRows(); ++row)
        out << QStringLiteral("%1|%2|%3")
                   .arg(picker.clsSS->TextWithColID("품번", row).toString(),
                        picker.clsSS->TextWithColID("LOT NO", row).toString(),
                        picker.clsSS->ValueWithColID("수량", row).toString());
    return out;
}

// Focusing the lot's row before cmdSave makes it the chosen one. When the lot is not listed,
// QVERIFY2 fails with its name but returns from choose only, so the calling test goes on and fails
// at its own comparisons.
void choose(frm_S_Lot_Select_QRM& picker, const QString& lot) {
    const int row = listRowOf(picker, lot);
    QVERIFY2(row > 0, qPrintable(lot));
    picker.clsSS->SetFocus(3, row);
    clicks::press(picker, "cmdSave");
}

// What the picker shows when the lot click opens it, and whether it is still open afterwards.
struct PickerSeen {
    bool opened = false;
    bool openAfter = false;
    QString type;
    QString process;
    QStringList lots;
    // The barcode box's text, read only while the picker is still open after act.
    QString box;
};

// Clicks the component's open lot cell; when the picker opens, act works in it.
PickerSeen clickLotAndDo(frm_S_dayReport& f, const QString& component,
                         const std::function<void(frm_S_Lot_Select_QRM&)>& act) {
    PickerSeen seen;
    // Armed before the click because the picker is modal: the callback runs while it is shown,
    // records its labels and list before act, and only then checks whether act closed it.
    modal::script::onNext([&](QWidget& form) {
        auto& picker = dynamic_cast<frm_S_Lot_Select_QRM&>(form);
        seen.opened = true;
        seen.type = picker.lblType->text();
        seen.process = picker.lblProcess_code->text();
        seen.lots = listed(picker);
        act(picker);
        seen.openAfter = Forms::isLoaded<frm_S_Lot_Select_QRM>();
        if (seen.openAfter) seen.box = picker.txtBar_Code->text();
    });
    touch(f, kLotNo, openRowOf(f, component));
    return seen;
}

// The message dialog's texts since the mark, the last one only (it keeps the last text).
QString lastMessageSince(qsizetype mark) {
    // mark is the number of forms shown before the scan, so only dialogs raised after it count; a
    // dialog shown twice keeps only its last text, hence the last message only.
    if (!modal::script::shownForms().mid(mark).contains("frm_MSG_001")) return {};
    return Forms::get<frm_MSG_001>().Lb_msg->text();
}

// scanTicket compares this count before and after, so a scan that books anything into the material
// ledger fails.
int ledgerRows() { return testenv::scalar("SELECT COUNT(*) FROM S_MATERIAL_STORE").toInt(); }

}  // namespace

class TestLotPicker : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.begin(); }
    void cleanup() { fixture.end(); }

    void headersAndOtherColumnsDoNothing_data();
    void headersAndOtherColumnsDoNothing();
    void coilRolls_data();
    void coilRolls();
    void inputQuantity_data();
    void inputQuantity();
    void lotClick_data();
    void lotClick();
    void lotList_data();
    void lotList();
    void chooseFromList_data();
    void chooseFromList();
    void saveWithoutChoiceKeepsThePickerOpen();
    void scanTicket_data();
    void scanTicket();
    void duplicateLot_data();
    void duplicateLot();
    void printedTicketScansBack();

private:
    lotsteps::Fixture fixture;
};

// Only the lot column of a real row reacts. Row 0 is the column header and column 0 the row
// header. "003" CP-BK has a single component row, so row 2 lies past the end.
void TestLotPicker::headersAndOtherColumnsDoNothing_data() {
    QTest::addColumn<QString>("column");  // empty: the row-header column
    QTest::addColumn<int>("row");
    QTest::newRow("row header") << "" << 1;
    QTest::newRow("column header") << kLotNo << 0;
    QTest::newRow("part number") << kPumbun << 1;
    QTest::newRow("below the last row") << kLotNo << 2;
}

void TestLotPicker::headersAndOtherColumnsDoNothing() {
    QFETCH(QString, column);
    QFETCH(int, row);
    openLots();
    auto& f = runOf("003", "CP-BK", "10");
    const QStringList before = runRows(f);
    f.ss_Click(column.isEmpty() ? 0 : f.clsSS->GetColFromID(column), row);
    QVERIFY(modal::script::shownForms().isEmpty());
    QVERIFY(msgbox::script::shown().isEmpty());
    QCOMPARE(runRows(f), before);
}

// Keys are pressed in order on the keypad, Command13 confirming and Command14 cancelling as the
// row names show. With the computed quantity set to 40, three rolls give an input of 120 and two
// rolls 80, while cancelling with no rolls leaves 0.
void TestLotPicker::coilRolls_data() {
    QTest::addColumn<QString>("rollsBefore");  // empty: none entered
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<QString>("input");
    QTest::newRow("three rolls of 40") << "" << "cmd3 Command13" << "3" << "120";
    QTest::newRow("cancelled keeps two rolls, input recomputed") << "2" << "Command14" << "2" << "80";
    QTest::newRow("cancelled without rolls") << "" << "Command14" << "0" << "0";
}

void TestLotPicker::coilRolls() {
    QFETCH(QString, rollsBefore);
    QFETCH(QString, keys);
    QFETCH(QString, rolls);
    QFETCH(QString, input);
    openLots();
    auto& f = runOf("003", "CP-BK", "10");
    f.clsSS->SetValueWithColID(kComputed, 1, 40);
    if (!rollsBefore.isEmpty()) f.clsSS->SetValueWithColID(kCoilRolls, 1, rollsBefore.toDouble());
    modal::script::onNext([keys](QWidget& keypad) { clicks::press(keypad, keys); });
    touch(f, kCoilRolls, 1);
    QCOMPARE(modal::script::shownForms(), QStringList{"frmKey2"});
    QCOMPARE(f.clsSS->ValueWithColID(kCoilRolls, 1).toString(), rolls);
    QCOMPARE(f.clsSS->ValueWithColID(kInput, 1).toString(), input);
}

// The keypad opens only once good or defects are counted: good 0 with 3 defects still opens it,
// while 0 and 0 raises the critical kCountsFirst box instead. Cancelling, like refusing, keeps the
// computed 15.
void TestLotPicker::inputQuantity_data() {
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("defects");
    QTest::addColumn<QString>("keys");  // empty: no keypad expected
    QTest::addColumn<QString>("input");
    QTest::newRow("typed") << "10" << "0" << "cmd2 cmd5 Command13" << "25";
    QTest::newRow("defects alone open the keypad") << "0" << "3" << "cmd7 Command13" << "7";
    QTest::newRow("cancelled keeps the input") << "10" << "0" << "Command14" << "15";
    QTest::newRow("nothing counted yet") << "0" << "0" << "" << "15";
}

void TestLotPicker::inputQuantity() {
    QFETCH(QString, good);
    QFETCH(QString, defects);
    QFETCH(QString, keys);
    QFETCH(QString, input);
    openLots();
    auto& f = runOf("003", "CP-BK", "10");  // input 15
    steps::editRun(f, [&](RunContext& r) {
        runcontext::setGood(r, runcount::countOf(good));
        r.defects = runcount::countOf(defects);
    });
    if (!keys.isEmpty()) modal::script::onNext([keys](QWidget& keypad) { clicks::press(keypad, keys); });
    touch(f, kInput, 1);
    QCOMPARE(f.clsSS->ValueWithColID(kInput, 1).toString(), input);
    if (keys.isEmpty()) {
        QVERIFY(modal::script::shownForms().isEmpty());
        QCOMPARE(msgbox::script::shown().size(), 1);
        const msgbox::Shown box = msgbox::script::shown().first();
        QCOMPARE(box.text, kCountsFirst);
        QCOMPARE(box.title, QStringLiteral("입력오류"));
        QCOMPARE(box.icon, msgbox::Icon::Critical);
    } else {
        QCOMPARE(modal::script::shownForms(), QStringList{"frmKey2"});
    }
}

// A lot click refuses with a message for process "001", for a run with nothing counted and for a
// row whose lot is already chosen; coil, blanking and inspection open the picker.
void TestLotPicker::lotClick_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("lotBefore");
    QTest::addColumn<QString>("message");  // empty: the picker opens
    QTest::newRow("press takes lots first in, first out")
        << "001" << "5" << "0" << QStringLiteral("PRESS 외 공정은\r\n선입선출 입니다.");
    QTest::newRow("nothing counted yet") << "003" << "0" << "0" << kCountsFirst;
    QTest::newRow("lot already chosen") << "003" << "5" << "C-01" << QStringLiteral("등록한 LOT NO는 변경할 수 없습니다.");
    QTest::newRow("coil opens the picker") << "003" << "5" << "0" << "";
    QTest::newRow("blanking opens the picker") << "029" << "5" << "0" << "";
    QTest::newRow("inspection opens the picker") << "028" << "5" << "0" << "";
}

void TestLotPicker::lotClick() {
    QFETCH(QString, process);
    QFETCH(QString, good);
    QFETCH(QString, lotBefore);
    QFETCH(QString, message);
    openLots();
    auto& f = runOf("003", "CP-BK", "10");
    steps::editRun(f, [&](RunContext& r) {
        r.boardProcessCode = process;
        runcontext::setGood(r, runcount::countOf(good));
    });
    // Written before the click; any lot other than "0" counts as already chosen.
    f.clsSS->SetTextWithColID(kLotNo, 1, lotBefore);

    if (!message.isEmpty()) {
        touch(f, kLotNo, 1);
        QCOMPARE(modal::script::shownForms(), QStringList{"frm_MSG_001"});
        QCOMPARE(Forms::get<frm_MSG_001>().Lb_msg->text(), message);
        return;
    }
    // The picker comes up for the row's component with its lots already listed.
    const PickerSeen seen = clickLotAndDo(f, "CP-COIL", [](frm_S_Lot_Select_QRM&) {});
    QVERIFY(seen.opened);
    QCOMPARE(seen.type, QStringLiteral("자재"));
    QCOMPARE(seen.process, process);
    // The picker is labelled with the material type and the run's process. CP-COIL's material lots
    // are C-01, C-02 and C-04; C-00 and C-03 are absent, the lots the scan cases find used up and
    // dated after today.
    QCOMPARE(seen.lots, (QStringList{"CP-240|C-01|100", "CP-240|C-02|30", "CP-240|C-04|40"}));
}

// setLedgerKeys picks the ledger from type and process. Material at "003" or "028" and
// semi-finished at "029" read the material store. Other materials and an empty type read work in
// process, and a finished product reads finished goods. C-01 appears in two ledgers with different
// stock, 100 and 7.
void TestLotPicker::lotList_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QStringList>("lots");
    const QStringList materials{"CP-240|C-01|100", "CP-240|C-02|30", "CP-240|C-04|40"};
    const QStringList workInProcess{"CP-240|C-01|7", "CP-240|W-01|25"};
    QTest::newRow("material at the coil process: material store") << "자재" << "003" << "CP-COIL" << materials;
    QTest::newRow("material at inspection: material store") << "자재" << "028" << "CP-COIL" << materials;
    QTest::newRow("semi-finished at blanking: material store")
        << "반제품" << "029" << "CP-SL" << QStringList{"CP-220|20240304/003|1200", "CP-220|A1|20"};
    QTest::newRow("rows booked in small letters count")
        << "반제품" << "029" << "CP-SL2" << QStringList{"CP-230|A1|15", "CP-230|A2|5"};
    QTest::newRow("material elsewhere: work in process") << "자재" << "010" << "CP-COIL" << workInProcess;
    QTest::newRow("no type: work in process") << "" << "003" << "CP-COIL" << workInProcess;
    QTest::newRow("finished product: finished goods") << "완제품" << "003" << "CP-COIL" << QStringList{"CP-240|F-01|12"};
    // Lot-number order, whatever order the lots were registered in; a lot whose issues equal
    // its receipts is not offered.
    QTest::newRow("lot-number order, used-up lot left out")
        << "반제품" << "029" << "LP-ORD" << QStringList{"LP-910|20240301/029|30", "LP-910|20240302/029|40",
                                                       "LP-910|20240303/029|20"};
    QTest::newRow("product no longer in use") << "자재" << "003" << "LP-OFF" << QStringList{};
    QTest::newRow("no component") << "자재" << "003" << "" << QStringList{};
}

void TestLotPicker::lotList() {
    QFETCH(QString, type);
    QFETCH(QString, process);
    QFETCH(QString, component);
    QFETCH(QStringList, lots);
    openLots();
    auto& picker = Forms::get<frm_S_Lot_Select_QRM>();
    picker.setLedgerKeys(type, process);
    picker.lsProductCode(component, "0", "LP-RUN", "M1");
    QCOMPARE(listed(picker), lots);
    QVERIFY(msgbox::script::shown().isEmpty());  // the statement ran without an error
}

// A need of 15 fits in C-02's stock of 30, so one row holds it. With 100 good the need is 150:
// C-02 takes its 30, a new row without a lot gets 150 - 30 = 120 and the mark, and both rows keep
// the computed 150.
void TestLotPicker::chooseFromList_data() {
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("lot covers the need") << "10" << "C-02" << QStringList{"CP-COIL|C-02|30|15|15|"};
    QTest::newRow("need beyond the lot: the excess waits without a lot")
        << "100" << "C-02" << QStringList{"CP-COIL|C-02|30|30|150|", "CP-COIL|0|0|120|150|▶"};
}

void TestLotPicker::chooseFromList() {
    QFETCH(QString, good);
    QFETCH(QString, lot);
    QFETCH(QStringList, rows);
    openLots();
    auto& f = runOf("003", "CP-BK", good);
    const PickerSeen seen = clickLotAndDo(f, "CP-COIL", [&](frm_S_Lot_Select_QRM& picker) { choose(picker, lot); });
    QVERIFY(seen.opened);
    QVERIFY(!seen.openAfter);
    QCOMPARE(runRows(f), rows);
}

// cmdSave with no row chosen leaves the picker open, Command14 then closes it, and the grid stays
// as it was.
void TestLotPicker::saveWithoutChoiceKeepsThePickerOpen() {
    openLots();
    auto& f = runOf("003", "CP-BK", "10");
    const QStringList before = runRows(f);
    bool openAfterSave = false;
    const PickerSeen seen = clickLotAndDo(f, "CP-COIL", [&](frm_S_Lot_Select_QRM& picker) {
        clicks::press(picker, "cmdSave");
        openAfterSave = Forms::isLoaded<frm_S_Lot_Select_QRM>();
        clicks::press(picker, "Command14");
    });
    QVERIFY(openAfterSave);
    QVERIFY(!seen.openAfter);
    QCOMPARE(runRows(f), before);
}

// A ticket barcode reads *lot$product%quantity*, with or without a closing return. Each refusal
// shows a message and leaves the grid and the ledger untouched. The box is cleared after most
// refusals but keeps the text for a wrong product and for a text of only stars, returns and tabs.
void TestLotPicker::scanTicket_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("rows");  // empty: the grid as it was
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<QString>("box");  // the barcode box when the picker stays open

    // Material: the ticket's quantity is the input, even beyond the lot's stock; no split.
    QTest::newRow("material ticket") << "003" << "CP-BK" << "CP-COIL" << "*C-02$CP-COIL%50*\r" << ""
                                     << QStringList{"CP-COIL|C-02|30|50|50|"} << false << "";
    // The lot is matched whatever its case, and the grid shows C-02 as the ledger spells it.
    QTest::newRow("lot scanned in small letters is written as the ledger has it")
        << "003" << "CP-BK" << "CP-COIL" << "*c-02$CP-COIL%50*" << "" << QStringList{"CP-COIL|C-02|30|50|50|"}
        << false << "";
    // Semi-finished: the lot's stock decides the split of the need 66.
    QTest::newRow("semi-finished ticket") << "029" << "CP-BK2" << "CP-SL" << "*A1$CP-SL%5*\r" << ""
                                          << QStringList{"CP-SL|A1|20|20|66|", "CP-SL|0|0|46|66|▶", "CP-SL2|0|0|30|30|"}
                                          << false << "";

    // A1 exists for CP-SL2 as well, so matching the lot is not enough: the ticket's product must
    // be the clicked row's component.
    QTest::newRow("ticket of another product with the same lot number")
        << "029" << "CP-BK2" << "CP-SL" << "*A1$CP-SL2%5*" << QStringLiteral("해당제품의 LOT가 아닙니다.") + kAgain
        << QStringList{} << true << "*A1$CP-SL2%5*";
    // Unknown lots, used-up lots, lots dated after today and lots only in another ledger all end
    // in the same kNotFound message.
    QTest::newRow("unknown lot") << "003" << "CP-BK" << "CP-COIL" << "*ZZ$CP-COIL%5*" << kNotFound << QStringList{}
                                 << true << "";
    QTest::newRow("lot used up") << "003" << "CP-BK" << "CP-COIL" << "*C-00$CP-COIL%5*" << kNotFound
                                 << QStringList{} << true << "";
    QTest::newRow("lot dated after today") << "003" << "CP-BK" << "CP-COIL" << "*C-03$CP-COIL%5*" << kNotFound
                                           << QStringList{} << true << "";
    QTest::newRow("lot of another ledger") << "003" << "CP-BK" << "CP-COIL" << "*W-01$CP-COIL%5*" << kNotFound
                                           << QStringList{} << true << "";
    QTest::newRow("only stars, returns and tabs") << "003" << "CP-BK" << "CP-COIL" << "**\t*" << "바코드를 입력하세요."
                                                  << QStringList{} << true << "**\t*";
    QTest::newRow("no dollar") << "003" << "CP-BK" << "CP-COIL" << "*C-02CP-COIL%5*"
                               << QStringLiteral("공정이동표 바코드가 아닙니다.") + kAgain << QStringList{} << true << "";
    QTest::newRow("no percent") << "003" << "CP-BK" << "CP-COIL" << "*C-02$CP-COIL5*"
                                << QStringLiteral("공정이동표 바코드가 아닙니다.") + kAgain << QStringList{} << true << "";
    // "5O" ends in a letter, so the quantity is refused as not a number.
    QTest::newRow("quantity not a number") << "003" << "CP-BK" << "CP-COIL" << "*C-02$CP-COIL%5O*"
                                           << QStringLiteral("바코드의 수량이 숫자가 아닙니다.") + kAgain
                                           << QStringList{} << true << "";
    // Lots carrying quotes or statements also end in kNotFound; scanTicket then checks that no
    // message box reported a failed statement and that the material ledger kept its row count.
    QTest::newRow("quote in the lot") << "003" << "CP-BK" << "CP-COIL" << "C-02' OR '1'='1$CP-COIL%5" << kNotFound
                                      << QStringList{} << true << "";
    QTest::newRow("statement in the lot")
        << "003" << "CP-BK" << "CP-COIL" << "C-02'; DELETE FROM S_MATERIAL_STORE; --$CP-COIL%5" << kNotFound
        << QStringList{} << true << "";
}

// In the semi-finished case the need is 10 × 6.6 = 66. A1's stock of 20 becomes the input, 46
// moves to a row without a lot, and CP-SL2's 30 is left alone. A material ticket instead takes its
// quantity of 50 as the input, beyond C-02's stock of 30.
void TestLotPicker::scanTicket() {
    QFETCH(QString, process);
    QFETCH(QString, product);
    QFETCH(QString, component);
    QFETCH(QString, barcode);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);
    QFETCH(bool, openAfter);
    QFETCH(QString, box);
    openLots();
    auto& f = runOf(process, product, "10");
    const QStringList before = runRows(f);
    const int ledgerBefore = ledgerRows();

    // Set inside the callback, after the picker itself is among the shown forms, so only forms
    // raised by the scan are looked at.
    qsizetype mark = 0;
    const PickerSeen seen = clickLotAndDo(f, component, [&](frm_S_Lot_Select_QRM& picker) {
        mark = modal::script::shownForms().size();
        scan(picker.txtBar_Code, barcode);
    });
    QVERIFY(seen.opened);
    QCOMPARE(lastMessageSince(mark), message);
    QCOMPARE(runRows(f), rows.isEmpty() ? before : rows);
    QCOMPARE(seen.openAfter, openAfter);
    if (openAfter) QCOMPARE(seen.box, box);
    QVERIFY(msgbox::script::shown().isEmpty());  // no statement failed
    QCOMPARE(ledgerRows(), ledgerBefore);
}

void TestLotPicker::duplicateLot_data() {
    QTest::addColumn<QString>("barcode");  // empty: chosen from the list
    QTest::newRow("chosen from the list") << "";
    QTest::newRow("scanned") << "*C-02$CP-COIL%50*";
    QTest::newRow("scanned in small letters") << "*c-02$CP-COIL%50*";
}

// C-02 is chosen first, so the need of 150 splits into two rows. The open row is then offered C-02
// again: from the list, by scan, or by scan in small letters. Each time the duplicate message
// closes the picker and the two rows stay as they were.
void TestLotPicker::duplicateLot() {
    QFETCH(QString, barcode);
    openLots();
    // Need 150: C-02 covers 30, the excess waits on a row without a lot.
    auto& f = runOf("003", "CP-BK", "100");
    clickLotAndDo(f, "CP-COIL", [](frm_S_Lot_Select_QRM& picker) { choose(picker, "C-02"); });
    const QStringList split = runRows(f);
    QCOMPARE(split.size(), 2);

    qsizetype mark = 0;
    const PickerSeen seen = clickLotAndDo(f, "CP-COIL", [&](frm_S_Lot_Select_QRM& picker) {
        mark = modal::script::shownForms().size();
        if (!barcode.isEmpty())
            scan(picker.txtBar_Code, barcode);
        else
            choose(picker, "C-02");
    });
    QCOMPARE(lastMessageSince(mark), QStringLiteral("이미 등록 된 LOT 입니다.") + kAgain);
    QVERIFY(!seen.openAfter);
    QCOMPARE(runRows(f), split);
}

// The barcode is built as the printed ticket's, for the lot runlot::number gives for today at
// "003"; the expected lot 20240304/003 holds only while Clock::today() yields that date under the
// fixture.
void TestLotPicker::printedTicketScansBack() {
    openLots();
    // Today's slitting run at "003" printed its ticket for CP-SL; blanking scans it.
    const QString printed =
        ticket::barcodeText(runlot::number(Clock::today(), QStringLiteral("003")), "CP-SL", QStringLiteral("1200"));
    auto& f = runOf("029", "CP-BK2", "10");
    const PickerSeen seen =
        clickLotAndDo(f, "CP-SL", [&](frm_S_Lot_Select_QRM& picker) { scan(picker.txtBar_Code, printed + QLatin1Char('\r')); });
    QVERIFY(!seen.openAfter);
    // The lot's stock of 1200 covers the need of 66, so no row is split and CP-SL2 keeps its 30.
    QCOMPARE(runRows(f), (QStringList{"CP-SL|20240304/003|1200|66|66|", "CP-SL2|0|0|30|30|"}));
}

QTEST_MAIN(TestLotPicker)
#include "tst_lot_picker.moc"
