// The defect-quantity dialog on fixture runs: its list, the totals at opening, quantities on
// the keypad, the one-transaction save with the run's defect count, and the defect click of
// the run screen that opens it.
#include "core/db/connection.h"
#include "dialogs/frmKey2.h"
#include "platform/messagebox.h"
#include "platform/vbcolor.h"
#include "run/frm_S_badqty.h"
#include "support/testenv.h"
#include "dialog_steps.h"

#include <QLineEdit>
#include <QTimer>

using namespace steps;

namespace {

// Column IDs of the dialog's grid, as column, rowOf, clickCell and SetTextWithColID look them up;
// if a grid column is renamed, every lookup that uses these fails.
const QString kQuantity = QStringLiteral("수량");
const QString kCode = QStringLiteral("부적합코드");
const QString kRemark = QStringLiteral("비고");

// Opens the dialog from the run screen's defect count and acts on it.
void onDefectDialog(frm_S_dayReport& run, const std::function<void(frm_S_badqty&)>& act) {
    // The script is registered before the click because the dialog opens inside lblBad_Cnt_Click
    // and the script acts on it while it is shown; the dynamic_cast throws std::bad_cast if the
    // next form shown is not this dialog.
    modal::script::onNext([act](QWidget& form) { act(dynamic_cast<frm_S_badqty&>(form)); });
    run.lblBad_Cnt_Click();
}

// Types the quantity into the code's row on the keypad (the empty text closes the keypad).
void enterQuantity(frm_S_badqty& d, const QString& code, const QString& digits) {
    // A listed code gives a row above zero, so a code missing from the list fails here with the
    // code as the message instead of clicking a row that does not hold it.
    const int row = rowOf(*d.clsSS, kCode, code);
    QVERIFY2(row > 0, qPrintable(code));
    // The digits are queued before the cell is clicked so that the keypad opened by the quantity
    // cell finds them; an empty string is the text that closes the keypad without a number.
    typeNextNumber(digits);
    clickCell(*d.clsSS, kQuantity, row);
}

// Entries "B02=3 B01=0": each typed on the keypad; "B01=" closes the keypad on that row.
void enterAll(frm_S_badqty& d, const QString& entries) {
    // Splitting on spaces with empty parts skipped means an empty entries string types nothing.
    // "B01=" splits into "B01" and "", which passes the empty text to the keypad.
    for (const QString& entry : entries.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        enterQuantity(d, parts[0], parts[1]);
    }
}

// The run's saved defect rows as rowTexts joins them, e.g. "B01:2" for code B01 with quantity 2.
// They are ordered by code so that the comparison does not depend on insert order.
QStringList savedDefects(const QString& run = kOpenRun) {
    return rowTexts(QStringLiteral("SELECT ProcessBad_code, Bad_Qty FROM P_BADQTY WHERE Op_seq_sub = ? "
                                   "ORDER BY ProcessBad_code"),
                    {run});
}

// The defect count stored on the run itself, as text, to compare with the total that the dialog
// writes on saving.
QString runDefects(const QString& run = kOpenRun) {
    return testenv::scalar(QStringLiteral("SELECT Bad_Qty FROM P_SANGSAN_MASTER WHERE Op_seq_sub = ?"), {run}).toString();
}

}  // namespace

class TestDefectDialog : public QObject {
    Q_OBJECT
private slots:
    void listsTheProcessCodes();
    void totalsAtOpening_data();
    void totalsAtOpening();
    void save_data();
    void save();
    void insertedRow();
    void remarkStoredAsTyped_data();
    void remarkStoredAsTyped();
    void closeSavesNothing();
    void failedSaveKeepsEverything();
    void outOfRangeRefused_data();
    void outOfRangeRefused();
    void processWithoutCodes();
    void defectClickPolling_data();
    void defectClickPolling();
    void nothingWithoutRun();
};

