// The self-inspection screen on a fixture database: loading, judging entries, saving,
// changing and deleting the record, the record number, the picture and the inspector picker.
#include "core/clock.h"
#include "core/db/database.h"
#include "core/settings.h"
#include "dialogs/clicks.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/frmImgShow.h"
#include "grid/clsSpread.h"
#include "inspection/frm_S_jaju_employee.h"
#include "inspection/frm_S_jajutest.h"
#include "inspection/inspection_handover.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "support/testenv.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

namespace {

// Every test pins this moment. The first record number of the day is 20240304001. A first save
// stores last_time as "093015", and change() expects "103015" one hour later.
const QDateTime kNow(QDate(2024, 3, 4), QTime(9, 30, 15));
// The shift texts put into lbljuya. firstSave shows that 주간 is saved as process_juya 1, and 야간 or
// any other text as 0.
const QString kDay = QStringLiteral("주간");
const QString kNight = QStringLiteral("야간");

// The clock is pinned before the fixture loads, so every date the screen derives is kNow's day.
void openDatabase() {
    Clock::pin(kNow);
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/inspection.sql"))}));
}

// What the run screen's inspection button does: the context, then lsQuery, then show.
frm_S_jajutest& openScreen(const QString& shift, const QString& recordNumber = {},
                           const QString& workOrder = QStringLiteral("IW-1")) {
    // The labels are filled before lsQuery runs because lsQuery reads the work order, standard and
    // shift from them when it builds the grid.
    auto& f = Forms::get<frm_S_jajutest>();
    f.lbl_seq->setText(workOrder);
    f.lblipha_su->setText(QStringLiteral("120"));
    f.lbltest_num->setText(QStringLiteral("IS-1"));
    f.lblProduct_code->setText(QStringLiteral("IP-1"));
    f.lblPumbun->setText(QStringLiteral("IP-64611"));
    f.lblCar_name->setText(QStringLiteral("아이씨"));
    f.lblProduct_name->setText(QStringLiteral("검사 브래킷"));
    f.lblStandard->setText(QStringLiteral("2.0T x 120"));
    f.lblJisi_Cnt->setText(QStringLiteral("80"));
    f.lbl_employee->setText(QStringLiteral("김작업"));
    f.lblemployee_no->setText(QStringLiteral("IE-W"));
    // The shift text decides which juya the record is looked up and saved under.
    f.lbljuya->setText(shift);
    // The number is empty for a shift not yet saved. Otherwise the stored record of this shift
    // under that number is loaded.
    f.lbl_jaju_num->setText(recordNumber);
    // The screen starts as passing, so only a failing verdict turns optNotpass on.
    f.optPass->setChecked(true);
    f.lsQuery();
    f.show();
    return f;
}

// Returns the text of the last frm_MSG_001 message, or empty if that dialog was never loaded.
// Tests use the empty result to show that no message appeared.
QString lastMessage() {
    return Forms::isLoaded<frm_MSG_001>() ? Forms::get<frm_MSG_001>().Lb_msg->text() : QString();
}

// clsSS addresses cells by 1-based row and column ID. The QTableWidget ss below is 0-based, hence
// the -1 in the helpers.
QString cell(frm_S_jajutest& f, const QString& id, int row) { return f.clsSS->TextWithColID(id, row).toString(); }

// Whether the cell shows its whole text: wrapped in the cell's width, less the item view's
// margins either side, the text takes no more height than the cell.
bool showsWhole(frm_S_jajutest& f, const QString& id, int row) {
    // row - 1 and the column minus 1 convert clsSS's 1-based position into the model's 0-based
    // index.
    const QRect rect = f.ss->visualRect(f.ss->model()->index(row - 1, f.clsSS->GetColFromID(id) - 1));
    const int margin = f.ss->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, f.ss) + 1;
    // With a zero-height rectangle and TextWordWrap, boundingRect returns the height the wrapped
    // text needs at that width. For example, a 100-pixel cell with a margin of 4 wraps the text in
    // 92 pixels.
    const QRect needed = QFontMetrics(f.ss->font())
                             .boundingRect(QRect(0, 0, rect.width() - 2 * margin, 0), Qt::TextWordWrap, cell(f, id, row));
    // The width is checked as well, because a single word wider than the cell cannot wrap and
    // spills out sideways without growing the height.
    return needed.width() <= rect.width() - 2 * margin && needed.height() <= rect.height();
}

bool isRed(frm_S_jajutest& f, const QString& id, int row) {
    // A cell counts as red only when its foreground is exactly Qt::red. Any other colour reads as
    // not red.
    return f.ss->item(row - 1, f.clsSS->GetColFromID(id) - 1)->foreground().color() == QColor(Qt::red);
}

// The keys that type a value on the keypad, then 등록; "" closes the keypad instead.
QString keysFor(const QString& value) {
    // An empty value presses only Command14, which closes the keypad without 등록. The cell keeps
    // what it had (see the row "keypad closed changes nothing").
    if (value.isEmpty()) return QStringLiteral("Command14");
    // OK and NG have keys of their own instead of being typed letter by letter.
    if (value == QLatin1String("OK")) return QStringLiteral("cmdOK Command13");
    if (value == QLatin1String("NG")) return QStringLiteral("cmd_NG Command13");
    QStringList keys;
    // Each digit maps to cmd plus the digit and '.' maps to Command3. For example, "20.1" becomes
    // "cmd2 cmd0 Command3 cmd1 Command13".
    for (const QChar c : value) keys << (c == QLatin1Char('.') ? QStringLiteral("Command3") : QStringLiteral("cmd") + c);
    return keys.join(QLatin1Char(' ')) + QStringLiteral(" Command13");
}

// One operator step, "row column value": touching the cell and typing the value on the
// keypad, or, with "~" before the value, typing it into the cell itself.
void step(frm_S_jajutest& f, const QString& text) {
    // The split is on single spaces. "2 x2 " therefore yields an empty third part (the keypad is
    // closed), and "2 x2 ~" an empty typed value.
    const QStringList parts = text.split(QLatin1Char(' '));
    const int row = parts.at(0).toInt();
    const int col = f.clsSS->GetColFromID(parts.at(1));
    // value() returns an empty string when the step has no third part, instead of failing like
    // at().
    QString value = parts.value(2);
    if (value.startsWith(QLatin1Char('~'))) {
        // The typed path writes the cell directly and then calls ss_Change, as the grid does after
        // an edit. No keypad is involved, so nothing is scripted.
        f.clsSS->SetTextWithColID(parts.at(1), row, value.mid(1));
        f.ss_Change(col, row);
        return;
    }
    // The handler must be registered before ss_Click, because the keypad opens modally inside the
    // click and only a handler already waiting can answer it.
    modal::script::onNext([value](QWidget& keypad) { clicks::press(keypad, keysFor(value)); });
    // ss_Click, like ss_Change, takes the column first and the row second.
    f.ss_Click(col, row);
}

