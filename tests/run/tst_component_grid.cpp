// The run screen's component grids on fixture bills of materials and lots: the column layout,
// the component list of each process, the input quantities, the lot allocation after a count
// entry, the split of a row its lot does not cover, and the bill-of-materials check.
#include "core/clock.h"
#include "core/db/database.h"
#include "dialogs/clicks.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "run/component_grid.h"
#include "run/edit_run.h"
#include "run/frm_S_dayReport.h"
#include "run/lot_steps.h"
#include "support/testenv.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

using namespace componentgrid;
using lotsteps::gridRows;

namespace {

// Loads the fixture bill of materials and, unless withLots is false, the fixture lots too; the
// bill-of-materials check and the scratch-table test run without lots.
void openComponents(bool withLots = true) {
    lotsteps::openPlantWith(withLots ? QStringList{"components_bom.sql", "components_lots.sql"}
                                     : QStringList{"components_bom.sql"});
}

// The screen with a run's context, as the run's loading leaves it.
frm_S_dayReport& screenFor(const QString& process, const QString& product, const QString& good = "0",
                           const QString& goodAtLoad = "0", const QString& defects = "0") {
    // Forms::get hands back the same screen on each call, so a second screenFor call edits the
    // context of the screen an earlier caller holds. Production is good plus defects as whole
    // numbers, so good "4" and defects "1" give 5, and text that is not a number counts as 0.
    auto& f = Forms::get<frm_S_dayReport>();
    steps::editRun(f, [&](RunContext& r) {
        r.runKey = QStringLiteral("CP-RUN");
        r.boardProcessCode = process;
        r.productCode = product;
        runcontext::setGood(r, runcount::countOf(good));
        r.goodAtLoad = runcount::countOf(goodAtLoad);
        r.defects = runcount::countOf(defects);
        r.production = good.toInt() + defects.toInt();
    });
    return f;
}

// The cell's value as text, read by column ID rather than by position.
QString cell(const clsSpread& grid, const QString& id, int row) {
    return grid.ValueWithColID(id, row).toString();
}

// The columns compared for a listed component (product|usage|process) and for an allocated row;
// "mark" is passed to gridRows beside the column IDs.
const QStringList kListed{kProductCode, kUsage, kProcessCode};
const QStringList kAllocated{kProductCode, kLotNo, kLotStock, kInput, "mark"};

// Grid columns are numbered from 1, so this walks 1 to MaxCols.
QStringList columnIds(const clsSpread& grid) {
    QStringList ids;
    for (int col = 1; col <= grid.MaxCols(); ++col) ids << grid.GetColID(col);
    return ids;
}

// The underlying QTableWidget counts columns from 0, hence col - 1 against the grid's 1-based
// column.
QStringList hiddenIds(const clsSpread& grid) {
    QStringList ids;
    for (int col = 1; col <= grid.MaxCols(); ++col)
        if (grid.grid()->isColumnHidden(col - 1)) ids << grid.GetColID(col);
    return ids;
}

}  // namespace

// Each test slot gets a new testenv::Sandbox in init, and cleanup releases it before the next slot
// starts.
class TestComponentGrid : public QObject {
    Q_OBJECT
private slots:
    void init() { sandbox = std::make_unique<testenv::Sandbox>(); }
    void cleanup() { sandbox.reset(); }

    void layout();
    void componentList_data();
    void componentList();
    void coilListsOneComponent();
    void loadedRowsWaitForQuantities();
    void inspectionKeepsTheGrids();
    void quantitiesWithoutAllocation_data();
    void quantitiesWithoutAllocation();
    void noProductionCountNoQuantities();
    void goodCountEntryRefillsTheGrid();
    void allocatedRowsCopyTheComponent();
    void nothingWorkedKeepsARowOfEachComponent_data();
    void nothingWorkedKeepsARowOfEachComponent();
    void needUsedUpByALotLeavesTheNextLotARowOfZero();
    void failedLotQueryTakesNoStaleLots();
    void componentLinkedTwiceCountsItsLotsOnce();
    void splitOverStock_data();
    void splitOverStock();
    void bomCheck_data();
    void bomCheck();
    void bomCheckPassesWhenTheQueryFails();
    void embeddedDatabaseHasNoScratchTable();

private:
    std::unique_ptr<testenv::Sandbox> sandbox;
};

