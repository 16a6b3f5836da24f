// The input grid of the multi-machine run screen on fixture bills of materials and lots: its
// columns, its component list, its input quantities; and what it shares with the run screen,
// run on both screens: the clicks on input and lot cells, the lot picker acting on the screen
// that opened it, the split of a row its lot does not cover, the automatic lots.
#include "altrun/frm_S_dayReport_QRM.h"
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
#include "run/lot_steps.h"
#include "support/testenv.h"
#include "lot_screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace componentgrid;
using namespace lotsteps;

namespace {

void openComponents() { openPlantWith({"altrun_lots.sql"}); }

// A run of AL-FG with its counts, the component list loaded and the inputs computed, as a
// count entry leaves the screen. The run screen lists the components of a process that takes
// no coil rules ("" lists those outside "028"), then works as blanking ("029"), whose lots are
// picked by hand.
RunScreen& runOf(Screen which, const QString& good, const QString& goodAtLoad = "0", const QString& defects = "0",
                 const QString& production = "") {
    RunScreen& screen = screenOf(which);
    steps::editRun(screen, [&](RunContext& r) {
        r.runKey = QStringLiteral("AL-RUN");
        r.machineCode = QStringLiteral("M1");
        r.boardProcessCode = QString();
        r.productCode = QStringLiteral("AL-FG");
        runcontext::setGood(r, runcount::countOf(good));
        r.goodAtLoad = runcount::countOf(goodAtLoad);
        r.defects = runcount::countOf(defects);
        r.defectsAtLoad = 0;
        r.production = production.isEmpty() ? runcount::Count(good.toInt() + defects.toInt())
                                             : runcount::countOf(production);
    });
    screen.lsBottomQuery();
    if (which == Screen::Run) steps::editRun(screen, [](RunContext& r) { r.boardProcessCode = QStringLiteral("029"); });
    screen.lsTuip_Sum();
    return screen;
}

int rowOf(const RunScreen& screen, const QString& component) {
    for (int row = 1; row <= screen.clsSS->MaxRows(); ++row)
        if (screen.clsSS->TextWithColID(kProductCode, row).toString() == component) return row;
    return 0;
}

const QStringList kLotRows{kProductCode, kLotNo, kLotStock, kInput, "mark"};

QStringList pickerLots(const frm_S_Lot_Select_QRM& picker) {
    QStringList out;
    for (int row = 1; row <= picker.clsSS->MaxRows(); ++row)
        out << picker.clsSS->TextWithColID("LOT NO", row).toString() + QLatin1Char('|') +
                   picker.clsSS->ValueWithColID("수량", row).toString();
    return out;
}

}  // namespace

class TestAltComponents : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.begin(); }
    void cleanup() { fixture.end(); }

    void columns();
    void componentList_data();
    void componentList();
    void inputQuantities_data();
    void inputQuantities();
    void missingProductionCount();
    void inputClick_data();
    void inputClick();
    void lotClick_data();
    void lotClick();
    void pickedLotLandsOnTheOpeningScreen_data();
    void pickedLotLandsOnTheOpeningScreen();
    void automaticLots_data();
    void automaticLots();

private:
    lotsteps::Fixture fixture;
};

void TestAltComponents::columns() {
    openComponents();
    const clsSpread& grid = *Forms::get<frm_S_dayReport_QRM>().clsSS;
    QStringList ids;
    QStringList hidden;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
        ids << grid.GetColID(col);
        if (grid.grid()->isColumnHidden(col - 1)) hidden << grid.GetColID(col);
    }
    QCOMPARE(ids, (QStringList{kProductCode, kCarName, kType, kPumbun, kRevision, kProductName, kUsage, kLotNo,
                               kLotStock, kInput, kUnit, kComputed}));
    QCOMPARE(hidden, (QStringList{kProductCode, kRevision, kComputed}));
}

void TestAltComponents::componentList_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("rows");
    // Every node counts, "028" and those without a detail process too; the same line twice is
    // one row, another usage another row; a component without a car model is left out.
    QTest::newRow("every child of every node")
        << "AL-FG"
        << QStringList{"AL-FGC|1|0|0|0", "AL-INSP|1|0|0|0", "AL-RM|0.5|0|0|0", "AL-RM|3|0|0|0", "AL-SF|2|0|0|0"};
    QTest::newRow("no bill of materials") << "AL-LONE" << QStringList{};
    QTest::newRow("quote in the product") << "AL-FG' OR '1'='1" << QStringList{};
}

void TestAltComponents::componentList() {
    QFETCH(QString, product);
    QFETCH(QStringList, rows);
    openComponents();
    auto& screen = Forms::get<frm_S_dayReport_QRM>();
    steps::editRun(screen, [&product](RunContext& r) { r.productCode = product; });
    screen.lsBottomQuery();
    QCOMPARE(gridRows(*screen.clsSS, {kProductCode, kUsage, kLotNo, kLotStock, kInput}), rows);
    QCOMPARE(gnSpreadRows, rows.size());
    QVERIFY(msgbox::script::shown().isEmpty());
}