void steps(frm_S_jajutest& f, const QStringList& list) {
    for (const QString& s : list) step(f, s);
}

// Every first, middle and last reading of the three items filled and passing.
const QStringList kAllPassing = {"1 x1 OK", "1 x2 OK", "1 x3 OK", "2 x1 10", "2 x2 15", "2 x3 20",
                                 "3 x1 5",  "3 x2 6",  "3 x3 7"};

// Returns the item rows of work order IW-1 for one shift, sorted by item number. The columns are:
// 0 item number, 1 record number, 2 date, 3 to 5 x1 to x3, 6 verdict, 7 standard.
QList<QVariantList> itemRows(int juya) {
    return testenv::rows(QStringLiteral("SELECT process_test_num_sub, process_num, process_test_date, x1, x2, x3, "
                                        "process_test_result_sub, process_test_num FROM Q_CHOJUNGJONGTEST_RESULT_SUB "
                                        "WHERE seq = 'IW-1' AND process_juya = ? ORDER BY process_test_num_sub"),
                         {juya});
}

// Stores a record as an earlier save would leave it: not complete, result '0', 50 inspected, none
// passing and 50 bad, inspector IE-Z, dated kNow's day. noItems relies on the 50 to show that the
// record was not rewritten.
void insertRecord(int juya, const QString& number, const QString& standard = QStringLiteral("IS-1")) {
    testenv::exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT (prod_no, seq, product_code, process_test_num, "
                                 "process_test_check, process_test_result, process_test_select, process_test_su, "
                                 "process_tester_id, lot_no, process_test_date, process_pass_su, process_bad_su, "
                                 "process_num, process_juya, bigo) VALUES ('', 'IW-1', 'IP-1', ?, '0', '0', '0', 50, "
                                 "'IE-Z', '', '2024-03-04', 0, 50, ?, ?, '')"),
                  {standard, number, juya});
}

// Adds one item row with only x1 filled, x2 and x3 empty and verdict 불합격, under standard IS-1 and
// kNow's day.
void insertItem(int juya, const QString& number, const QString& item, const QString& x1) {
    testenv::exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT_SUB (seq, process_test_num, process_test_num_sub, "
                                 "process_test_date, product_code, process_num, x1, x2, x3, process_test_result_sub, "
                                 "process_juya) VALUES ('IW-1', 'IS-1', ?, '2024-03-04', 'IP-1', ?, ?, '', '', '불합격', ?)"),
                  {item, number, x1, juya});
}

}  // namespace

// Each test opens its own testenv::Sandbox and fixture database before it touches the screen.
class TestInspectionScreen : public QObject {
    Q_OBJECT
private slots:
    // The delete's confirmation answers through lbldelete_type, as in the terminal.
    void initTestCase() { inspection::registerHandover(); }
    void listsTheStandardsItems();
    void noItems_data();
    void noItems();
    void touchingACell_data();
    void touchingACell();
    void judging_data();
    void judging();
    void firstSave_data();
    void firstSave();
    void textsBoundToTheirColumns_data();
    void textsBoundToTheirColumns();
    void numbering_data();
    void numbering();
    void change();
    void changeAddsItemsWithoutRow();
    void recordOfARevisedStandardIsSaved();
    void changeWritesEveryColumn();
    void recordChangedElsewhereIsNotSaved_data();
    void recordChangedElsewhereIsNotSaved();
    void aSaveOfAStaleReadWritesNothing();
    void shiftsDoNotMix();
    void newShiftRecordGetsItsOwnNumber();
    void deleting_data();
    void deleting();
    void picture_data();
    void picture();
    void inspectorPicker_data();
    void inspectorPicker();
    void inspectorOfAStoredRecord_data();
    void inspectorOfAStoredRecord();
};

void TestInspectionScreen::listsTheStandardsItems() {
    testenv::Sandbox sandbox;
    openDatabase();
    // This record is for the night shift (juya 0), and the next line marks it complete. The
    // day-shift screen opened below must take neither its completion nor its inspector.
    insertRecord(0, QStringLiteral("20240304001"));
    testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_test_check = '1'"));
    auto& f = openScreen(kDay);

    // Standard IS-1 has three items, numbered with the standard followed by -01 to -03.
    QCOMPARE(f.clsSS->MaxRows(), 3);
    const QStringList items{cell(f, "세부출하검사번호", 1), cell(f, "세부출하검사번호", 2), cell(f, "세부출하검사번호", 3)};
    QCOMPARE(items, (QStringList{"IS-1-01", "IS-1-02", "IS-1-03"}));
    QCOMPARE(cell(f, "항목명", 2), QStringLiteral("전장"));
    QCOMPARE(cell(f, "유형명", 2), QStringLiteral("치수검사"));
    QCOMPARE(cell(f, "MIN", 2), QStringLiteral("10"));
    // Item 3 has no maximum, so its MAX cell is empty rather than 0.
    QCOMPARE(cell(f, "MAX", 3), QString());
    QCOMPARE(cell(f, "x1", 2), QString());
    QCOMPARE(cell(f, "판정", 2), QString());
    // No record of the day shift (the night's does not count): the work order's worker with
    // his number, not complete.
    QCOMPARE(f.lbl_employee->text(), QStringLiteral("김작업"));
    QCOMPARE(f.lblemployee_no->text(), QStringLiteral("IE-W"));
    QVERIFY(!f.optCheck->isChecked());
    // No message box appeared at all, including any about the product picture.
    QCOMPARE(msgbox::script::texts(), QStringList());
}

// Each cause empties a different table the item query depends on, so lsQuery loads no items.
void TestInspectionScreen::noItems_data() {
    QTest::addColumn<QString>("cause");  // run on the fixture
    QTest::newRow("standard without items") << "DELETE FROM Q_CHOJUNGJONGTEST_STD_SUB";
    QTest::newRow("product without car model") << "DELETE FROM B_CAR";
    QTest::newRow("work order not found") << "DELETE FROM B_JAKUPJISI_MASTER";
}