void TestDefectDialog::listsTheProcessCodes() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    QStringList codes, names, quantities, remarks, runs;
    onDefectDialog(run, [&](frm_S_badqty& d) {
        codes = column(*d.clsSS, kCode);
        names = column(*d.clsSS, QStringLiteral("부적합명"));
        quantities = column(*d.clsSS, kQuantity);
        remarks = column(*d.clsSS, kRemark);
        runs = column(*d.clsSS, QStringLiteral("생산실적순번"));
        // Closing through Command14_Click lets onDefectDialog return. The columns are copied out
        // before that, while the grid is still there.
        d.Command14_Click();
    });
    // Only the codes of process 010, by name; B01 carries this run's saved quantity and remark.
    QCOMPARE(codes, QStringList({"B02", "B01"}));
    QCOMPARE(names, QStringList({"버", "찍힘"}));
    QCOMPARE(quantities, QStringList({"0", "2"}));
    QCOMPARE(remarks, QStringList({"", "기존 메모"}));
    QCOMPARE(runs, QStringList({kOpenRun, kOpenRun}));
}

// Each row sets the run's defect count and the run's saved quantity. The dialog shows the saved
// sum as entered and runCount minus it as remaining: 10 - 3 = 7, or 5 - 7 = -2, and the negative
// case is expected in red. The 70000/40000 row has counts above 32767, so a 16-bit value would not
// hold them.
void TestDefectDialog::totalsAtOpening_data() {
    QTest::addColumn<int>("runCount");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<bool>("red");
    QTest::newRow("all entered") << 2 << 2 << "2" << "0" << false;
    QTest::newRow("some not entered") << 10 << 3 << "3" << "7" << false;
    QTest::newRow("more entered than counted") << 5 << 7 << "7" << "-2" << true;
    QTest::newRow("beyond 16 bits") << 70000 << 40000 << "40000" << "30000" << false;
}

void TestDefectDialog::totalsAtOpening() {
    QFETCH(int, runCount);
    QFETCH(int, saved);
    QFETCH(QString, entered);
    QFETCH(QString, remaining);
    QFETCH(bool, red);
    testenv::Sandbox sandbox;
    openRuns();
    // Both tables are changed before loadRun, so the run screen and the dialog it opens read the
    // new numbers.
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Bad_Qty = ? WHERE Op_seq_sub = ?"), {runCount, kOpenRun});
    // The only saved row of this run is B01 (savedDefects gives "B01:2" untouched), so saved
    // becomes B01's quantity and the entered total.
    testenv::exec(QStringLiteral("UPDATE P_BADQTY SET Bad_Qty = ? WHERE Op_seq_sub = ?"), {saved, kOpenRun});
    auto& run = loadRun();
    QString total, rest;
    QColor colour;
    onDefectDialog(run, [&](frm_S_badqty& d) {
        total = d.txtBad_Total_cnt->text();
        rest = d.txtBad_cnt->text();
        colour = d.txtBad_cnt->palette().color(QPalette::Text);
        // Typing does not change the boxes.
        enterQuantity(d, QStringLiteral("B02"), QStringLiteral("5"));
        QCOMPARE(d.txtBad_Total_cnt->text(), entered);
        d.Command14_Click();
    });
    QCOMPARE(total, entered);
    QCOMPARE(rest, remaining);
    // The text colour goes through vb::fromColor so it can be compared as a number, with 0x0000FF
    // expected when the row marks the remainder as red.
    QCOMPARE(vb::fromColor(colour), red ? 0x0000FFu : 0x000000u);
}

// The run starts with B01 saved at 2 and its count set to 10. The expected total is the sum of
// what remains saved, e.g. "B02=3" gives 2 + 3 = 5, which replaces the 10 rather than adding to
// it. In "B01=9 B01=" the second entry only closes the keypad, and the cell keeps 9. "007" is
// stored as 7.
void TestDefectDialog::save_data() {
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");
    QTest::newRow("untouched: saved code updated as it was")
        << "" << QStringList({"B01:2"}) << "2";
    QTest::newRow("new quantity inserted") << "B02=3" << QStringList({"B01:2", "B02:3"}) << "5";
    QTest::newRow("saved code set to 0 is deleted") << "B01=0" << QStringList() << "0";
    QTest::newRow("entries 3 and 4") << "B01=3 B02=4" << QStringList({"B01:3", "B02:4"}) << "7";
    QTest::newRow("keypad closed keeps the cell") << "B01=9 B01=" << QStringList({"B01:9"}) << "9";
    QTest::newRow("leading zeros") << "B02=007" << QStringList({"B01:2", "B02:7"}) << "9";
}