void TestAltComponents::inputQuantities_data() {
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("goodAtLoad");
    QTest::addColumn<QString>("defects");
    QTest::addColumn<QString>("input");  // of AL-SF, usage 2
    QTest::newRow("made since the load plus defects") << "100" << "40" << "5" << "130";
    QTest::newRow("nothing made since the load") << "40" << "40" << "0" << "0";
    // A good count lowered under the count at load must not book a negative consumption.
    QTest::newRow("good count lowered") << "30" << "40" << "0" << "0";
    QTest::newRow("no defect count") << "10" << "0" << "" << "20";
}

void TestAltComponents::inputQuantities() {
    QFETCH(QString, good);
    QFETCH(QString, goodAtLoad);
    QFETCH(QString, defects);
    QFETCH(QString, input);
    openComponents();
    RunScreen& screen = runOf(Screen::MultiMachine, good, goodAtLoad, defects, "1");
    const int row = rowOf(screen, "AL-SF");
    QCOMPARE(screen.clsSS->ValueWithColID(kInput, row).toString(), input);
    QCOMPARE(screen.clsSS->ValueWithColID(kComputed, row).toString(), input);
    QCOMPARE(screen.clsSS->ValueWithColID(kLotNo, row).toString(), QStringLiteral("0"));
    QCOMPARE(screen.clsSS->MaxRows(), 5);  // no lot allocation: the list stays as loaded
    QVERIFY(!screen.lblBad_Cnt->text().isEmpty());
}

void TestAltComponents::missingProductionCount() {
    openComponents();
    RunScreen& screen = runOf(Screen::MultiMachine, "10", "0", "0", "0");
    steps::editRun(screen, [](RunContext& r) { r.production.reset(); });
    screen.lsTuip_Sum();
    // Once per row, and no input written.
    QCOMPARE(modal::script::shownForms(), QStringList(5, QStringLiteral("frm_MSG_001")));
    QCOMPARE(Forms::get<frm_MSG_001>().Lb_msg->text(), QStringLiteral("작업수량이 없습니다."));
    QCOMPARE(screen.clsSS->ValueWithColID(kInput, rowOf(screen, "AL-SF")).toString(), QStringLiteral("20"));
}

void TestAltComponents::inputClick_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("title");  // empty: the keypad opens
    QTest::addColumn<QString>("input");
    QTest::newRow("multi-machine: counts first") << Screen::MultiMachine << "0" << "입력순서 오류" << "0";
    QTest::newRow("run screen: counts first") << Screen::Run << "0" << "입력오류" << "0";
    QTest::newRow("multi-machine: typed") << Screen::MultiMachine << "5" << "" << "25";
    QTest::newRow("run screen: typed") << Screen::Run << "5" << "" << "25";
}

void TestAltComponents::inputClick() {
    QFETCH(Screen, screen);
    QFETCH(QString, good);
    QFETCH(QString, title);
    QFETCH(QString, input);
    openComponents();
    RunScreen& run = runOf(screen, good);
    const int row = rowOf(run, "AL-RM");
    run.clsSS->SetValueWithColID(kInput, row, 0);
    if (title.isEmpty()) modal::script::onNext([](QWidget& keypad) { clicks::press(keypad, "cmd2 cmd5 Command13"); });
    touch(run, kInput, row);
    QCOMPARE(run.clsSS->ValueWithColID(kInput, row).toString(), input);
    if (title.isEmpty()) {
        QCOMPARE(modal::script::shownForms(), QStringList{"frmKey2"});
        return;
    }
    QVERIFY(modal::script::shownForms().isEmpty());
    QCOMPARE(msgbox::script::shown().size(), 1);
    QCOMPARE(msgbox::script::shown().first().text, kCountsFirst);
    QCOMPARE(msgbox::script::shown().first().title, title);
    QCOMPARE(msgbox::script::shown().first().icon, msgbox::Icon::Critical);
}

void TestAltComponents::lotClick_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("lotBefore");
    QTest::addColumn<QString>("message");  // empty: the picker opens
    QTest::addColumn<QString>("process");  // the process the picker is given
    QTest::newRow("multi-machine: counts first") << Screen::MultiMachine << "0" << "0" << kCountsFirst << "";
    QTest::newRow("run screen: counts first") << Screen::Run << "0" << "0" << kCountsFirst << "";
    QTest::newRow("multi-machine: lot already chosen")
        << Screen::MultiMachine << "5" << "S-01" << QStringLiteral("등록한 LOT NO는 변경할 수 없습니다.") << "";
    QTest::newRow("run screen: lot already chosen")
        << Screen::Run << "5" << "S-01" << QStringLiteral("등록한 LOT NO는 변경할 수 없습니다.") << "";
    // The multi-machine screen has no process rule and gives the picker no process.
    QTest::newRow("multi-machine: picker") << Screen::MultiMachine << "5" << "0" << "" << "";
    QTest::newRow("run screen: picker") << Screen::Run << "5" << "0" << "" << "029";
}