// The input grid is the hidden grids' 13 columns plus kCoilRolls inserted at index 9, just before
// kInput, for 14 columns. Only four of them are hidden, and no rows exist before a load.
void TestComponentGrid::layout() {
    auto& f = Forms::get<frm_S_dayReport>();
    const QStringList hiddenGrid{kProductCode, kCarName, kType,  kPumbun, kRevision, kProductName, kUsage,
                                 kLotNo,       kLotStock, kInput, kUnit,   kComputed, kProcessCode};
    QStringList inputGrid = hiddenGrid;
    inputGrid.insert(9, kCoilRolls);
    QCOMPARE(columnIds(*f.clsSS), inputGrid);
    QCOMPARE(columnIds(*f.clsSS2), hiddenGrid);
    QCOMPARE(columnIds(*f.clsSS3), hiddenGrid);
    QCOMPARE(hiddenIds(*f.clsSS), (QStringList{kProductCode, kRevision, kComputed, kProcessCode}));
    QCOMPARE(f.clsSS->MaxRows(), 0);
}

// Listed rows are product|usage|process; an empty process code lists the same direct components as
// press process 010.
void TestComponentGrid::componentList_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("listed");
    const QStringList direct{"CP-NUT|0.5|", "CP-SF|8|010", "CP-WASHER|4|"};
    QTest::newRow("press: direct components") << "010" << "CP-FG" << direct;
    QTest::newRow("empty process code") << "" << "CP-FG" << direct;
    QTest::newRow("blanking, material first") << "029" << "CP-BK" << QStringList{"CP-COIL|1.5|"};
    QTest::newRow("blanking, semi-finished first: coil nodes")
        << "029" << "CP-BK2" << QStringList{"CP-SL|6.6|003", "CP-SL2|3|003"};
    // Without a node of its own the product must not list the other products' coil nodes.
    QTest::newRow("blanking, no node of its own") << "029" << "CP-LONE" << QStringList{};
    QTest::newRow("press, no components") << "010" << "CP-LONE" << QStringList{};
}

// The first load fills the grids with the press list of CP-FG, so the comparison proves that the
// second load replaces those rows instead of adding to them, in both clsSS and clsSS2.
void TestComponentGrid::componentList() {
    QFETCH(QString, process);
    QFETCH(QString, product);
    QFETCH(QStringList, listed);
    openComponents();
    auto& f = screenFor("010", "CP-FG");
    f.lsBottomQuery();  // rows of another list first: every load replaces them
    screenFor(process, product).lsBottomQuery();
    QCOMPARE(gridRows(*f.clsSS, kListed), listed);
    QCOMPARE(gridRows(*f.clsSS2, kListed), listed);
}

// Coil process 003 lists a single component, and the test accepts any of CP-FG's three direct
// components because the order is not fixed.
void TestComponentGrid::coilListsOneComponent() {
    openComponents();
    auto& f = screenFor("003", "CP-FG");
    f.lsBottomQuery();
    QCOMPARE(f.clsSS->MaxRows(), 1);
    QCOMPARE(f.clsSS2->MaxRows(), 1);
    QVERIFY(QStringList({"CP-NUT", "CP-SF", "CP-WASHER"}).contains(cell(*f.clsSS, kProductCode, 1)));
}

