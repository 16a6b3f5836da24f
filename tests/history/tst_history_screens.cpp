// The three history screens on fixture data: what each lists for all processes and for one
// process, their process buttons, the chosen date, the clock and the navigation between them.
#include "app/screens.h"
#include "core/settings.h"
#include "history/frm_S_Report_badqty.h"
#include "history/frm_S_Report_bigadong.h"
#include "history/frm_S_Report_Sangsan.h"
#include "platform/backcolor.h"
#include "platform/forms.h"
#include "platform/vbcolor.h"
#include "history_steps.h"

#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {
enum class Kind { Production, Defect, Downtime };

HistoryScreen& screenOf(Kind kind) {
    switch (kind) {
    case Kind::Production: return Forms::get<frm_S_Report_Sangsan>();
    case Kind::Defect: return Forms::get<frm_S_Report_badqty>();
    case Kind::Downtime: return Forms::get<frm_S_Report_bigadong>();
    }
    return Forms::get<frm_S_Report_Sangsan>();
}

navigation::Screen navigationTarget(Kind kind) {
    switch (kind) {
    case Kind::Production: return navigation::Screen::ProductionHistory;
    case Kind::Defect: return navigation::Screen::DefectHistory;
    case Kind::Downtime: return navigation::Screen::DowntimeHistory;
    }
    return navigation::Screen::ProductionHistory;
}

// The columns that tell a row apart on each screen.
QStringList keyColumns(Kind kind) {
    switch (kind) {
    case Kind::Production: return {QStringLiteral("생산실적순번")};
    case Kind::Defect: return {QStringLiteral("생산실적순번"), QStringLiteral("불량코드")};
    case Kind::Downtime: return {QStringLiteral("생산실적번호"), QStringLiteral("비가동코드")};
    }
    return {};
}

const QString R1 = QStringLiteral("202403050001");
const QString R2 = QStringLiteral("202403050002");
const QString R3 = QStringLiteral("202403050003");
const QString R4 = QStringLiteral("202403050004");
}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestHistoryScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        QVERIFY(steps::openHistoryFixture());
    }
    void cleanup() { sandbox.reset(); }

    void lists_data();
    void lists();
    void rowValues_data();
    void rowValues();
    void unknownTerminalSeesNothing_data();
    void unknownTerminalSeesNothing();
    void productionDateTakesEffectOnSearch();
    void filterKeepsItsProcessWhenButtonsChange();
    void clockShowsDateAndTwentyFourHourTime();
    void navigationLeadsBetweenHistories();
    void firstArrivalShowsAllProcesses_data();
    void firstArrivalShowsAllProcesses();
};

void TestHistoryScreens::lists_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("dayOffset");  // production history: the picked date, from today
    QTest::addColumn<QString>("process");  // empty: all processes
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("rows");

    // Today's processes, with the coil process of yesterday's running order; by name.
    const QStringList today{"블랭킹", "코일", "프레스"};
    QTest::newRow("production, all") << Kind::Production << 0 << "" << today << QStringList{R1, R2};
    QTest::newRow("production, press") << Kind::Production << 0 << "프레스" << today << QStringList{R1};
    QTest::newRow("production, blanking") << Kind::Production << 0 << "블랭킹" << today << QStringList{R2};
    // The running order of yesterday gives a button, while its run is listed under yesterday.
    QTest::newRow("production, a button without rows") << Kind::Production << 0 << "코일" << today << QStringList{};
    QTest::newRow("production, yesterday") << Kind::Production << -1 << "" << QStringList{"검사", "블랭킹", "코일"}
                                           << QStringList{R3, R4};
    // The defect of yesterday's order's run is not today's; B99 has no defect master.
    QTest::newRow("defects, all") << Kind::Defect << 0 << "" << today
                                  << QStringList{R1 + "/B01", R1 + "/B02", R2 + "/B03"};
    QTest::newRow("defects, press") << Kind::Defect << 0 << "프레스" << today << QStringList{R1 + "/B01", R1 + "/B02"};
    QTest::newRow("defects, blanking") << Kind::Defect << 0 << "블랭킹" << today << QStringList{R2 + "/B03"};
    // A record without a run or of yesterday stays out; one without a downtime master stays in.
    QTest::newRow("downtime, all") << Kind::Downtime << 0 << "" << today
                                   << QStringList{R1 + "/D01", R2 + "/D02", R2 + "/D99"};
    QTest::newRow("downtime, blanking") << Kind::Downtime << 0 << "블랭킹" << today
                                        << QStringList{R2 + "/D02", R2 + "/D99"};
}