void TestInspectionScreen::noItems() {
    QFETCH(QString, cause);
    testenv::Sandbox sandbox;
    openDatabase();
    // With a picture root set and a path to a missing file, any attempt to look the picture up
    // would raise the 연결오류 box tested in picture(). An empty box list at the end shows that no
    // attempt was made.
    gPlatform.pictureRoot = sandbox.path(QStringLiteral("pictures"));
    testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_STD SET path = 'missing.png'"));
    // This is the day-shift record (juya 1) under the number the screen is opened with below.
    insertRecord(1, QStringLiteral("20240304001"));
    testenv::exec(cause);
    // Completion is checked before the load, to show that lsQuery clears it when no items come
    // back.
    Forms::get<frm_S_jajutest>().optCheck->setChecked(true);
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));

    QCOMPARE(f.clsSS->MaxRows(), 0);
    // The opener's worker is not taken for the inspector.
    QCOMPARE(f.lbl_employee->text(), QString());
    QCOMPARE(f.lblemployee_no->text(), QString());
    QVERIFY(!f.optCheck->isChecked());
    // Saving without items shows no message, and process_test_su keeps insertRecord's 50, so the
    // record was not written.
    f.btn_Savejaju->click();
    QCOMPARE(lastMessage(), QString());
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT process_test_su FROM Q_CHOJUNGJONGTEST_RESULT")).toInt(), 50);
    QCOMPARE(msgbox::script::texts(), QStringList());  // no picture looked for

    // The record can still be deleted.
    modal::script::onNext([](QWidget& dialog) { clicks::press(dialog, QStringLiteral("Command14")); });
    f.btn_deletejaju->click();
    QCOMPARE(lastMessage(), QStringLiteral("초중종검사가 삭제되었습니다."));
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT")).toInt(), 0);
}

void TestInspectionScreen::touchingACell_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("row");  // 0: the column header
    // Row 0 clicks the column header instead of a cell.
    QTest::addColumn<bool>("opens");
    QTest::newRow("last article reading") << "x3" << 2 << true;
    QTest::newRow("judgement") << "판정" << 2 << false;
    QTest::newRow("reading's header") << "x1" << 0 << false;
}

void TestInspectionScreen::touchingACell() {
    QFETCH(QString, column);
    QFETCH(int, row);
    QFETCH(bool, opens);
    testenv::Sandbox sandbox;
    openDatabase();
    auto& f = openScreen(kDay);
    const int col = f.clsSS->GetColFromID(column);
    // The handler is registered for every row. Where nothing opens it goes unused, and shownForms
    // stays empty.
    modal::script::onNext([](QWidget& keypad) { clicks::press(keypad, keysFor(QStringLiteral("25"))); });

    if (row == 0) {
        QHeaderView* header = f.ss->horizontalHeader();
        // The click lands 5 pixels inside the left edge of the column's header section, near its
        // bottom, so it hits that header and not the grid.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col - 1) + 5, header->height() - 5));
    } else {
        const QRect rect = f.ss->visualRect(f.ss->model()->index(row - 1, col - 1));
        // The click goes through the viewport at the cell's centre, so it reaches ss_Click the way
        // an operator's touch would.
        QTest::mouseClick(f.ss->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // A reading cell opens the keypad frmKey2_jaju. The 판정 column and the header open nothing.
    QCOMPARE(modal::script::shownForms(), opens ? QStringList{QStringLiteral("frmKey2_jaju")} : QStringList());
    // qMax maps the header row 0 onto row 1, to check that the header click typed nothing into the
    // first row.
    QCOMPARE(cell(f, column, qMax(row, 1)), opens ? QStringLiteral("25") : QString());
    // In the judging rows, 20.1 in row 2 already fails, so 25 in row 2 turns the row's 판정 to 불합격.
    QCOMPARE(cell(f, "판정", 2), opens ? QStringLiteral("불합격") : QString());
}

void TestInspectionScreen::judging_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("verdicts");  // 판정 of rows 1 to 3
    QTest::addColumn<QStringList>("red");       // "row column" of the cells shown red
    QTest::addColumn<bool>("failed");           // optNotpass selected
    QTest::addColumn<bool>("complete");         // optCheck selected

    // 10 and 20 both lie within row 2's limits. The x3 reading is left empty and the row still
    // passes.
    QTest::newRow("inside both limits") << QStringList{"2 x1 10", "2 x2 20"} << QStringList{"", "합격", ""}
                                        << QStringList() << false << false;
    // 20.1 is beyond row 2's maximum. Both the reading and 판정 turn red, and the screen switches to
    // optNotpass.
    QTest::newRow("outside the maximum") << QStringList{"2 x1 20.1"} << QStringList{"", "불합격", ""}
                                         << QStringList{"2 x1", "2 판정"} << true << false;
    // The later passing value replaces the failing one. The row is judged again and its red is
    // cleared.
    QTest::newRow("corrected") << QStringList{"2 x1 9.9", "2 x1 15"} << QStringList{"", "합격", ""} << QStringList()
                               << false << false;
    // An NG in x1 keeps row 3 failed even though the 7 in x2 would pass.
    QTest::newRow("NG stays failed after a good number") << QStringList{"3 x1 NG", "3 x2 7"}
                                                         << QStringList{"", "", "불합격"}
                                                         << QStringList{"3 x1", "3 판정"} << true << false;
    // A reading failing a single limit or no limit leaves its cell black; only 판정 is red.
    QTest::newRow("minimum only, below") << QStringList{"3 x1 4"} << QStringList{"", "", "불합격"}
                                         << QStringList{"3 판정"} << true << false;
    // Row 1 has no limits, so only OK passes there and any number fails.
    QTest::newRow("no limits: OK passes, a number fails")
        << QStringList{"1 x1 OK", "1 x2 3"} << QStringList{"불합격", "", ""} << QStringList{"1 판정"} << true << false;
    // The second step closes the keypad without 등록. x2 stays empty and row 2 keeps the failure
    // from 25.
    QTest::newRow("keypad closed changes nothing") << QStringList{"2 x1 25", "2 x2 "} << QStringList{"", "불합격", ""}
                                                   << QStringList{"2 x1", "2 판정"} << true << false;
    // A lower-case ng typed straight into the cell is judged like the keypad's NG.
    QTest::newRow("a typed value is judged") << QStringList{"2 x3 ~ng"} << QStringList{"", "불합격", ""}
                                             << QStringList{"2 x3", "2 판정"} << true << false;
    // x4 is a hidden column. Typing 99 there still judges row 2, but only on x1 to x3, which are
    // empty, and the row passes.
    QTest::newRow("hidden readings are not judged") << QStringList{"2 x4 ~99"} << QStringList{"", "합격", ""}
                                                    << QStringList() << false << false;
    // All nine visible readings filled selects optCheck.
    QTest::newRow("every reading filled") << kAllPassing << QStringList{"합격", "합격", "합격"} << QStringList()
                                          << false << true;
    // Emptying one reading after completion leaves optCheck selected.
    QTest::newRow("emptying one again keeps completion")
        << kAllPassing + QStringList{"2 x2 ~"} << QStringList{"합격", "합격", "합격"} << QStringList() << false << true;
}

void TestInspectionScreen::judging() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, verdicts);
    QFETCH(QStringList, red);
    QFETCH(bool, failed);
    QFETCH(bool, complete);
    testenv::Sandbox sandbox;
    openDatabase();
    auto& f = openScreen(kDay);

    ::steps(f, steps);

    for (int row = 1; row <= 3; ++row) QCOMPARE(cell(f, "판정", row), verdicts.at(row - 1));
    QStringList shownRed;
    // Red cells are collected row by row and then in column order, the same order the "red" lists
    // are written in.
    for (int row = 1; row <= 3; ++row)
        for (const QString id : {"x1", "x2", "x3", "판정"})
            if (isRed(f, id, row)) shownRed << QString::number(row) + QLatin1Char(' ') + id;
    QCOMPARE(shownRed, red);
    QCOMPARE(f.optNotpass->isChecked(), failed);
    // optPass and optNotpass are checked as each other's opposite.
    QCOMPARE(f.optPass->isChecked(), !failed);
    QCOMPARE(f.optCheck->isChecked(), complete);
    // The columns fit again around the readings, the criteria kept whole.
    QCoreApplication::processEvents();
    for (int row = 1; row <= 3; ++row) QVERIFY2(showsWhole(f, QStringLiteral("기준"), row), qPrintable(cell(f, "기준", row)));
}

