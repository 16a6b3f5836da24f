// The navigation bar: which buttons each screen shows, the current screen's colour, and where
// each button leads.
#include "board/board_navigation.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/clock.h"
#include "dialogs/frm_MSG_002.h"
#include "dialogs/navigation_bar.h"
#include "platform/backcolor.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "platform/navigator.h"
#include "platform/program.h"
#include "platform/vbcolor.h"
#include "support/testenv.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

using navigation::Screen;
Q_DECLARE_METATYPE(Screen)

namespace {

const QStringList kButtons{"btnJakupJisi", "btnDayReport", "btnBadList", "btnBigadongList", "btnJakupList", "btnExit"};

QPushButton* button(NavigationBar& bar, const QString& name) { return bar.findChild<QPushButton*>(name); }

// Each screen outside the board is a stand-in window that records its arrival.
QStringList arrivals;
std::map<Screen, std::unique_ptr<QWidget>> standIns;
void registerRecorders() {
    const std::pair<Screen, const char*> screens[] = {{Screen::Run, "run"},
                                                      {Screen::ProductionHistory, "production"},
                                                      {Screen::DefectHistory, "defects"},
                                                      {Screen::DowntimeHistory, "downtime"}};
    for (const auto& [screen, name] : screens) {
        standIns[screen] = std::make_unique<QWidget>();
        QWidget* window = standIns[screen].get();
        navigation::registerScreen(screen, {[window]() -> QWidget& { return *window; },
                                            [n = QString::fromLatin1(name)] { arrivals << n; }});
    }
}

}  // namespace

class NavigationBarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