// Straight after a load, the lot is "0" and the stock, rolls, input and computed quantity are all
// 0, with no mark; only lsTuip_Sum fills in quantities.
void TestComponentGrid::loadedRowsWaitForQuantities() {
    openComponents();
    auto& f = screenFor("003", "CP-BK");
    f.lsBottomQuery();
    QCOMPARE(gridRows(*f.clsSS, {kProductCode, kCarName, kType, kPumbun, kRevision, kProductName, kUsage, kLotNo,
                                 kLotStock, kCoilRolls, kInput, kUnit, kComputed, kProcessCode, "mark"}),
             QStringList{"CP-COIL|씨피|자재|CP-240|0|씨피 코일|1.5|0|0|0|0|KG|0||"});
}

// An inspection process (028) loads nothing; the grids keep whatever was there before, whether
// that is empty or the three-row press list of an earlier load.
void TestComponentGrid::inspectionKeepsTheGrids() {
    openComponents();
    auto& f = screenFor("028", "CP-FG");
    f.lsBottomQuery();
    QCOMPARE(f.clsSS->MaxRows(), 0);
    screenFor("010", "CP-FG").lsBottomQuery();
    screenFor("028", "CP-BK").lsBottomQuery();
    QCOMPARE(gridRows(*f.clsSS, {kProductCode}), (QStringList{"CP-NUT", "CP-SF", "CP-WASHER"}));
    QCOMPARE(f.clsSS2->MaxRows(), 3);
}

// Worked is good − good at load + defects. For the blanking nodes, 10 − 4 + 1 = 7, so CP-SL needs
// 6.6 × 7 = 46.2 and CP-SL2 needs 3 × 7 = 21. The coil needs 1.5 × 10 = 15. Good lowered to 3
// under a load of 5 works out to −2, which gives inputs of 0.
void TestComponentGrid::quantitiesWithoutAllocation_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("goodAtLoad");
    QTest::addColumn<QString>("defects");
    QTest::addColumn<QStringList>("inputs");  // product|input, the same in ss, ss2 and the computed quantity
    QTest::newRow("blanking coil nodes") << "029" << "CP-BK2" << "10" << "4" << "1"
                                         << QStringList{"CP-SL|46.2", "CP-SL2|21"};
    QTest::newRow("coil") << "003" << "CP-BK" << "10" << "0" << "0" << QStringList{"CP-COIL|15"};
    QTest::newRow("press, nothing made yet") << "010" << "CP-FG" << "0" << "0" << "0"
                                             << QStringList{"CP-NUT|0", "CP-SF|0", "CP-WASHER|0"};
    QTest::newRow("good lowered under load") << "029" << "CP-BK" << "3" << "5" << "0" << QStringList{"CP-COIL|0"};
}

// The fixture lots are loaded, yet these processes and counts allocate nothing, so each row's
// input equals its computed quantity and clsSS2 matches clsSS.
void TestComponentGrid::quantitiesWithoutAllocation() {
    QFETCH(QString, process);
    QFETCH(QString, product);
    QFETCH(QString, good);
    QFETCH(QString, goodAtLoad);
    QFETCH(QString, defects);
    QFETCH(QStringList, inputs);
    openComponents();
    auto& f = screenFor(process, product, good, goodAtLoad, defects);
    f.lsBottomQuery();
    f.lsTuip_Sum();
    QCOMPARE(gridRows(*f.clsSS, {kProductCode, kInput}), inputs);
    QCOMPARE(gridRows(*f.clsSS, {kProductCode, kComputed}), inputs);
    QCOMPARE(gridRows(*f.clsSS2, {kProductCode, kInput}), inputs);
    // The loaded rows stay: no lot, no mark.
    for (int row = 1; row <= f.clsSS->MaxRows(); ++row) {
        QCOMPARE(cell(*f.clsSS, kLotNo, row), QStringLiteral("0"));
        QCOMPARE(f.clsSS->GetText(0, row), QString());
    }
}