void TestInspectionScreen::firstSave_data() {
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("juya");
    // The expected values of process_test_check, process_test_result, process_pass_su and
    // process_bad_su.
    QTest::addColumn<QVariantList>("record");  // check, result, pass, bad

    // A complete, passing inspection counts all 120 from lblipha_su as passed.
    QTest::newRow("day shift, complete, passed") << kDay << kAllPassing << 1 << QVariantList{"1", "1", 120, 0};
    // One failure puts all 120 into bad and stores result "0".
    QTest::newRow("night shift, failed, not complete")
        << kNight << QStringList{"2 x1 25"} << 0 << QVariantList{"0", "0", 0, 120};
    // With no readings the record is not complete, but it passes with 120 passed.
    QTest::newRow("any other shift text is night") << QStringLiteral("기타") << QStringList() << 0
                                                  << QVariantList{"0", "1", 120, 0};
}

void TestInspectionScreen::firstSave() {
    QFETCH(QString, shift);
    QFETCH(QStringList, steps);
    QFETCH(int, juya);
    QFETCH(QVariantList, record);
    testenv::Sandbox sandbox;
    openDatabase();
    auto& f = openScreen(shift);
    ::steps(f, steps);

    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    const QList<QVariantList> stored = testenv::rows(
        QStringLiteral("SELECT process_test_check, process_test_result, process_pass_su, process_bad_su, process_num, "
                       "process_juya, process_test_su, process_test_num, process_test_date, process_tester_id, "
                       "last_date, last_time, process_test_select FROM Q_CHOJUNGJONGTEST_RESULT"));
    QCOMPARE(stored.size(), 1);
    // The first four columns depend on the row. The rest are the same for every row.
    QCOMPARE(stored[0].mid(0, 4), record);
    // The inspector is the work order's worker the screen shows.
    QCOMPARE(stored[0].mid(4), (QVariantList{"20240304001", juya, 120, "IS-1", "2024-03-04", "IE-W", "2024-03-04",
                                             "093015", "0"}));
    const QList<QVariantList> items = itemRows(juya);
    QCOMPARE(items.size(), 3);
    // Every item row carries the record's number, its date and the standard IS-1.
    for (const QVariantList& item : items) {
        QCOMPARE(item.at(1).toString(), QStringLiteral("20240304001"));
        QCOMPARE(item.at(2).toString(), QStringLiteral("2024-03-04"));
        QCOMPARE(item.at(7).toString(), QStringLiteral("IS-1"));
    }
    // Readings and the verdict are compared only in the row where every reading was entered.
    if (steps == kAllPassing)
        QCOMPARE(items.at(1).mid(3, 4), (QVariantList{"10", "15", "20", "합격"}));
    // Saved: the screen loaded again, hidden, with its design texts.
    QVERIFY(Forms::isLoaded<frm_S_jajutest>());
    QVERIFY(!Forms::get<frm_S_jajutest>().isVisible());
    // An empty lbl_seq shows that the screen is a new load, not the instance openScreen filled.
    QCOMPARE(Forms::get<frm_S_jajutest>().lbl_seq->text(), QString());
}

void TestInspectionScreen::textsBoundToTheirColumns_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("stored");   // the item table's column the cell is saved in
    QTest::addColumn<QString>("refusal");  // empty: saved as typed
    // %1 takes the column's size limit. %2 takes the item column's caption, or the column ID for
    // the hidden x9.
    const QString most = QStringLiteral("입력할 수 있는 글자 수는 최대 %1자입니다.\n전장 %2");
    // The readings' cells take 60 characters, their column 50.
    QTest::newRow("reading at its column's size") << "2 x1 ~" + QString(50, '9') << "x1" << "";
    QTest::newRow("reading one over") << "2 x2 ~" + QString(51, '9') << "x2" << most.arg(50).arg("중물");
    QTest::newRow("hidden reading one over") << "2 x9 ~" + QString(51, '9') << "x9" << most.arg(50).arg("x9");
    // 비고 is saved in contents_sub, whose limit is 500 characters.
    QTest::newRow("remark at its column's size") << "2 비고 ~" + QString(500, QChar(u'메')) << "contents_sub" << "";
    QTest::newRow("remark one over") << "2 비고 ~" + QString(501, QChar(u'메')) << "contents_sub"
                                     << most.arg(500).arg("비고");
}

void TestInspectionScreen::textsBoundToTheirColumns() {
    QFETCH(QString, step);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    testenv::Sandbox sandbox;
    openDatabase();
    auto& f = openScreen(kDay);
    ::step(f, step);

    f.btn_Savejaju->click();

    // The parts are 0 for the row, 1 for the column ID, and 2 for "~" followed by the typed text.
    const QStringList parts = step.split(QLatin1Char(' '));
    const QList<QVariantList> saved = testenv::rows(
        QStringLiteral("SELECT %1 FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE process_test_num_sub = 'IS-1-02'")
            .arg(stored));
    if (refusal.isEmpty()) {
        QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
        // mid(1) drops the '~', leaving the text exactly as typed.
        QCOMPARE(saved, (QList<QVariantList>{{parts.at(2).mid(1)}}));
        return;
    }
    QCOMPARE(lastMessage(), refusal);
    // Only the message form appeared. No keypad opened, because the step typed into the cell.
    QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frm_MSG_001")});
    // Nothing written, and the screen keeps what was typed.
    QCOMPARE(saved, QList<QVariantList>());
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT")).toInt(), 0);
    QVERIFY(f.isVisible());
    // The over-long text is still in the grid after the refusal, so the operator can shorten it.
    QCOMPARE(cell(f, parts.at(1), 2), parts.at(2).mid(1));
}

