// The README's demo road on the demo plant (db/demo/): each of the terminal's demo orders is
// started from the board by its process and machine buttons, and its run screen does what the
// plant's rules give its process code: a work change only at the press, lots picked by hand
// only at the coil and blanking processes.
#include "app/screens.h"
#include "board/board_steps.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/clock.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "run/component_grid.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

void press(const QList<QPushButton*>& buttons, const QString& caption) {
    for (QPushButton* button : buttons)
        if (!button->isHidden() && button->text() == caption) return button->click();
    QFAIL(qPrintable(caption + QStringLiteral(" is not shown")));
}

}  // namespace

class TestDemoRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

private slots:
    void initTestCase() { app::registerScreens(); }
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
        QVERIFY(testenv::openFixtureDatabase(testenv::demoPlant()));
    }
    void cleanup() { sandbox.reset(); }

    void ordersFollowTheirProcessRules_data() {
        QTest::addColumn<QString>("process");     // the process button
        QTest::addColumn<QString>("machine");     // the machine button
        QTest::addColumn<QString>("order");       // today's order number
        QTest::addColumn<QString>("password");    // of the order's worker; empty: none asked
        QTest::addColumn<QString>("workChange");  // what 작업전환 says; empty: nothing
        QTest::addColumn<QString>("lotClick");    // what a tap on the first input row's lot says
        const QString pressOnly = QStringLiteral("작업전환은\n프레스작업만 가능합니다.");
        const QString firstInFirstOut = QStringLiteral("PRESS 외 공정은\r\n선입선출 입니다.");
        const QString countsFirst = QStringLiteral("양품수량이나 불량수량을 먼저 입력 하십시오.");
        QTest::newRow("press, the README's first order")
            << "프레스" << "프레스 800톤 1호기" << "20240305001" << "1234" << "" << firstInFirstOut;
        QTest::newRow("welding") << "용접" << "용접 로봇 1라인" << "20240305002" << "" << pressOnly << firstInFirstOut;
        QTest::newRow("blanking") << "블랭킹" << "블랭킹 프레스 1호기" << "20240305003" << "" << pressOnly << countsFirst;
        QTest::newRow("slitting, the night shift's order")
            << "코일 슬리팅" << "슬리터 1호기" << "20240305004" << "1234" << pressOnly << countsFirst;
    }
    void ordersFollowTheirProcessRules() {
        QFETCH(QString, process);
        QFETCH(QString, machine);
        QFETCH(QString, order);
        QFETCH(QString, password);
        QFETCH(QString, workChange);
        QFETCH(QString, lotClick);
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        press(board.btnEquipment, process);
        press(board.btnEquipment2, machine);
        steps::chooseRow(board, steps::rowOf(board, order));
        if (!password.isEmpty()) steps::typeNextPassword(password);
        QCOMPARE(steps::messagesDuring([&board] { board.btnStart->click(); }), QStringList());
        QCOMPARE(msgbox::script::texts(), QStringList());

        auto& run = Forms::get<frm_S_dayReport>();
        QCOMPARE(run.lblseq->text(), order + QStringLiteral("001"));
        QVERIFY(!run.lblOp_seq_sub->text().isEmpty());
        QCOMPARE(steps::messagesDuring([&run] { run.CmdChange->click(); }),
                 workChange.isEmpty() ? QStringList() : QStringList{workChange});
        QVERIFY(run.clsSS->MaxRows() > 0);
        QCOMPARE(steps::messagesDuring([&run] { run.ss_Click(run.clsSS->GetColFromID(componentgrid::kLotNo), 1); }),
                 QStringList{lotClick});
    }
};

QTEST_MAIN(TestDemoRoad)
#include "tst_demo_road.moc"