void TestAltComponents::lotClick() {
    QFETCH(Screen, screen);
    QFETCH(QString, good);
    QFETCH(QString, lotBefore);
    QFETCH(QString, message);
    QFETCH(QString, process);
    openComponents();
    RunScreen& run = runOf(screen, good);
    const int row = rowOf(run, "AL-SF");
    run.clsSS->SetTextWithColID(kLotNo, row, lotBefore);
    if (!message.isEmpty()) {
        touch(run, kLotNo, row);
        QCOMPARE(modal::script::shownForms(), QStringList{"frm_MSG_001"});
        QCOMPARE(Forms::get<frm_MSG_001>().Lb_msg->text(), message);
        return;
    }
    QString type;
    QString given;
    QStringList lots;
    modal::script::onNext([&](QWidget& form) {
        auto& picker = dynamic_cast<frm_S_Lot_Select_QRM&>(form);
        type = picker.lblType->text();
        given = picker.lblProcess_code->text();
        lots = pickerLots(picker);
    });
    touch(run, kLotNo, row);
    QCOMPARE(modal::script::shownForms(), QStringList{"frm_S_Lot_Select_QRM"});
    QCOMPARE(type, QStringLiteral("반제품"));
    QCOMPARE(given, process);
    // Semi-finished at "029": the material store, which holds none of AL-SF; elsewhere work in
    // process.
    const QStringList workInProcess{"S-01|30", "S-02|40", "선진행재고-9|5"};
    QCOMPARE(lots, process.isEmpty() ? workInProcess : QStringList{});
}

void TestAltComponents::pickedLotLandsOnTheOpeningScreen_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("barcode");  // empty: the list's first lot chosen
    QTest::addColumn<QStringList>("rows");
    // Good 20: AL-SF needs 40, S-01 gives 30 and the rest waits on a row without a lot; the
    // finished part needs 20, of which F-01 gives 12.
    QTest::newRow("multi-machine: chosen")
        << Screen::MultiMachine << "AL-SF" << "" << QStringList{"AL-SF|S-01|30|30|", "AL-SF|0|0|10|▶"};
    QTest::newRow("run screen: chosen")
        << Screen::Run << "AL-FGC" << "" << QStringList{"AL-FGC|F-01|12|12|", "AL-FGC|0|0|8|▶"};
    QTest::newRow("multi-machine: ticket scanned")
        << Screen::MultiMachine << "AL-SF" << "*S-02$AL-SF%5*" << QStringList{"AL-SF|S-02|40|40|"};
}

void TestAltComponents::pickedLotLandsOnTheOpeningScreen() {
    QFETCH(Screen, screen);
    QFETCH(QString, component);
    QFETCH(QString, barcode);
    QFETCH(QStringList, rows);
    openComponents();
    RunScreen& run = runOf(screen, "20");
    modal::script::onNext([&](QWidget& form) {
        auto& picker = dynamic_cast<frm_S_Lot_Select_QRM&>(form);
        if (!barcode.isEmpty()) {
            picker.txtBar_Code->setText(barcode);
            QTest::keyClick(picker.txtBar_Code, Qt::Key_Return);
            return;
        }
        picker.clsSS->SetFocus(3, 1);
        picker.cmdSave->click();
    });
    touch(run, kLotNo, rowOf(run, component));
    QVERIFY(!Forms::isLoaded<frm_S_Lot_Select_QRM>());
    QCOMPARE(gridRows(*run.clsSS, kLotRows).filter(QRegularExpression("^" + component + "\\|")), rows);
    // The other screen was never touched.
    if (screen == Screen::MultiMachine) QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
    else QVERIFY(!Forms::isLoaded<frm_S_dayReport_QRM>());
}

void TestAltComponents::automaticLots_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QStringList>("rows");
    // Good 10: AL-FGC needs 10, AL-SF 20.
    QTest::newRow("multi-machine: finished part from finished goods")
        << Screen::MultiMachine << "AL-FGC" << QStringList{"AL-FGC|F-01|12|10|"};
    QTest::newRow("run screen: finished part from work in process")
        << Screen::Run << "AL-FGC" << QStringList{"AL-FGC|W-01|50|10|"};
    // Stock made ahead comes first; it does not cover 20, and a copy waits below with no lot
    // and its number cells emptied.
    QTest::newRow("multi-machine: stock made ahead first")
        << Screen::MultiMachine << "AL-SF" << QStringList{"AL-SF|선진행재고-9|5|5|", "AL-SF||0|0|▶"};
}

void TestAltComponents::automaticLots() {
    QFETCH(Screen, screen);
    QFETCH(QString, component);
    QFETCH(QStringList, rows);
    openComponents();
    RunScreen& run = runOf(screen, "10");
    run.lsAutoLot(rowOf(run, component));
    QCOMPARE(gridRows(*run.clsSS, kLotRows).filter(QRegularExpression("^" + component + "\\|")), rows);
}

QTEST_MAIN(TestAltComponents)
#include "tst_alt_components.moc"