// With the production and defect counts cleared, lsTuip_Sum reports the missing work quantity in
// frm_MSG_001 for each of CP-BK2's two rows, writes no inputs and shows 0 defects.
void TestComponentGrid::noProductionCountNoQuantities() {
    openComponents();
    auto& f = screenFor("029", "CP-BK2", "5");
    steps::editRun(f, [](RunContext& r) {
        r.production.reset();
        r.defects.reset();
    });
    f.lsBottomQuery();
    f.lsTuip_Sum();
    QCOMPARE(f.lblBad_Cnt->text(), QStringLiteral("0"));
    QCOMPARE(Forms::get<frm_MSG_001>().Lb_msg->text(), QStringLiteral("작업수량이 없습니다."));
    QCOMPARE(modal::script::shownForms(), (QStringList{"frm_MSG_001", "frm_MSG_001"}));  // once per row
    QCOMPARE(gridRows(*f.clsSS, {kProductCode, kInput}), (QStringList{"CP-SL|0", "CP-SL2|0"}));
}

// The operator types the good count: the list is reloaded, and the inputs are taken from the
// lots first in, first out.
void TestComponentGrid::goodCountEntryRefillsTheGrid() {
    // Good 4 at load 4 with one defect means 1 worked, which gives the first allocation below.
    openComponents();
    auto& f = screenFor("010", "CP-FG", "4", "4", "1");
    f.lsBottomQuery();
    f.lsTuip_Sum();
    // One defect since load: CP-SF 8, CP-NUT 0.5, CP-WASHER 4.
    QCOMPARE(gridRows(*f.clsSS, kAllocated),
             (QStringList{"CP-NUT|0|0|0.5|▶", "CP-SF|L-A|30|8|▶", "CP-WASHER|W-01|10|4|▶"}));

    // The keypad script types 1 and 0, then confirms with Command13, setting the good count to 10.
    modal::script::onNext([](QWidget& keypad) { clicks::press(keypad, "cmd1 cmd0 Command13"); });
    f.lblOk_Cnt_Click();

    // The production label is the new good count of 10 plus the one defect.
    QCOMPARE(f.lblJakup_Cnt->text(), QStringLiteral("11"));
    // Worked 10 − 4 + 1 = 7: CP-SF needs 56 (L-A's 30, then 26 of L-B's 40); CP-NUT 3.5 without
    // a lot; CP-WASHER 28 over its three lots in lot order, whatever their letter case.
    QCOMPARE(gridRows(*f.clsSS, kAllocated),
             (QStringList{"CP-NUT|0|0|3.5|▶", "CP-SF|L-A|30|30|▶", "CP-SF|L-B|40|26|▶", "CP-WASHER|W-01|10|10|▶",
                          "CP-WASHER|w-02|10|10|▶", "CP-WASHER|w-03|10|8|▶"}));
    QCOMPARE(gridRows(*f.clsSS2, {kProductCode, kInput}), (QStringList{"CP-NUT|3.5", "CP-SF|56", "CP-WASHER|28"}));
}

// Worked 7 with no load or defects, so CP-SF needs 8 × 7 = 56. Both of its rows repeat the
// component's descriptive columns and the whole computed need of 56, and differ only in lot, stock
// and input (30 + 26).
void TestComponentGrid::allocatedRowsCopyTheComponent() {
    openComponents();
    auto& f = screenFor("010", "CP-FG", "7");
    f.lsBottomQuery();
    f.lsTuip_Sum();
    const QStringList all{kProductCode, kCarName, kType,     kPumbun, kRevision, kProductName, kUsage,
                          kLotNo,       kLotStock, kCoilRolls, kInput, kUnit,     kComputed,    kProcessCode};
    QCOMPARE(gridRows(*f.clsSS, all).filter("CP-SF|"),
             (QStringList{"CP-SF|씨피|반제품|CP-110|B|씨피 패널||L-A|30|0|30|EA|56|010",
                          "CP-SF|씨피|반제품|CP-110|B|씨피 패널||L-B|40|0|26|EA|56|010"}));
}

// Nothing worked since load, or the count lowered under it: every component keeps one row of
// input 0, on its first lot or without a lot, for the operator to see and type into.
void TestComponentGrid::nothingWorkedKeepsARowOfEachComponent_data() {
    QTest::addColumn<QString>("good");
    QTest::newRow("good as at load") << "12";
    QTest::newRow("good lowered under the load") << "9";
}

