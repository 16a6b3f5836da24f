// The older lot picker on a fixture store: choosing a lot with the first-in-first-out question,
// scanning a "lot/product" label, the refusals that write nothing, and the run screen it
// serves: the one that opened it, the run screen when none did.
#include "altrun/frm_S_dayReport_QRM.h"
#include "altrun/frm_S_lot_select.h"
#include "core/clock.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "run/component_grid.h"
#include "run/frm_S_dayReport.h"
#include "run/lot_steps.h"
#include "support/testenv.h"
#include "lot_screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace componentgrid;
using namespace lotsteps;

namespace {

const QString kNoLots = QStringLiteral("투입할 수 있는 LOT가 없습니다.");

QString question(const QString& older) {
    return QStringLiteral("LOT NO (%1) 가 먼저 투입 되어야 합니다.\n무시하고 투입 하시겠습니까?").arg(older);
}

void openStore() { openPlantWith({"altrun_lots_older.sql"}); }

// The screen's input grid with one active row of the component without a lot (rows = 0: an
// empty grid), on a run of today's work order.
RunScreen& screenWithRow(Screen which, const QString& component, int rows = 1) {
    RunScreen& screen = screenOf(which);
    steps::editRun(screen, [](RunContext& r) {
        r.productCode = QStringLiteral("AL-FG");
        r.runKey = QStringLiteral("OL-RUN");
        r.workOrderDate = QStringLiteral("2024-03-04");
    });
    screen.clsSS->SetMaxRows(rows);
    if (rows > 0) {
        screen.clsSS->SetTextWithColID(kProductCode, 1, component);
        screen.clsSS->SetTextWithColID(kLotNo, 1, "0");
        screen.clsSS->SetValueWithColID(kLotStock, 1, 0);
        screen.clsSS->SetFocus(screen.clsSS->GetColFromID(kLotNo), 1);
    }
    return screen;
}

frm_S_lot_select& pickerFor(RunScreen& screen, const QString& component) {
    auto& picker = Forms::load<frm_S_lot_select>(screen.lotTarget());
    picker.lsProductCode(component, "0", "OL-RUN", "M1");
    return picker;
}

// The run grid's first row as "lot|stock".
QString runRow(const RunScreen& screen) {
    if (screen.clsSS->MaxRows() < 1) return {};
    return screen.clsSS->TextWithColID(kLotNo, 1).toString() + QLatin1Char('|') +
           screen.clsSS->ValueWithColID(kLotStock, 1).toString();
}

void chooseListRow(frm_S_lot_select& picker, const QString& lot) {
    const int row = listRowOf(picker, lot);
    QVERIFY2(row > 0, qPrintable(lot));
    picker.clsSS->SetFocus(1, row);
}

QString lastBox() {
    const QList<msgbox::Shown> shown = msgbox::script::shown();
    return shown.isEmpty() ? QString() : shown.last().text;
}

int storeRows() { return testenv::scalar("SELECT COUNT(*) FROM S_PRODUCT_STORE").toInt(); }

}  // namespace

class TestOlderLotPicker : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.begin(); }
    void cleanup() { fixture.end(); }

    void choose_data();
    void choose();
    void refusedChoice_data();
    void refusedChoice();
    void scanLabel_data();
    void scanLabel();
    void servesTheScreenThatOpensIt_data();
    void servesTheScreenThatOpensIt();
    void servesTheRunScreenByDefault();

private:
    lotsteps::Fixture fixture;
};

void TestOlderLotPicker::choose_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<bool>("goOn");  // the answer to the question, when one comes
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("openAfter");
    QTest::newRow("oldest lot: no question") << "AB10" << false << "" << "AB10|10" << false;
    QTest::newRow("older lot waiting, taken anyway") << "AA9" << true << question("AB10") << "AA9|5" << false;
    QTest::newRow("older lot waiting, stopped") << "AA9" << false << question("AB10") << "0|0" << true;
}

void TestOlderLotPicker::choose() {
    QFETCH(QString, lot);
    QFETCH(bool, goOn);
    QFETCH(QString, asked);
    QFETCH(QString, row);
    QFETCH(bool, openAfter);
    openStore();
    RunScreen& screen = screenWithRow(Screen::MultiMachine, "OL-P1");
    auto& picker = pickerFor(screen, "OL-P1");
    chooseListRow(picker, lot);
    if (!asked.isEmpty()) msgbox::script::answerNext(goOn ? msgbox::Answer::Yes : msgbox::Answer::No);
    picker.cmdSave_Click();

    if (asked.isEmpty()) {
        QVERIFY(msgbox::script::shown().isEmpty());
    } else {
        QCOMPARE(msgbox::script::shown().size(), 1);
        const msgbox::Shown box = msgbox::script::shown().first();
        QCOMPARE(box.text, asked);
        QCOMPARE(box.title, QStringLiteral("입력오류"));
        QCOMPARE(box.buttons, msgbox::Buttons::YesNo);
    }
    QCOMPARE(runRow(screen), row);
    QCOMPARE(Forms::isLoaded<frm_S_lot_select>(), openAfter);
}

void TestOlderLotPicker::refusedChoice_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("runRows");
    QTest::addColumn<QString>("lot");  // empty: no list row chosen
    QTest::addColumn<QString>("message");
    QTest::newRow("empty list") << "OL-OFF" << 1 << "" << kNoLots;
    QTest::newRow("no lot chosen") << "OL-P1" << 1 << "" << QStringLiteral("LOT를 선택하세요.");
    QTest::newRow("no input row") << "OL-P1" << 0 << "AB10" << QStringLiteral("LOT를 넣을 투입 행을 먼저 선택하세요.");
}