void TestHistoryScreens::lists() {
    QFETCH(Kind, kind);
    QFETCH(int, dayOffset);
    QFETCH(QString, process);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, rows);

    HistoryScreen& screen = screenOf(kind);
    if (kind == Kind::Production)
        static_cast<frm_S_Report_Sangsan&>(screen).dtpSt_date->setDate(steps::kToday.addDays(dayOffset));
    screen.btnFind_Click();
    if (!process.isEmpty()) QVERIFY(steps::clickProcess(screen, process));

    QCOMPARE(steps::visibleProcessButtons(screen), buttons);
    QCOMPARE(steps::sortedRowTexts(screen, keyColumns(kind)), rows);
    QCOMPARE(screen.lblWC_name->text(), process.isEmpty() ? screen.btnFind->text() : process);
    QCOMPARE(backColor(screen.btnFind), process.isEmpty() ? vb::kSelected : vb::kUnselected);
    for (QPushButton* b : screen.btnEquipment)
        QCOMPARE(backColor(b), !process.isEmpty() && b->text() == process ? vb::kSelected : vb::kUnselected);
}

void TestHistoryScreens::rowValues_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("values");

    // The grids are filled by position: a column out of place shows here.
    QTest::newRow("production, ended run")
        << Kind::Production << R1
        << QStringList{"작업지시번호", "공정코드", "공정명", "설비명", "product_code", "품번", "Rev.No", "품명", "계획수량",
                       "생산수량", "양품수량", "불량수량", "사번", "성명", "차종명", "종료날짜"}
        << "HP1/010/프레스/프레스 1호기/FG1/FG-100/A/프론트 멤버 ASSY/100/100/95/5/E01/김철수/아반떼/2024-03-05";
    QTest::newRow("production, running run")
        << Kind::Production << R2 << QStringList{"생산수량", "양품수량", "성명", "차종명", "종료날짜"}
        << "12/10/이영희/아반떼/";
    QTest::newRow("defect")
        << Kind::Defect << R1
        << QStringList{"작업지시번호", "공정코드", "공정명", "품번", "Rev.No", "품명", "불량코드", "불량명", "불량수량",
                       "종료시간", "사번", "성명", "비고"}
        << "HP1/010/프레스/FG-100/A/프론트 멤버 ASSY/B01/찍힘/3/0910/E01/김철수/찍힘 주의";
    QTest::newRow("downtime")
        << Kind::Downtime << R1
        << QStringList{"공정명", "설비코드", "설비명", "시작시간", "종료시각", "공정코드", "비가동코드", "비가동명", "경과시간"}
        << "프레스/M1/프레스 1호기/0700/0730/010/D01/금형교환/30";
}

void TestHistoryScreens::rowValues() {
    QFETCH(Kind, kind);
    QFETCH(QString, run);
    QFETCH(QStringList, columns);
    QFETCH(QString, values);

    HistoryScreen& screen = screenOf(kind);
    screen.btnFind_Click();
    const QStringList runs = steps::rowTexts(screen, {keyColumns(kind).first()});
    const QStringList rows = steps::rowTexts(screen, columns);
    QVERIFY(runs.contains(run));
    QCOMPARE(rows.at(runs.indexOf(run)), values);
}

void TestHistoryScreens::unknownTerminalSeesNothing_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("production") << Kind::Production;
    QTest::newRow("defects") << Kind::Defect;
    QTest::newRow("downtime") << Kind::Downtime;
}

void TestHistoryScreens::unknownTerminalSeesNothing() {
    QFETCH(Kind, kind);
    gPlatform.terminalIp = QStringLiteral("10.0.0.99");
    HistoryScreen& screen = screenOf(kind);
    screen.btnFind_Click();
    QCOMPARE(steps::visibleProcessButtons(screen), QStringList{});
    QCOMPARE(screen.spread.MaxRows(), 0);
    QCOMPARE(backColor(screen.btnFind), vb::kSelected);
}

void TestHistoryScreens::productionDateTakesEffectOnSearch() {
    auto& screen = Forms::get<frm_S_Report_Sangsan>();
    QCOMPARE(screen.dtpSt_date->date(), steps::kToday);
    screen.btnFind_Click();
    const QStringList today = steps::sortedRowTexts(screen, {"생산실적순번"});

    // Picking a date alone changes neither the list nor the buttons.
    screen.dtpSt_date->setDate(steps::kToday.addDays(-1));
    QCOMPARE(steps::sortedRowTexts(screen, {"생산실적순번"}), today);
    QCOMPARE(steps::visibleProcessButtons(screen), (QStringList{"블랭킹", "코일", "프레스"}));

    screen.btnFind_Click();
    QCOMPARE(steps::sortedRowTexts(screen, {"생산실적순번"}), (QStringList{R3, R4}));
}