void TestInspectionScreen::numbering_data() {
    // Each entry is inserted as the day record of another work order, IW-<number>. It affects
    // numbering but not IW-1's own record lookup.
    QTest::addColumn<QStringList>("existing");  // numbers of other work orders' records: "number date"
    QTest::addColumn<QString>("number");        // the new record's; "" none saved

    QTest::newRow("first of the day") << QStringList() << "20240304001";
    QTest::newRow("after the day's first") << QStringList{"20240304001 2024-03-04"} << "20240304002";
    // The new number is the greatest of the day plus one. For example, 20240304010 is followed by
    // 20240304011, regardless of the gap after 009.
    QTest::newRow("after the day's greatest") << QStringList{"20240304009 2024-03-04", "20240304010 2024-03-04"}
                                              << "20240304011";
    // Numbers from another date are ignored, so the sequence starts again at 001.
    QTest::newRow("another day's numbers") << QStringList{"20240303004 2024-03-03"} << "20240304001";
    // Once the day has reached 999 the save stores nothing and reports 저장되지 않았습니다.
    QTest::newRow("the day's numbers used up") << QStringList{"20240304999 2024-03-04"} << "";
}

void TestInspectionScreen::numbering() {
    QFETCH(QStringList, existing);
    QFETCH(QString, number);
    testenv::Sandbox sandbox;
    openDatabase();
    for (const QString& e : existing) {
        const QStringList parts = e.split(QLatin1Char(' '));
        testenv::exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT (seq, product_code, process_num, "
                                     "process_test_date, process_juya) VALUES (?, 'IP-1', ?, ?, 1)"),
                      {QStringLiteral("IW-") + parts[0], parts[0], parts[1]});
    }
    auto& f = openScreen(kDay);

    f.btn_Savejaju->click();

    const QVariant saved = testenv::scalar(
        QStringLiteral("SELECT process_num FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = 'IW-1'"));
    QCOMPARE(saved.toString(), number);
    QCOMPARE(lastMessage(), number.isEmpty() ? QStringLiteral("저장되지 않았습니다.") : QStringLiteral("저장이 완료되었습니다."));
}

void TestInspectionScreen::change() {
    testenv::Sandbox sandbox;
    openDatabase();
    // The first save stores number 20240304001 with failures in rows 2 and 3.
    steps(openScreen(kDay), {"2 x1 25", "3 x1 NG"});
    Forms::get<frm_S_jajutest>().btn_Savejaju->click();
    // The clock moves one hour on, so the change's last_time becomes 103015 while the stored date
    // stays put.
    Clock::pin(kNow.addSecs(3600));

    // Opened again as the run screen does: the stored values, the stored judgement.
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));
    QCOMPARE(cell(f, "x1", 2), QStringLiteral("25"));
    QCOMPARE(cell(f, "판정", 2), QStringLiteral("불합격"));
    QCOMPARE(cell(f, "x1", 3), QStringLiteral("NG"));
    // A new date on the picker shows that a change keeps the first save's test date.
    f.dtptest_date->setDate(QDate(2024, 3, 5));
    steps(f, {"2 x1 15", "3 x1 OK"});
    // With both failures corrected, the screen is back to passing.
    QVERIFY(f.optPass->isChecked());
    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    // Number and date of the record stay those of the first save.
    QCOMPARE(testenv::rows(QStringLiteral("SELECT process_num, process_test_date, process_test_result, process_pass_su, "
                                          "process_bad_su, last_time FROM Q_CHOJUNGJONGTEST_RESULT")),
             (QList<QVariantList>{{"20240304001", "2024-03-04", "1", 120, 0, "103015"}}));
    const QList<QVariantList> items = itemRows(1);
    QCOMPARE(items.size(), 3);
    // Item 2 gets the new reading, with x2 and x3 still empty and verdict 합격.
    QCOMPARE(items.at(1).mid(0, 7), (QVariantList{"IS-1-02", "20240304001", "2024-03-04", "15", "", "", "합격"}));
    // Row 3's NG is replaced by OK.
    QCOMPARE(items.at(2).mid(3, 4), (QVariantList{"OK", "", "", "합격"}));
}

void TestInspectionScreen::changeAddsItemsWithoutRow() {
    testenv::Sandbox sandbox;
    openDatabase();
    // A record saved before the standard had its torque item.
    insertRecord(1, QStringLiteral("20240304001"));
    // Items 01 and 02 exist, but item 03 has no row yet.
    insertItem(1, QStringLiteral("20240304001"), QStringLiteral("IS-1-01"), QStringLiteral("OK"));
    insertItem(1, QStringLiteral("20240304001"), QStringLiteral("IS-1-02"), QStringLiteral("12"));
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));
    // The only new reading is for item 03, which has no stored row.
    steps(f, {"3 x1 6"});

    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    const QList<QVariantList> items = itemRows(1);
    QCOMPARE(items.size(), 3);
    // The save inserts item 03 with the record's number and date.
    QCOMPARE(items.at(2).mid(0, 7), (QVariantList{"IS-1-03", "20240304001", "2024-03-04", "6", "", "", "합격"}));
    // Item 02's stored reading of 12 is left as it was.
    QCOMPARE(items.at(1).at(3).toString(), QStringLiteral("12"));
}

// The product's standard was revised after the first save: the save finds this shift's record
// under its old standard, updates it and adds the new standard's items to it.
void TestInspectionScreen::recordOfARevisedStandardIsSaved() {
    testenv::Sandbox sandbox;
    openDatabase();
    // The record and its one item are stored under IS-OLD, while the screen lists IS-1's items.
    insertRecord(1, QStringLiteral("20240304001"), QStringLiteral("IS-OLD"));
    insertItem(1, QStringLiteral("20240304001"), QStringLiteral("IS-OLD-01"), QStringLiteral("OK"));
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));
    steps(f, {"2 x1 15"});

    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    QCOMPARE(testenv::rows(QStringLiteral("SELECT process_num, process_test_num, process_test_result, process_pass_su "
                                          "FROM Q_CHOJUNGJONGTEST_RESULT")),
             (QList<QVariantList>{{"20240304001", "IS-OLD", "1", 120}}));
    const QList<QVariantList> items = itemRows(1);
    // IS-1's three items are added beside IS-OLD-01, which remains, giving four rows. By string
    // order IS-OLD-01 sorts last.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(1).mid(0, 4), (QVariantList{"IS-1-02", "20240304001", "2024-03-04", "15"}));
    QCOMPARE(items.at(3).at(0).toString(), QStringLiteral("IS-OLD-01"));

    // Opened again: the saved reading.
    auto& again = openScreen(kDay, QStringLiteral("20240304001"));
    QCOMPARE(cell(again, "x1", 2), QStringLiteral("15"));
}