private slots:
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        QVERIFY(testenv::openFixtureDatabase({testenv::readSource("tests/fixtures/plant.sql")}));
        board::registerScreens();
        registerRecorders();
        arrivals.clear();
    }
    void cleanup() {
        sandbox.reset();
        standIns.clear();
    }

    void buttonsPerScreen_data() {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("historyShown");
        QTest::newRow("board") << Screen::Board << "btnJakupJisi" << false;
        QTest::newRow("run") << Screen::Run << "btnDayReport" << false;
        QTest::newRow("production history") << Screen::ProductionHistory << "btnJakupList" << true;
        QTest::newRow("defect history") << Screen::DefectHistory << "btnBadList" << true;
        QTest::newRow("downtime history") << Screen::DowntimeHistory << "btnBigadongList" << true;
    }
    void buttonsPerScreen() {
        QFETCH(Screen, screen);
        QFETCH(QString, own);
        QFETCH(bool, historyShown);
        QWidget host;
        NavigationBar bar(screen, &host);
        NavigationBar reference(Screen::Board, &host);
        for (const QString& name : kButtons) {
            QPushButton* b = button(bar, name);
            QVERIFY(b);
            QCOMPARE(backColor(b), name == own ? vb::kSelected : vb::kUnselected);
            const bool history = name == "btnBadList" || name == "btnBigadongList" || name == "btnJakupList";
            QCOMPARE(!b->isHidden(), history ? historyShown : true);
            // The same place on every screen.
            QCOMPARE(b->geometry(), button(reference, name)->geometry());
        }
        QCOMPARE(button(bar, "btnJakupJisi")->text(), QStringLiteral("작업지시목록"));
        QCOMPARE(button(bar, "btnDayReport")->text(), QStringLiteral("생산작업현황"));
        QCOMPARE(button(bar, "btnBadList")->text(), QStringLiteral("불량내역"));
        QCOMPARE(button(bar, "btnBigadongList")->text(), QStringLiteral("비가동내역"));
        QCOMPARE(button(bar, "btnJakupList")->text(), QStringLiteral("실적내역"));
        QCOMPARE(button(bar, "btnExit")->text(), QStringLiteral("종료"));
    }

    void buttonsLeadToTheirScreens_data() {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("arrival");
        QTest::newRow("history to run screen") << Screen::DefectHistory << "btnDayReport" << "run";
        QTest::newRow("history to defects") << Screen::ProductionHistory << "btnBadList" << "defects";
        QTest::newRow("history to downtime") << Screen::DefectHistory << "btnBigadongList" << "downtime";
        QTest::newRow("history to production") << Screen::DowntimeHistory << "btnJakupList" << "production";
        QTest::newRow("own history button") << Screen::DefectHistory << "btnBadList" << "";
        QTest::newRow("run screen's own button") << Screen::Run << "btnDayReport" << "";
    }
    void buttonsLeadToTheirScreens() {
        QFETCH(Screen, screen);
        QFETCH(QString, pressed);
        QFETCH(QString, arrival);
        // Every screen is open already, behind the one whose bar is pressed.
        for (const auto& [target, window] : standIns) window->show();
        QWidget host;
        NavigationBar bar(screen, &host);
        navigation::bringToFront(host);
        QTRY_COMPARE(QApplication::activeWindow(), &host);

        button(bar, pressed)->click();
        QCOMPARE(arrivals, arrival.isEmpty() ? QStringList() : QStringList{arrival});
        QWidget* inFront = &host;
        for (const auto& [target, window] : standIns)
            if (!arrival.isEmpty() && bar.buttonOf(target)->objectName() == pressed) inFront = window.get();
        QTRY_COMPARE(QApplication::activeWindow(), inFront);
        QVERIFY(!Forms::isLoaded<frm_S_jakupjisi_list>());
    }

    void anUnregisteredScreenIsNotOpened() {
        navigation::registerScreen(Screen::DowntimeHistory, {});
        QVERIFY(!navigation::open(Screen::DowntimeHistory));
        QVERIFY(navigation::open(Screen::DefectHistory));
        QCOMPARE(arrivals, QStringList{"defects"});
    }

    void boardButtonShowsAndSearchesTheBoard_data() {
        QTest::addColumn<Screen>("screen");
        QTest::newRow("from the run screen") << Screen::Run;
        QTest::newRow("from a history screen") << Screen::ProductionHistory;
    }
    void boardButtonShowsAndSearchesTheBoard() {
        QFETCH(Screen, screen);
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        board.show();
        board.btnEquipment[0]->click();  // narrowed to a process
        QVERIFY(board.lblWC_name->text() != board.btnFind->text());
        QWidget host;
        NavigationBar bar(screen, &host);
        navigation::bringToFront(host);
        bar.btnJakupJisi->click();
        QVERIFY(board.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &board);
        QCOMPARE(board.lblWC_name->text(), board.btnFind->text());
    }

    void boardsOwnButtonsDoTheBoardsWork() {
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        board.show();
        board.btnEquipment[0]->click();
        const QString narrowed = board.lblWC_name->text();
        QWidget other;
        navigation::bringToFront(other);
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        board.btnJakupJisi->click();
        QVERIFY(board.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &board);
        QCOMPARE(board.lblWC_name->text(), narrowed);  // in front, not searched

        int opened = 0;
        board.navigationBar->setDayReportAction([&opened] { ++opened; });
        board.btnDayReport->click();
        QCOMPARE(opened, 1);
        QCOMPARE(arrivals, QStringList());
    }

    void exitAsksFirst_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void exitAsksFirst() {
        QFETCH(bool, confirm);
        program::script::begin();
        QWidget host;
        NavigationBar bar(Screen::DowntimeHistory, &host);
        modal::script::onNext([confirm](QWidget& form) {
            auto& dialog = dynamic_cast<frm_MSG_002&>(form);
            confirm ? dialog.Command14_Click() : dialog.Command1_Click();
        });
        bar.btnExit->click();
        QCOMPARE(modal::script::shownForms().last(), QStringLiteral("frm_MSG_002"));
        QCOMPARE(program::script::ends().size(), confirm ? 1 : 0);
        program::script::end();
    }
};

QTEST_MAIN(NavigationBarTest)
#include "tst_navigation_bar.moc"