void TestHistoryScreens::filterKeepsItsProcessWhenButtonsChange() {
    auto& screen = Forms::get<frm_S_Report_badqty>();
    screen.btnFind_Click();
    QCOMPARE(screen.btnEquipment.at(2)->text(), QStringLiteral("프레스"));

    // A new process that sorts first arrives before the click: the click's own search moves the
    // buttons, so the orange third button now names the coil while the list stays the press's.
    testenv::exec(QStringLiteral("INSERT INTO B_PROCESS (process_code, process_name) VALUES ('001', '가공')"));
    testenv::exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, jisi_date, "
                                 "equipment_code, product_code, order_qty, end_yn) "
                                 "VALUES ('HP5', 'HW5', '001', '2024-03-05', 'M1', 'FG1', 10, '1')"));
    screen.btnEquipment_Click(2);
    QCOMPARE(steps::visibleProcessButtons(screen), (QStringList{"가공", "블랭킹", "코일", "프레스"}));
    QCOMPARE(backColor(screen.btnEquipment.at(2)), vb::kSelected);
    QCOMPARE(screen.btnEquipment.at(2)->text(), QStringLiteral("코일"));
    QCOMPARE(screen.lblWC_name->text(), QStringLiteral("프레스"));
    QCOMPARE(steps::sortedRowTexts(screen, keyColumns(Kind::Defect)), (QStringList{R1 + "/B01", R1 + "/B02"}));
}

void TestHistoryScreens::clockShowsDateAndTwentyFourHourTime() {
    Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(15, 4, 9)));
    auto& screen = Forms::get<frm_S_Report_bigadong>();
    QVERIFY(screen.Timer1->isActive());
    QCOMPARE(screen.Timer1->interval(), 1000);
    screen.Timer1_Timer();
    QCOMPARE(screen.lblDate->text(), QStringLiteral("2024-03-05"));
    QCOMPARE(screen.lblTime->text(), QStringLiteral("15:04:09"));
}

void TestHistoryScreens::navigationLeadsBetweenHistories() {
    auto& defects = Forms::get<frm_S_Report_badqty>();
    NavigationBar& bar = *defects.navigationBar;
    for (QPushButton* b : {bar.btnJakupJisi, bar.btnDayReport, bar.btnBadList, bar.btnBigadongList, bar.btnJakupList,
                           bar.btnExit})
        QVERIFY(!b->isHidden());
    QCOMPARE(backColor(bar.btnBadList), vb::kSelected);

    // Arriving at a screen shows it and searches it afresh, dropping its process filter.
    bar.btnJakupList_Click();
    QVERIFY(Forms::isLoaded<frm_S_Report_Sangsan>());
    auto& production = Forms::get<frm_S_Report_Sangsan>();
    QVERIFY(production.isVisible());
    QVERIFY(steps::clickProcess(production, QStringLiteral("프레스")));
    production.navigationBar->btnBigadongList_Click();
    QVERIFY(Forms::get<frm_S_Report_bigadong>().isVisible());
    Forms::get<frm_S_Report_bigadong>().navigationBar->btnJakupList_Click();
    QVERIFY(production.ProcessFilter.text.isEmpty());
    QCOMPARE(steps::sortedRowTexts(production, {"생산실적순번"}), (QStringList{R1, R2}));

    // A screen's own button does nothing.
    const int before = production.spread.MaxRows();
    QVERIFY(steps::clickProcess(production, QStringLiteral("프레스")));
    production.navigationBar->btnJakupList_Click();
    QCOMPARE(production.ProcessFilter.params, QVariantList{QStringLiteral("010")});
    QVERIFY(production.spread.MaxRows() < before);
}

void TestHistoryScreens::firstArrivalShowsAllProcesses_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("production") << Kind::Production << QStringList{R1, R2};
    QTest::newRow("defects") << Kind::Defect << QStringList{R1 + "/B01", R1 + "/B02", R2 + "/B03"};
    QTest::newRow("downtime") << Kind::Downtime << QStringList{R1 + "/D01", R2 + "/D02", R2 + "/D99"};
}

// Arriving at a screen that is not loaded yet: its loading lists all processes, and it shows
// that search as the button for all processes does.
void TestHistoryScreens::firstArrivalShowsAllProcesses() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, rows);
    QVERIFY(navigation::open(navigationTarget(kind)));
    HistoryScreen& screen = screenOf(kind);
    QVERIFY(screen.isVisible());
    QCOMPARE(steps::visibleProcessButtons(screen), (QStringList{"블랭킹", "코일", "프레스"}));
    QCOMPARE(steps::sortedRowTexts(screen, keyColumns(kind)), rows);
    QCOMPARE(screen.lblWC_name->text(), screen.btnFind->text());
    QCOMPARE(backColor(screen.btnFind), vb::kSelected);
    for (QPushButton* b : screen.btnEquipment) QCOMPARE(backColor(b), vb::kUnselected);
}

QTEST_MAIN(TestHistoryScreens)
#include "tst_history_screens.moc"