// A change writes each column where it belongs: the completion flag and the inspector of the
// record, each item's readings, 검사확인 and 비고; the hidden readings x4-x9 go back unchanged.
void TestInspectionScreen::changeWritesEveryColumn() {
    testenv::Sandbox sandbox;
    openDatabase();
    insertRecord(1, QStringLiteral("20240304001"));  // not complete, inspector 강검사
    for (const QString& item : {QStringLiteral("IS-1-01"), QStringLiteral("IS-1-02"), QStringLiteral("IS-1-03")}) {
        insertItem(1, QStringLiteral("20240304001"), item, QString());
        // Each hidden reading xN holds the item number followed by N. 검사확인 and 비고 hold the item
        // number with a suffix. A value written back into the wrong column or item would therefore
        // show.
        testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT_SUB SET x4 = ? || '4', x5 = ? || '5', "
                                     "x6 = ? || '6', x7 = ? || '7', x8 = ? || '8', x9 = ? || '9', "
                                     "process_check = ? || '확인', contents_sub = ? || '비고' "
                                     "WHERE process_test_num_sub = ?"),
                      {item, item, item, item, item, item, item, item, item});
    }
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));
    // The stored inspector IE-Z is shown, not the work order's worker.
    QCOMPARE(f.lblemployee_no->text(), QStringLiteral("IE-Z"));
    QVERIFY(!f.optCheck->isChecked());
    // Filling every reading makes the record complete. It was stored as not complete.
    steps(f, kAllPassing);
    QVERIFY(f.optCheck->isChecked());
    // The picker's choice.
    f.lbl_employee->setText(QStringLiteral("박검사"));
    f.lblemployee_no->setText(QStringLiteral("IE-P"));

    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    QCOMPARE(testenv::rows(QStringLiteral("SELECT process_test_check, process_tester_id, process_test_result "
                                          "FROM Q_CHOJUNGJONGTEST_RESULT")),
             (QList<QVariantList>{{"1", "IE-P", "1"}}));
    const QList<QVariantList> items = testenv::rows(
        QStringLiteral("SELECT process_test_num_sub, x1, x2, x3, x4, x5, x6, x7, x8, x9, process_check, "
                       "process_test_result_sub, contents_sub FROM Q_CHOJUNGJONGTEST_RESULT_SUB "
                       "ORDER BY process_test_num_sub"));
    QCOMPARE(items.size(), 3);
    // Row 2 holds the readings from kAllPassing, while hidden readings, 검사확인 and 비고 come back
    // exactly as stored.
    QCOMPARE(items.at(1), (QVariantList{"IS-1-02", "10", "15", "20", "IS-1-024", "IS-1-025", "IS-1-026", "IS-1-027",
                                        "IS-1-028", "IS-1-029", "IS-1-02확인", "합격", "IS-1-02비고"}));
}

void TestInspectionScreen::recordChangedElsewhereIsNotSaved_data() {
    // Whether the day record existed when the screen loaded.
    QTest::addColumn<bool>("storedAtLoad");
    QTest::addColumn<QString>("otherTerminal");  // what another terminal does after the load
    QTest::addColumn<QString>("message");
    const QString savedFirst = "저장되지 않았습니다.\n다른 곳에서 이 검사를 먼저 저장했습니다. 다시 열어 확인하십시오.";
    // The screen loaded with no record, and another terminal then inserts one as 20240304007.
    QTest::newRow("saved first by another terminal") << false << "saves" << savedFirst;
    // The screen loaded the record, and another terminal then rewrites its inspector and
    // last_date/last_time.
    QTest::newRow("saved again by another terminal") << true << "saves" << savedFirst;
    QTest::newRow("deleted by another terminal")
        << true << "deletes" << "저장되지 않았습니다.\n다른 곳에서 이 검사를 삭제했습니다. 다시 열어 확인하십시오.";
}

// The screen shows the shift's record as it was loaded; a save after another terminal saved or
// deleted it neither overwrites nor recreates it.
void TestInspectionScreen::recordChangedElsewhereIsNotSaved() {
    QFETCH(bool, storedAtLoad);
    QFETCH(QString, otherTerminal);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    openDatabase();
    if (storedAtLoad) insertRecord(1, QStringLiteral("20240304001"));
    auto& f = openScreen(kDay, storedAtLoad ? QStringLiteral("20240304001") : QString());
    steps(f, kAllPassing);
    // Each row applies its own change by the other terminal. This happens after the load and
    // before the save.
    if (otherTerminal == "deletes")
        testenv::exec(QStringLiteral("DELETE FROM Q_CHOJUNGJONGTEST_RESULT"));
    else if (storedAtLoad)
        testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_tester_id = 'IE-Y', "
                                     "last_date = '2024-03-04', last_time = '10:00:00'"));
    else
        insertRecord(1, QStringLiteral("20240304007"));
    // The snapshot is taken after the other terminal's change, so a save that wrote anything would
    // differ from it.
    const QList<QVariantList> records =
        testenv::rows(QStringLiteral("SELECT * FROM Q_CHOJUNGJONGTEST_RESULT ORDER BY rowid"));

    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), message);
    // The screen stays shown, so the operator can reopen it as the message asks.
    QVERIFY(f.isVisible());
    QCOMPARE(testenv::rows(QStringLiteral("SELECT * FROM Q_CHOJUNGJONGTEST_RESULT ORDER BY rowid")), records);
    // No day-shift items are written either.
    QCOMPARE(itemRows(1).size(), 0);
    // The refusal is shown only through frm_MSG_001, with no message box.
    QCOMPARE(msgbox::script::texts(), QStringList());
}