// Good 12 at load 12 works out to 0, and good 9 to −3; either way each component keeps a single
// row of input 0.
void TestComponentGrid::nothingWorkedKeepsARowOfEachComponent() {
    QFETCH(QString, good);
    openComponents();
    auto& f = screenFor("010", "CP-FG", good, "12");
    f.lsBottomQuery();
    f.lsTuip_Sum();
    QCOMPARE(gridRows(*f.clsSS, kAllocated),
             (QStringList{"CP-NUT|0|0|0|▶", "CP-SF|L-A|30|0|▶", "CP-WASHER|W-01|10|0|▶"}));
    QCOMPARE(f.clsSS2->MaxRows(), 3);
}

// A lot the need used up exactly is followed by a row of 0 on the next lot.
void TestComponentGrid::needUsedUpByALotLeavesTheNextLotARowOfZero() {
    // Worked 5 × usage 4 = 20 fills W-01 and w-02 exactly, so w-03 still gets a row, with 0.
    openComponents();
    auto& f = screenFor("010", "CP-FG", "5");  // CP-WASHER needs 20: two of its lots of 10
    f.lsBottomQuery();
    f.lsTuip_Sum();
    QCOMPARE(gridRows(*f.clsSS, kAllocated).filter("CP-WASHER|"),
             (QStringList{"CP-WASHER|W-01|10|10|▶", "CP-WASHER|w-02|10|10|▶", "CP-WASHER|w-03|10|0|▶"}));
}

// After this first pass, clsSS3 still holds lots from an earlier query.
void TestComponentGrid::failedLotQueryTakesNoStaleLots() {
    openComponents();
    auto& f = screenFor("010", "CP-FG", "7");
    f.lsBottomQuery();
    f.lsTuip_Sum();
    QVERIFY(f.clsSS3->MaxRows() > 0);  // the last component's lots are still in the lot grid

    // Renaming the stock table makes every lot query fail, and the message boxes report those
    // failures.
    testenv::exec("ALTER TABLE S_PRODUCT_STORE RENAME TO S_PRODUCT_STORE_AWAY");
    f.lsBottomQuery();
    f.lsTuip_Sum();
    QVERIFY(!msgbox::script::shown().isEmpty());  // the failures were reported
    // Each component then keeps its whole need (0.5 × 7, 8 × 7, 4 × 7) on lot 0, so no lot left
    // over in clsSS3 is ever reused.
    QCOMPARE(gridRows(*f.clsSS, kAllocated),
             (QStringList{"CP-NUT|0|0|3.5|▶", "CP-SF|0|0|56|▶", "CP-WASHER|0|0|28|▶"}));
}

// A component linked twice under the product lists each of its lots twice; a lot is still
// only one lot's stock.
void TestComponentGrid::componentLinkedTwiceCountsItsLotsOnce() {
    // A second bill-of-materials tree links CP-SF to CP-FG again with usage 8. With 6 worked, the
    // rows still add up to 8 × 6 = 48, split as L-A 30 and L-B 18, so each lot's stock is counted
    // once even though it is listed twice.
    openComponents();
    testenv::exec("INSERT INTO B_BOM (bom_code, high_bom_code, product_code, usage, detail_process, bom_type) "
                  "VALUES ('CPB7', NULL, 'CP-FG', 1, '010', '완제품'), ('CPB7-01', 'CPB7', 'CP-SF', 8, '010', '반제품')");
    auto& f = screenFor("010", "CP-FG", "6");
    f.lsBottomQuery();
    f.lsTuip_Sum();
    QCOMPARE(gridRows(*f.clsSS, kAllocated).filter("CP-SF|"), (QStringList{"CP-SF|L-A|30|30|▶", "CP-SF|L-B|40|18|▶"}));
}