void TestDefectDialog::save() {
    QFETCH(QString, entries);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    // The count is set to 10 so that a total that only happened to match the old count could not
    // pass.
    editRun(run, [](RunContext& r) { r.defects = 10; });
    bool closed = false;
    onDefectDialog(run, [&](frm_S_badqty& d) {
        enterAll(d, entries);
        d.cmdSave->click();
        // Read while the script still runs: a save that succeeds must already have unloaded the
        // dialog by the time the click returns.
        closed = !Forms::isLoaded<frm_S_badqty>();
    });
    QVERIFY(closed);
    QCOMPARE(savedDefects(), rows);
    QCOMPARE(runDefects(), total);
    QCOMPARE(run.lblBad_Cnt->text(), total);
    // The other runs of the work order keep theirs.
    QCOMPARE(runDefects(kEndedRun), QStringLiteral("1"));
    // A successful save shows no message box.
    QCOMPARE(msgbox::script::texts(), QStringList());
}

void TestDefectDialog::insertedRow() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    onDefectDialog(run, [&](frm_S_badqty& d) {
        enterQuantity(d, QStringLiteral("B02"), QStringLiteral("4"));
        // The remark is put into the cell with SetTextWithColID, not through the cell editor.
        d.clsSS->SetTextWithColID(kRemark, rowOf(*d.clsSS, kCode, QStringLiteral("B02")), QStringLiteral("버 발생"));
        d.cmdSave->click();
    });
    const QStringList row = rowTexts(
        QStringLiteral("SELECT Prod_No, Seq, Op_seq, Op_seq_sub, ProcessBad_code, Bad_Qty, Process_Code, "
                       "EquipMent_Code, Bigo, Product_code, Employee_no, Last_Date, Last_Time, User_Id "
                       "FROM P_BADQTY WHERE ProcessBad_code = 'B02'"));
    // Columns are colon-joined. Prod_No, Seq, Employee_no and User_Id are stored empty. Op_seq,
    // process 010, machine M1 and product FG1 come from the run, and the last date and time come
    // from the moment of saving.
    QCOMPARE(row, QStringList({":" ":RD240304001:RD240304001002:B02:4:010:M1:버 발생:FG1::2024-03-04:093015:"}));
    // The saved code was updated with the moment of saving; its process, machine and product stay.
    QCOMPARE(rowTexts(QStringLiteral("SELECT Bad_Qty, Bigo, Last_Date, Last_Time, Employee_no FROM P_BADQTY "
                                     "WHERE ProcessBad_code = 'B01'")),
             QStringList({"2:기존 메모:2024-03-04:093015:"}));
}

void TestDefectDialog::remarkStoredAsTyped_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("refusal");  // empty: stored as typed
    // Quotes, statement text and LIKE wildcards must come back unchanged, which holds only when
    // the save passes the remark as a value and not as SQL text. The last row is one character
    // past the column and expects the refusal instead of a write.
    QTest::newRow("quote, new row") << "B02" << "O'Brien's 'burr'" << "";
    QTest::newRow("statement, new row") << "B02" << "'); DELETE FROM P_BADQTY; --" << "";
    QTest::newRow("statement, saved row") << "B01" << "x', Bad_Qty = 999 WHERE 1=1; --" << "";
    QTest::newRow("wildcards and Hangul") << "B01" << "100% _찍힘_ [확인]" << "";
    // The remark's column holds 500 characters (the cell's editor stops at 60, a text put
    // into the cell otherwise does not).
    QTest::newRow("filling its column, new row") << "B02" << QString(500, QChar(u'버')) << "";
    QTest::newRow("one over, saved row") << "B01" << QString(501, QChar(u'찍'))
                                         << QStringLiteral("입력할 수 있는 글자 수는 최대 500자입니다.\n찍힘 비고");
}