// Another terminal's save can fall between the screen's last read and its own save: the save
// built from that read then writes nothing, neither the record nor its items.
void TestInspectionScreen::aSaveOfAStaleReadWritesNothing() {
    testenv::Sandbox sandbox;
    openDatabase();
    insertRecord(1, QStringLiteral("20240304001"));
    // The stored last_date and last_time are set after the read that readBefore stands for.
    testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET last_date = '2024-03-04', last_time = '10:00:00'"));
    const QList<QVariantList> records =
        testenv::rows(QStringLiteral("SELECT * FROM Q_CHOJUNGJONGTEST_RESULT ORDER BY rowid"));
    // The key is product IP-1, work order IW-1 and the day shift (juya 1).
    const inspection::RecordKey key{QStringLiteral("IP-1"), QStringLiteral("IW-1"), 1};
    // These values differ from the stored row, for example inspector IE-X instead of IE-Z. Writing
    // them would therefore change the record.
    const inspection::RecordValues values{QStringLiteral("IS-1"), true, true, 50, QStringLiteral("IE-X"),
                                          QDate(2024, 3, 4), QDateTime(QDate(2024, 3, 4), QTime(10, 0, 5))};
    const inspection::ItemRow item{QStringLiteral("IS-1-01"), {QStringLiteral("12")}, {}, QStringLiteral("합격"), {}};
    // The read the batch is built from carries the record's number and date, but not the
    // '10:00:00' time written above.
    const inspection::StoredRecord readBefore{QStringLiteral("20240304001"), QStringLiteral("2024-03-04"), QStringLiteral(" "), {}};

    // gfEXECUTE_BATCH returns false, and neither the record nor the item below is changed.
    QVERIFY(!gfEXECUTE_BATCH(inspection::saveBatch(key, values, readBefore, {item}), QStringLiteral("test")));

    QCOMPARE(testenv::rows(QStringLiteral("SELECT * FROM Q_CHOJUNGJONGTEST_RESULT ORDER BY rowid")), records);
    QCOMPARE(itemRows(1).size(), 0);
}

void TestInspectionScreen::shiftsDoNotMix() {
    testenv::Sandbox sandbox;
    openDatabase();
    // Both shifts' records under one number, as earlier saves left them.
    for (const int juya : {0, 1}) insertRecord(juya, QStringLiteral("20240304001"));
    insertItem(0, QStringLiteral("20240304001"), QStringLiteral("IS-1-02"), QStringLiteral("NG"));
    insertItem(1, QStringLiteral("20240304001"), QStringLiteral("IS-1-02"), QStringLiteral("12"));

    auto& night = openScreen(kNight, QStringLiteral("20240304001"));
    QCOMPARE(night.clsSS->MaxRows(), 3);
    // The night screen shows only its own NG for item 02.
    QCOMPARE(cell(night, "x1", 2), QStringLiteral("NG"));
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));
    QCOMPARE(f.clsSS->MaxRows(), 3);
    QCOMPARE(cell(f, "x1", 2), QStringLiteral("12"));
    steps(f, {"2 x1 14"});

    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    // Only the day shift's item 02 takes the new 14.
    QCOMPARE(itemRows(1).at(1).at(3).toString(), QStringLiteral("14"));
    // The night shift's single item still holds NG.
    QCOMPARE(itemRows(0).size(), 1);
    QCOMPARE(itemRows(0).at(0).at(3).toString(), QStringLiteral("NG"));
}

void TestInspectionScreen::newShiftRecordGetsItsOwnNumber() {
    testenv::Sandbox sandbox;
    openDatabase();
    // The night shift's record; the run screen hands its number to the day shift's opening.
    insertRecord(0, QStringLiteral("20240304001"));
    insertItem(0, QStringLiteral("20240304001"), QStringLiteral("IS-1-02"), QStringLiteral("NG"));
    // The number belongs to the night's record, so the day screen shows none of its readings.
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));
    QCOMPARE(cell(f, "x1", 2), QString());
    steps(f, {"2 x1 12"});

    f.btn_Savejaju->click();

    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    // The day save takes the next number of the day, 002, instead of sharing 001.
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT process_num FROM Q_CHOJUNGJONGTEST_RESULT WHERE process_juya = 1"))
                 .toString(),
             QStringLiteral("20240304002"));
    // The new day items carry 002, the save date and the reading.
    QCOMPARE(itemRows(1).at(1).mid(1, 3), (QVariantList{"20240304002", "2024-03-04", "12"}));
    QCOMPARE(itemRows(0).size(), 1);
    QCOMPARE(itemRows(0).at(0).at(3).toString(), QStringLiteral("NG"));
}

void TestInspectionScreen::deleting_data() {
    QTest::addColumn<QString>("dayStandard");  // the standard the day shift's record was saved under; "" none
    QTest::addColumn<QString>("button");       // of the confirmation dialog
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closed");
    QTest::newRow("confirmed") << "IS-1" << "Command14" << "초중종검사가 삭제되었습니다." << true;
    QTest::newRow("record of a revised standard") << "IS-OLD" << "Command14" << "초중종검사가 삭제되었습니다." << true;
    // No day record exists, so nothing is deleted and the screen stays.
    QTest::newRow("nothing to delete") << "" << "Command14" << "삭제할 초중종검사가 없습니다." << false;
    QTest::newRow("cancelled") << "IS-1" << "Command1" << "삭제가 취소되었습니다." << false;
    QTest::newRow("dialog closed without an answer") << "IS-1" << "" << "삭제가 취소되었습니다." << false;
}

void TestInspectionScreen::deleting() {
    QFETCH(QString, dayStandard);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(bool, closed);
    testenv::Sandbox sandbox;
    openDatabase();
    // The night record and its item, which no delete may touch.
    insertRecord(0, QStringLiteral("20240304001"));
    insertItem(0, QStringLiteral("20240304001"), QStringLiteral("IS-1-02"), QStringLiteral("12"));
    if (!dayStandard.isEmpty()) {
        insertRecord(1, QStringLiteral("20240304002"), dayStandard);
        insertItem(1, QStringLiteral("20240304002"), QStringLiteral("IS-1-02"), QStringLiteral("12"));
    }
    // The screen opens on the day record's number. In the "nothing to delete" row no record has
    // that number.
    auto& f = openScreen(kDay, QStringLiteral("20240304002"));
    f.lbldelete_type->setText(QStringLiteral("OK"));  // an answer left from an earlier question
    modal::script::onNext([button](QWidget& dialog) { clicks::press(dialog, button); });

    f.btn_deletejaju->click();

    QCOMPARE(lastMessage(), message);
    // The day record and its item remain unless the delete went through. In the row with no day
    // record the count is 0 either way.
    const int dayRecords = !dayStandard.isEmpty() && !closed ? 1 : 0;
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE process_juya = ?");
    QCOMPARE(testenv::scalar(count.arg("Q_CHOJUNGJONGTEST_RESULT"), {1}).toInt(), dayRecords);
    QCOMPARE(testenv::scalar(count.arg("Q_CHOJUNGJONGTEST_RESULT_SUB"), {1}).toInt(), dayRecords);
    // The night shift's record stays.
    QCOMPARE(testenv::scalar(count.arg("Q_CHOJUNGJONGTEST_RESULT"), {0}).toInt(), 1);
    QCOMPARE(testenv::scalar(count.arg("Q_CHOJUNGJONGTEST_RESULT_SUB"), {0}).toInt(), 1);
    // A confirmed delete unloads the screen. Otherwise it stays loaded.
    QCOMPARE(Forms::isLoaded<frm_S_jajutest>(), !closed);
}