// A row whose input is over its lot's stock is cut to the stock, and the rest moves to a new
// marked row on lot 0, which becomes the active row; for example, 120 on a stock of 100 becomes
// 100 plus 20.
void TestComponentGrid::splitOverStock_data() {
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("stock");
    QTest::addColumn<QStringList>("rows");  // product|lot|stock|input|mark
    QTest::addColumn<int>("activeRow");
    QTest::newRow("input over stock") << 120.0 << 100.0 << QStringList{"CP-COIL|L-A|100|100|", "CP-COIL|0|0|20|▶"} << 2;
    QTest::newRow("input equals stock") << 100.0 << 100.0 << QStringList{"CP-COIL|L-A|100|100|"} << 1;
    QTest::newRow("input under stock") << 40.0 << 100.0 << QStringList{"CP-COIL|L-A|100|40|"} << 1;
    // A lot in debt gives nothing: the row books 0 on it, never a negative consumption.
    QTest::newRow("lot below 0") << 10.0 << -3.0 << QStringList{"CP-COIL|L-A|-3|0|", "CP-COIL|0|0|10|▶"} << 2;
}

// Process 003 with CP-BK lists exactly one CP-COIL row, which the test then fills as the lot
// picker would.
void TestComponentGrid::splitOverStock() {
    QFETCH(double, input);
    QFETCH(double, stock);
    QFETCH(QStringList, rows);
    QFETCH(int, activeRow);
    openComponents();
    auto& f = screenFor("003", "CP-BK", "1");
    f.lsBottomQuery();
    // The lot picker has written the chosen lot into the row.
    f.clsSS->SetTextWithColID(kLotNo, 1, "L-A");
    f.clsSS->SetValueWithColID(kLotStock, 1, stock);
    f.clsSS->SetValueWithColID(kInput, 1, input);
    // Focus is placed on row 1 before the check; when a split row is added, the active row
    // afterwards is that new row.
    f.clsSS->SetFocus(1, 1);
    f.lsChk_Lot();
    QCOMPARE(gridRows(*f.clsSS, {kProductCode, kLotNo, kLotStock, kInput, "mark"}), rows);
    QCOMPARE(f.clsSS->ActiveRow(), activeRow);
}

// Only a semi-finished node with no children fails. Childless materials pass, and so does a
// product with no bill of materials at all.
void TestComponentGrid::bomCheck_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("passes");
    QTest::newRow("every node has children") << "CP-FG" << true;
    QTest::newRow("childless semi-finished node") << "CP-SL2" << false;
    QTest::newRow("childless nodes are materials") << "CP-COIL" << true;
    QTest::newRow("no bill of materials") << "CP-LONE" << true;
}

// Besides the verdict, the check must leave the shared gRs record set closed; lots are not loaded
// for this check.
void TestComponentGrid::bomCheck() {
    QFETCH(QString, product);
    QFETCH(bool, passes);
    openComponents(false);
    QCOMPARE(Forms::get<frm_S_dayReport>().lsBomChk(product), passes);
    QVERIFY(!gRs.isOpen());
}

// Dropping B_BOM makes the check's query fail, and the check then passes rather than blocking the
// product, still leaving gRs closed.
void TestComponentGrid::bomCheckPassesWhenTheQueryFails() {
    openComponents(false);
    testenv::exec("DROP TABLE B_BOM");
    QVERIFY(Forms::get<frm_S_dayReport>().lsBomChk("CP-SL2"));
    QVERIFY(!gRs.isOpen());
}

// On the embedded fixture database, deleting the scratch table shows no form and no message box.
void TestComponentGrid::embeddedDatabaseHasNoScratchTable() {
    openComponents(false);
    screenFor("010", "CP-FG").lsDeleteTempDB();
    QVERIFY(modal::script::shownForms().isEmpty());
    QVERIFY(msgbox::script::shown().isEmpty());
}

// QTEST_MAIN supplies main(), which creates the application and runs every private slot in
// declaration order, with init and cleanup around each one.
QTEST_MAIN(TestComponentGrid)
#include "tst_component_grid.moc"