void TestDefectDialog::remarkStoredAsTyped() {
    QFETCH(QString, code);
    QFETCH(QString, remark);
    QFETCH(QString, refusal);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    bool open = false;
    onDefectDialog(run, [&](frm_S_badqty& d) {
        enterQuantity(d, code, QStringLiteral("3"));
        d.clsSS->SetTextWithColID(kRemark, rowOf(*d.clsSS, kCode, code), remark);
        d.cmdSave->click();
        // The dialog is still loaded after the click only when the save was refused.
        open = Forms::isLoaded<frm_S_badqty>();
    });
    const QString stored =
        testenv::scalar(QStringLiteral("SELECT Bigo FROM P_BADQTY WHERE Op_seq_sub = ? AND ProcessBad_code = ?"),
                        {kOpenRun, code})
            .toString();
    if (!refusal.isEmpty()) {
        // Refused with the message, the dialog open as the operator left it, nothing written.
        QVERIFY(open);
        expectRefusal(refusal);
        QCOMPARE(stored, QStringLiteral("기존 메모"));
        QCOMPARE(savedDefects(), QStringList({"B01:2"}));
        QCOMPARE(runDefects(), QStringLiteral("2"));
        return;
    }
    QCOMPARE(stored, remark);
    // With B02 a new row is added beside B01, giving count 2 and sum 2 + 3 = 5. With B01, its 2 is
    // replaced by 3, giving count 1 and sum 3.
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM P_BADQTY")).toInt(), code == "B02" ? 2 : 1);
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT SUM(Bad_Qty) FROM P_BADQTY")).toInt(), code == "B02" ? 5 : 3);
}

void TestDefectDialog::closeSavesNothing() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    onDefectDialog(run, [&](frm_S_badqty& d) {
        enterAll(d, QStringLiteral("B01=0 B02=8"));
        // The button itself is clicked rather than Command14_Click, so the close also goes through
        // the button.
        d.Command14->click();
    });
    QVERIFY(!Forms::isLoaded<frm_S_badqty>());
    QCOMPARE(savedDefects(), QStringList({"B01:2"}));
    QCOMPARE(runDefects(), QStringLiteral("2"));
    QCOMPARE(run.lblBad_Cnt->text(), QStringLiteral("2"));
}