void TestInspectionScreen::picture_data() {
    QTest::addColumn<QString>("stored");  // Q_CHOJUNGJONGTEST_STD.path
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("refused");  // the 연결오류 box

    QTest::newRow("no picture") << "" << false << false;
    // A path relative to gPlatform.pictureRoot.
    QTest::newRow("below the root") << "parts/ip1.png" << true << false;
    // The shared-folder path is shown, although the only ip1.png in the sandbox lies under the
    // picture root.
    QTest::newRow("share name") << "\\\\fileserver\\parts\\ip1.png" << true << false;
    QTest::newRow("missing file") << "parts/none.png" << false << true;
    // The file exists but is not an image, so it is refused.
    QTest::newRow("not a picture") << "parts/notes.txt" << false << true;
    QTest::newRow("parent steps out of the root") << "..\\outside.png" << false << true;
    QTest::newRow("share name stepping out") << "\\\\fileserver\\parts\\..\\..\\outside.png" << false << true;
    // The '@' is replaced below with the sandbox's absolute path to outside.png, a real image
    // outside the root.
    QTest::newRow("absolute path") << "@outside.png" << false << true;
}

void TestInspectionScreen::picture() {
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    QFETCH(bool, refused);
    testenv::Sandbox sandbox;
    openDatabase();
    gPlatform.pictureRoot = sandbox.path(QStringLiteral("pictures"));
    // An 8 by 6 image, so the enlarged view can be checked by its size.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QDir().mkpath(sandbox.path(QStringLiteral("pictures/parts")));
    QVERIFY(image.save(sandbox.path(QStringLiteral("pictures/parts/ip1.png"))));
    // A real image outside the root, so refusals cannot come from a missing file.
    QVERIFY(image.save(sandbox.path(QStringLiteral("outside.png"))));
    testenv::writeFile(sandbox.path(QStringLiteral("pictures/parts/notes.txt")), "not a picture");
    // The '@' row becomes the absolute path of the sandbox's outside.png.
    if (stored.startsWith(QLatin1Char('@'))) stored = sandbox.path(stored.mid(1));
    testenv::exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_STD SET path = ?"), {stored});

    auto& f = openScreen(kDay);

    // A null pixmap means no picture is shown.
    QCOMPARE(f.imgProduct->pixmap().isNull(), !shown);
    const QList<msgbox::Shown> boxes = msgbox::script::shown();
    QCOMPARE(boxes.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(boxes[0].title, QStringLiteral("연결오류"));
        QCOMPARE(boxes[0].icon, msgbox::Icon::Critical);
        QCOMPARE(boxes[0].text,
                 QStringLiteral("파일서버 연결중에 오류가 발생하였습니다.\r\n검사화면을 다시 켜주시기 바랍니다."));
    }
    if (shown) {
        // Clicking the picture opens frmImgShow with the same 8 by 6 image.
        f.imgProduct_Click();
        QVERIFY(Forms::get<frmImgShow>().isVisible());
        QCOMPARE(Forms::get<frmImgShow>().img->pixmap().size(), QSize(8, 6));
    }
}

void TestInspectionScreen::inspectorPicker_data() {
    QTest::addColumn<int>("row");  // the row chosen; 0 closes the picker
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    // Listed by name, not by number or entry.
    QTest::newRow("second inspector by name") << 2 << "박검사" << "IE-P";
    QTest::newRow("first inspector by name") << 1 << "강검사" << "IE-Z";
    // Nobody picked: the worker the screen shows is the inspector saved.
    QTest::newRow("closed") << 0 << "김작업" << "IE-W";
}

void TestInspectionScreen::inspectorPicker() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, number);
    testenv::Sandbox sandbox;
    openDatabase();
    auto& f = openScreen(kDay);
    modal::script::onNext([row](QWidget& picker) {
        // static_cast is used because this handler answers only the picker opened by the label
        // click.
        auto& p = static_cast<frm_S_jaju_employee&>(picker);
        // Only two employees are listed: the inspectors.
        QCOMPARE(p.clsSS->MaxRows(), 2);  // the inspectors only
        if (row == 0) {
            clicks::press(picker, QStringLiteral("Command14"));
            return;
        }
        // The row is selected (0-based column 1) before cmdSave takes it.
        p.ss->setCurrentCell(row - 1, 1);
        clicks::press(picker, QStringLiteral("cmdSave"));
    });

    // Clicking the inspector label opens the picker modally.
    QTest::mouseClick(f.lbl_employee, Qt::LeftButton);

    QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frm_S_jaju_employee")});
    // The picker is unloaded once it closes.
    QVERIFY(!Forms::isLoaded<frm_S_jaju_employee>());
    QCOMPARE(f.lbl_employee->text(), name);
    QCOMPARE(f.lblemployee_no->text(), number);
    // The save stores whichever number the label shows at that moment.
    f.btn_Savejaju->click();
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT process_tester_id FROM Q_CHOJUNGJONGTEST_RESULT")).toString(),
             number);
}

void TestInspectionScreen::inspectorOfAStoredRecord_data() {
    // An SQL statement run before the screen opens. An empty value changes nothing.
    QTest::addColumn<QString>("change");  // to the stored record (inspector 강검사) or the employees
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    // The record's stored inspector IE-Z is shown with the employee's name.
    QTest::newRow("the record's inspector") << "" << "강검사" << "IE-Z";
    // Shown by number only, and saved again as he was.
    QTest::newRow("inspector no longer employed") << "DELETE FROM B_EMPLOYEE WHERE employee_no = 'IE-Z'" << ""
                                                  << "IE-Z";
    // An empty stored inspector falls back to the work order's worker IE-W.
    QTest::newRow("record without inspector")
        << "UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_tester_id = ''" << "김작업" << "IE-W";
}

void TestInspectionScreen::inspectorOfAStoredRecord() {
    QFETCH(QString, change);
    QFETCH(QString, name);
    QFETCH(QString, number);
    testenv::Sandbox sandbox;
    openDatabase();
    insertRecord(1, QStringLiteral("20240304001"));
    // The change is applied before the screen opens, so lsQuery sees it.
    if (!change.isEmpty()) testenv::exec(change);
    auto& f = openScreen(kDay, QStringLiteral("20240304001"));
    QCOMPARE(f.lbl_employee->text(), name);
    QCOMPARE(f.lblemployee_no->text(), number);

    f.btn_Savejaju->click();
    QCOMPARE(lastMessage(), QStringLiteral("저장이 완료되었습니다."));
    // The save writes back the same inspector number that the screen showed.
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT process_tester_id FROM Q_CHOJUNGJONGTEST_RESULT")).toString(),
             number);
}

QTEST_MAIN(TestInspectionScreen)
#include "tst_inspection_screen.moc"