void TestOlderLotPicker::refusedChoice() {
    QFETCH(QString, component);
    QFETCH(int, runRows);
    QFETCH(QString, lot);
    QFETCH(QString, message);
    openStore();
    RunScreen& screen = screenWithRow(Screen::MultiMachine, component, runRows);
    const QString before = runRow(screen);
    auto& picker = pickerFor(screen, component);
    if (!lot.isEmpty()) chooseListRow(picker, lot);
    picker.cmdSave_Click();
    QCOMPARE(msgbox::script::texts(), QStringList{message});
    QCOMPARE(runRow(screen), before);
    QVERIFY(Forms::isLoaded<frm_S_lot_select>());
}

void TestOlderLotPicker::scanLabel_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");  // empty: written, the picker closes
    QTest::addColumn<QString>("row");
    // The scanned lot's stock goes beside it, as a chosen lot's does.
    QTest::newRow("label") << "OL-P1" << "AB2/OL-P1" << "" << "AB2|4";
    QTest::newRow("framed by stars, carriage return last") << "OL-P1" << "*AB2/OL-P1*\r" << "" << "AB2|4";
    QTest::newRow("small letters: as the store spells it") << "OL-P1" << "ab2/OL-P1" << "" << "AB2|4";
    QTest::newRow("no question for an older lot") << "OL-P1" << "AA9/OL-P1" << "" << "AA9|5";
    QTest::newRow("another product's lot")
        << "OL-P1" << "A1/OL-P2" << QStringLiteral("해당제품의 LOT가 아닙니다..") << "0|0";
    QTest::newRow("unknown lot") << "OL-P1" << "ZZ/OL-P1" << kNotFound << "0|0";
    QTest::newRow("used up") << "OL-P1" << "UP1/OL-P1" << kNotFound << "0|0";
    QTest::newRow("overdrawn") << "OL-P1" << "NEG1/OL-P1" << QStringLiteral("해당 LOT의 재고가 없습니다.") + kAgain
                               << "0|0";
    QTest::newRow("booked after today") << "OL-P1" << "FUT1/OL-P1" << kNotFound << "0|0";
    QTest::newRow("no slash") << "OL-P1" << "AB2" << QStringLiteral("LOT 바코드가 아닙니다.") + kAgain << "0|0";
    QTest::newRow("nothing but stars") << "OL-P1" << "**\r" << QStringLiteral("바코드를 입력하세요.") << "0|0";
    QTest::newRow("empty list") << "OL-OFF" << "X1/OL-OFF" << kNoLots << "0|0";
    QTest::newRow("statement in the lot")
        << "OL-P1" << "AB2'; DELETE FROM S_PRODUCT_STORE; --/OL-P1" << kNotFound << "0|0";
}

void TestOlderLotPicker::scanLabel() {
    QFETCH(QString, component);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(QString, row);
    openStore();
    const int rowsBefore = storeRows();
    RunScreen& screen = screenWithRow(Screen::MultiMachine, component);
    auto& picker = pickerFor(screen, component);
    scan(picker.txtBarcode, label);
    QCOMPARE(runRow(screen), row);
    QCOMPARE(storeRows(), rowsBefore);
    if (message.isEmpty()) {
        QVERIFY(msgbox::script::shown().isEmpty());
        QVERIFY(!Forms::isLoaded<frm_S_lot_select>());
        return;
    }
    QCOMPARE(lastBox(), message);
    QCOMPARE(msgbox::script::shown().last().title, QStringLiteral("오류"));
    QVERIFY(Forms::isLoaded<frm_S_lot_select>());
    QVERIFY(picker.txtBarcode->text().isEmpty());
}

void TestOlderLotPicker::servesTheScreenThatOpensIt_data() {
    QTest::addColumn<Screen>("opener");
    QTest::newRow("run screen") << Screen::Run;
    QTest::newRow("multi-machine screen") << Screen::MultiMachine;
}

void TestOlderLotPicker::servesTheScreenThatOpensIt() {
    QFETCH(Screen, opener);
    openStore();
    const Screen other = opener == Screen::Run ? Screen::MultiMachine : Screen::Run;
    RunScreen& bystander = screenWithRow(other, "OL-P1");
    RunScreen& screen = screenWithRow(opener, "OL-P1");
    auto& picker = pickerFor(screen, "OL-P1");
    QCOMPARE(picker.lblOp_seq_sub->text(), QStringLiteral("OL-RUN"));
    chooseListRow(picker, "AB10");
    picker.cmdSave_Click();
    QCOMPARE(runRow(screen), QStringLiteral("AB10|10"));
    QCOMPARE(runRow(bystander), QStringLiteral("0|0"));
}

void TestOlderLotPicker::servesTheRunScreenByDefault() {
    openStore();
    RunScreen& run = screenWithRow(Screen::Run, "OL-P1");
    auto& picker = Forms::get<frm_S_lot_select>();
    picker.lsProductCode("OL-P1", "0", "OL-RUN", "M1");
    QCOMPARE(picker.lblSProduct_code->text(), QStringLiteral("AL-FG"));
    scan(picker.txtBarcode, "AB2/OL-P1");
    QCOMPARE(runRow(run), QStringLiteral("AB2|4"));
    QVERIFY(!Forms::isLoaded<frm_S_dayReport_QRM>());
}

QTEST_MAIN(TestOlderLotPicker)
#include "tst_older_lot_picker.moc"