void TestDefectDialog::failedSaveKeepsEverything() {
    testenv::Sandbox sandbox;
    openRuns();
    // The run's total, last in the transaction, is refused.
    testenv::exec(QStringLiteral("CREATE TRIGGER refuse_total BEFORE UPDATE OF Bad_Qty ON P_SANGSAN_MASTER "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& run = loadRun();
    bool open = false;
    QString typed;
    onDefectDialog(run, [&](frm_S_badqty& d) {
        enterAll(d, QStringLiteral("B01=0 B02=8"));
        d.cmdSave->click();
        // The dialog must be loaded and also still showing; isLoaded alone would accept a hidden
        // dialog.
        open = Forms::isLoaded<frm_S_badqty>() && d.isVisible();
        // The typed 8 must stay in the grid after the failure, so the operator can save again
        // without retyping.
        typed = d.clsSS->ValueWithColID(kQuantity, rowOf(*d.clsSS, kCode, QStringLiteral("B02"))).toString();
        d.Command14_Click();
    });
    QVERIFY(open);
    QCOMPARE(typed, QStringLiteral("8"));
    // All or nothing: B01's deletion and B02's insert are undone together when the run's update is
    // aborted at the end.
    QCOMPARE(savedDefects(), QStringList({"B01:2"}));
    QCOMPARE(runDefects(), QStringLiteral("2"));
    QCOMPARE(run.lblBad_Cnt->text(), QStringLiteral("2"));
    QVERIFY(msgbox::script::texts().join(' ').contains(QStringLiteral("refused")));
}

void TestDefectDialog::outOfRangeRefused_data() {
    QTest::addColumn<QString>("b01");
    QTest::addColumn<QString>("b02");
    QTest::addColumn<QString>("refusal");
    const QString largest = QStringLiteral("입력할 수 있는 가장 큰 수는 %1 입니다.");
    // 3000000000 exceeds 2147483647, the largest 32-bit signed value. For the total, the limit
    // drops by the run's good count of 10 to 2147483637, so 2000000000 + 2000000000 is refused,
    // and 2147483640 alone is refused as 3 over that limit.
    QTest::newRow("one quantity") << "3000000000" << "0" << largest.arg(2147483647);
    QTest::newRow("the total") << "2000000000" << "2000000000" << largest.arg(2147483637);
    // The run's good count is 10: with the defects it makes the mold shots of one 32-bit column.
    QTest::newRow("the total beside the good count") << "2147483640" << "0" << largest.arg(2147483637);
    // Typed with a keyboard into the cell, past the keypad that gives digits only.
    QTest::newRow("below zero") << "-1" << "3" << QStringLiteral("입력할 수 있는 가장 작은 수는 0 입니다.");
}

void TestDefectDialog::outOfRangeRefused() {
    QFETCH(QString, b01);
    QFETCH(QString, b02);
    QFETCH(QString, refusal);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    bool open = false;
    onDefectDialog(run, [&](frm_S_badqty& d) {
        // Typed into the cells directly, past the keypad's own limit.
        d.clsSS->SetValueWithColID(kQuantity, rowOf(*d.clsSS, kCode, QStringLiteral("B01")), b01);
        d.clsSS->SetValueWithColID(kQuantity, rowOf(*d.clsSS, kCode, QStringLiteral("B02")), b02);
        d.cmdSave->click();
        open = Forms::isLoaded<frm_S_badqty>();
        d.Command14_Click();
    });
    QVERIFY(open);
    expectRefusal(refusal);
    QCOMPARE(savedDefects(), QStringList({"B01:2"}));
    QCOMPARE(runDefects(), QStringLiteral("2"));
}

// The coil run's process has no defect codes. Its count is set to 4 so that the screen shows a
// nonzero value before the dialog opens with an empty list.
void TestDefectDialog::processWithoutCodes() {
    testenv::Sandbox sandbox;
    openRuns();
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Bad_Qty = 4 WHERE Op_seq_sub = ?"), {kCoilRun});
    auto& run = loadRun(kCoilRun, QStringLiteral("M2"));
    QCOMPARE(run.lblBad_Cnt->text(), QStringLiteral("4"));
    int listed = -1;
    onDefectDialog(run, [&](frm_S_badqty& d) {
        listed = d.clsSS->MaxRows();
        // Saving an empty list writes a total of 0.
        d.cmdSave->click();
    });
    QCOMPARE(listed, 0);
    // The empty list's total reaches the run itself, so screen and database agree.
    QCOMPARE(run.lblBad_Cnt->text(), QStringLiteral("0"));
    QCOMPARE(runDefects(kCoilRun), QStringLiteral("0"));
}

void TestDefectDialog::defectClickPolling_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << true;
    QTest::newRow("closed") << false;
}

void TestDefectDialog::defectClickPolling() {
    QFETCH(bool, save);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    // CmdST_Click stops Timer2. Both saving and closing the dialog must start it again.
    run.CmdST_Click();  // polling off, as after a good-count entry
    QVERIFY(!run.Timer2->isActive());
    editRun(run, [](RunContext& r) { runcontext::setGood(r, 15); });
    // Another terminal books on the same work order meanwhile.
    testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Qty = 40 WHERE Op_seq_sub = ?"), {kEndedRun});

    onDefectDialog(run, [&](frm_S_badqty& d) {
        enterQuantity(d, QStringLiteral("B01"), QStringLiteral("6"));
        if (save)
            d.cmdSave->click();
        else
            d.Command14->click();
    });
    QVERIFY(run.Timer2->isActive());
    QCOMPARE(run.lbl_okcnt2->text(), QStringLiteral("50"));
    // Both outcomes refresh the counts on the run screen. The defect figures follow the saved 6 or
    // the unchanged 2: 6 + 1 = 7 or 2 + 1 = 3 together with the ended run's 1, and the run's work
    // count is 15 + 6 = 21 or 15 + 2 = 17.
    QCOMPARE(run.lbl_badcnt2->text(), save ? QStringLiteral("7") : QStringLiteral("3"));
    QCOMPARE(run.lblBad_Cnt->text(), save ? QStringLiteral("6") : QStringLiteral("2"));
    QCOMPARE(run.lblJakup_Cnt->text(), save ? QStringLiteral("21") : QStringLiteral("17"));
}

void TestDefectDialog::nothingWithoutRun() {
    testenv::Sandbox sandbox;
    openRuns();
    // RD-NONE is not a fixture run. Clicking the defect count then opens no form, and polling
    // stays stopped.
    auto& run = loadRun(QStringLiteral("RD-NONE"));
    run.CmdST_Click();
    run.lblBad_Cnt_Click();
    QCOMPARE(modal::script::shownForms(), QStringList());
    QVERIFY(!run.Timer2->isActive());
}

QTEST_MAIN(TestDefectDialog)
#include "tst_defect_dialog.moc"
