// The operator's road on a real X display under a window manager: after every screen change
// the screen arrived at is the window manager's active window and the top of its stacking
// order. (A window only shown again stays behind the one in front, which offscreen tests
// cannot see.) Run by with_window_manager.sh, which starts Xvfb and openbox.
#include "app/screens.h"
#include "board/frm_S_Jakup.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/clock.h"
#include "dialogs/click_label.h"
#include "dialogs/clicks.h"
#include "dialogs/frmKey2.h"
#include "dialogs/frm_MSG_004.h"
#include "grid/clsSpread.h"
#include "history/frm_S_Report_badqty.h"
#include "history/frm_S_Report_Sangsan.h"
#include "inspection/frmKey2_jaju.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "platform/navigator.h"
#include "platform/program.h"
#include "run/dialog_steps.h"
#include "run/frm_MSG_GongJung_JunPyo.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <xcb/xcb.h>

namespace {

// 002 is not started, 003 is running with its run; both on M1, process 010, of 2024-03-05.
const QString kOrders = QStringLiteral(R"SQL(
INSERT INTO B_JAKUPJISI_MASTER
    (prod_no, seq, process_code, jisi_date, equipment_code, product_code, pumbun, order_qty, end_yn, employee_Su, employee_No, Juya_Gubun, Qty, Bad_Qty) VALUES
    ('20240305002', '20240305002001', '010', '2024-03-05', 'M1', 'SF1', 'SF-100', 40, '1', 1, '', '1', 0, 0),
    ('20240305003', '20240305003001', '010', '2024-03-05', 'M1', 'FG1', 'FG-100', 10, '2', 1, '', '1', 0, 0);
INSERT INTO P_SANGSAN_MASTER
    (Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, Sdate, Stime, Edate, Etime, Min, JISI_DATE, jakup_Date, employee_Su, employee_No) VALUES
    ('20240305003', '20240305003001', '20240305050', '20240305050001', '010', 'M1', 'FG1', 10, 0, 0, '2024-03-05', '08:00', '', '', 0, '2024-03-05', '2024-03-05', 1, '');
INSERT INTO Q_CHOJUNGJONGTEST_STD (process_test_num, product_code, reg_yn) VALUES ('S1', 'FG1', '1');
)SQL");

// A window id as the root window's properties give it ("window id # 0x400006"); 0 when none.
WId windowIdIn(const QString& propertyText) {
    const qsizetype at = propertyText.lastIndexOf(QStringLiteral("0x"));
    return at < 0 ? 0 : propertyText.mid(at + 2).trimmed().toULongLong(nullptr, 16);
}

QString rootProperty(const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(name)});
    if (!xprop.waitForFinished(5000)) return {};
    return QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
}

// The window manager's active window.
WId activeWindow() { return windowIdIn(rootProperty("_NET_ACTIVE_WINDOW")); }

// Whether the window manager keeps the window minimised (iconified, hidden from the display).
bool minimisedByWindowManager(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")});
    if (!xprop.waitForFinished(5000)) return false;
    return xprop.readAllStandardOutput().contains("_NET_WM_STATE_HIDDEN");
}
// The managed window on top of all others.
WId topWindow() { return windowIdIn(rootProperty("_NET_CLIENT_LIST_STACKING")); }

// Asks the window manager to close the window, as its close box in the title bar does
// (_NET_CLOSE_WINDOW): the window manager then sends the window WM_DELETE_WINDOW.
void closeThroughWindowManager(WId window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(connection));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char name[] = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    QVERIFY(atom != nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window);
    request.type = atom->atom;
    request.data.data32[0] = XCB_CURRENT_TIME;
    request.data.data32[1] = 2;  // from the user, as a close box sends it
    std::free(atom);
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // A round trip: the server has taken the request before the connection goes (a request
    // only flushed can be lost with it).
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

void clickRow(frm_S_jakupjisi_list& board, const QString& prodNo) {
    for (int row = 1; row <= board.clsSS->MaxRows(); ++row) {
        if (board.clsSS->TextWithColID(QStringLiteral("작업지시번호"), row).toString() == prodNo) {
            board.clsSS->SetFocus(1, row);
            board.ss_Click(1, row);
            return;
        }
    }
    QFAIL(qPrintable(prodNo + QStringLiteral(" is not listed")));
}

// Whether the window manager makes the window active and puts it on top of all others, within
// 10 s.
bool comesToTheFront(const QWidget& window) {
    return QTest::qWaitFor([&window] { return activeWindow() == window.winId() && topWindow() == window.winId(); },
                           10000);
}

// What is wrong with a keypad just opened: behind another window (its opener included), not
// whole on the screen, or framed by the window manager.
QStringList keypadFaults(const QWidget& keypad) {
    QStringList faults;
    if (!comesToTheFront(keypad)) faults << QStringLiteral("not in front");
    if (!keypad.screen()->availableGeometry().contains(keypad.frameGeometry()))
        faults << QStringLiteral("not whole on the screen");
    if (keypad.frameGeometry() != keypad.geometry()) faults << QStringLiteral("framed");
    return faults;
}

// Runs the action on the form of type T once it is shown: inside the modal loop that shows it,
// as an operator's touch comes.
template <class T>
void whenShown(const std::function<void(T&)>& action) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* form = dynamic_cast<T*>(window);
            if (!form || !form->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            action(*form);
            return;
        }
    });
    poll->start(20);
}

}  // namespace

// Waits until the window manager has made the screen active and put it on top, and the
// terminal has taken the focus there too (it has then seen every event of the change, as it
// has before an operator's next touch).
#define QVERIFY_IN_FRONT(screen)                                                                    \
    do {                                                                                            \
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), (screen).windowHandle(), 10000); \
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), (screen).winId(), 10000);                         \
        QTRY_COMPARE_WITH_TIMEOUT(topWindow(), (screen).winId(), 10000);                            \
    } while (false)

class TestNavigationX11 : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!rootProperty("_NET_SUPPORTING_WM_CHECK").isEmpty(), "no window manager on the display");
        app::registerScreens();
    }
    // Each road starts as the terminal does: the board in front, then the running order 003
    // opened on the run screen.
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        QVERIFY(testenv::openFixtureDatabase({testenv::readSource("tests/fixtures/plant.sql"), kOrders}));
        navigation::show(navigation::Screen::Board);
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        QVERIFY_IN_FRONT(board);

        clickRow(board, QStringLiteral("20240305003"));
        board.btnDayReport->click();
        auto& runScreen = Forms::get<frm_S_dayReport>();
        QCOMPARE(runScreen.lblOp_seq_sub->text(), QStringLiteral("20240305050001"));
        QVERIFY_IN_FRONT(runScreen);
    }
    void cleanup() { sandbox.reset(); }

    void boardAndRunScreen() {
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        auto& runScreen = Forms::get<frm_S_dayReport>();

        // A good count typed, then back to the board.
        steps::typeNextNumber(QStringLiteral("7"));
        runScreen.lblOk_Cnt_Click();
        runScreen.btnJakupJisi->click();
        QVERIFY_IN_FRONT(board);

        // The run screen is open behind the board: opening its run brings it back to the front
        // as it was.
        board.btnDayReport->click();
        QVERIFY_IN_FRONT(runScreen);
        QCOMPARE(runScreen.lblOk_Cnt->text(), QStringLiteral("7"));

        runScreen.btnProcess_test->click();
        QVERIFY_IN_FRONT(Forms::get<frm_S_jajutest>());

        runScreen.btnJakupJisi->click();
        QVERIFY_IN_FRONT(board);

        clickRow(board, QStringLiteral("20240305002"));
        board.btnJakup->click();
        QVERIFY_IN_FRONT(Forms::get<frm_S_Jakup>());
        Forms::get<frm_S_Jakup>().Command14_Click();

        // Another run: the typed count is dropped on the operator's word.
        modal::script::onNext([](QWidget& form) { dynamic_cast<frm_MSG_004&>(form).Command14_Click(); });
        board.btnStart->click();
        QCOMPARE(runScreen.lblseq->text(), QStringLiteral("20240305002001"));
        QVERIFY_IN_FRONT(runScreen);

        // The cancel closes the run screen and goes back to the board.
        modal::script::onNext([](QWidget& form) { dynamic_cast<frm_MSG_004&>(form).Command14_Click(); });
        runScreen.btnCancel->click();
        QVERIFY_IN_FRONT(board);
    }

    // A screen the operator (or the window system) minimised comes back restored and in front
    // when the road leads to it again.
    void minimisedScreenComesBackToTheFront_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("board, from the run screen") << "board";
        QTest::newRow("run screen, from the board") << "run screen";
        QTest::newRow("production history, from the navigation") << "production history";
        QTest::newRow("self-inspection, from the run screen") << "self-inspection";
    }
    void minimisedScreenComesBackToTheFront() {
        QFETCH(QString, target);
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        auto& runScreen = Forms::get<frm_S_dayReport>();
        struct Road {
            std::function<QWidget&()> arrive;  // goes to the screen once, so that it is loaded
            std::function<QWidget&()> leave;   // goes on to another screen, which comes to the front
            std::function<void()> back;        // the way back to the screen
        };
        const std::map<QString, Road> roads{
            {"board",
             {[&]() -> QWidget& {
                  runScreen.btnJakupJisi->click();
                  return board;
              },
              [&]() -> QWidget& {
                  board.btnDayReport->click();
                  return runScreen;
              },
              [&] { runScreen.btnJakupJisi->click(); }}},
            {"run screen",
             {[&]() -> QWidget& { return runScreen; },
              [&]() -> QWidget& {
                  runScreen.btnJakupJisi->click();
                  return board;
              },
              [&] { board.btnDayReport->click(); }}},
            {"production history",
             {[&]() -> QWidget& {
                  navigation::open(navigation::Screen::ProductionHistory);
                  return Forms::get<frm_S_Report_Sangsan>();
              },
              [&]() -> QWidget& {
                  Forms::get<frm_S_Report_Sangsan>().navigationBar->btnDayReport->click();
                  return runScreen;
              },
              [] { navigation::open(navigation::Screen::ProductionHistory); }}},
            {"self-inspection",
             {[&]() -> QWidget& {
                  runScreen.btnProcess_test->click();
                  return Forms::get<frm_S_jajutest>();
              },
              [&]() -> QWidget& {
                  navigation::bringToFront(runScreen);  // the operator taps the run screen behind it
                  return runScreen;
              },
              [&] { runScreen.btnProcess_test->click(); }}},
        };
        const Road& road = roads.at(target);
        QWidget& screen = road.arrive();
        QVERIFY_IN_FRONT(screen);
        QWidget& other = road.leave();
        QVERIFY_IN_FRONT(other);

        screen.showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(minimisedByWindowManager(screen.winId()), 10000);
        QVERIFY(screen.isMinimized());

        road.back();
        QVERIFY_IN_FRONT(screen);
        // The window system tells the terminal of the change after it made it.
        QTRY_VERIFY_WITH_TIMEOUT(!screen.isMinimized(), 10000);
        QVERIFY(!minimisedByWindowManager(screen.winId()));
    }

    // The board's close box in the window manager's title bar asks as 종료 does: the exit
    // dialog, then, with a good count or an end time typed on the run screen, whether it may go.
    // 'No' keeps the board, the run screen and what was typed.
    void boardsCloseBoxAsksAsTheExitDoes_data() {
        QTest::addColumn<QString>("typed");        // "count", "end time"; empty: nothing
        QTest::addColumn<QStringList>("answers");  // the buttons pressed on the dialogs as they come
        QTest::addColumn<bool>("ended");
        QTest::newRow("exit not confirmed") << "" << QStringList{"Command1"} << false;
        QTest::newRow("exit confirmed") << "" << QStringList{"Command14"} << true;
        QTest::newRow("typed count kept") << "count" << QStringList{"Command14", "Command1"} << false;
        QTest::newRow("typed count dropped") << "count" << QStringList{"Command14", "Command14"} << true;
        QTest::newRow("typed end time kept") << "end time" << QStringList{"Command14", "Command1"} << false;
        QTest::newRow("typed end time dropped") << "end time" << QStringList{"Command14", "Command14"} << true;
    }
    void boardsCloseBoxAsksAsTheExitDoes() {
        QFETCH(QString, typed);
        QFETCH(QStringList, answers);
        QFETCH(bool, ended);
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        auto& runScreen = Forms::get<frm_S_dayReport>();
        if (typed == QLatin1String("count")) {
            steps::typeNextNumber(QStringLiteral("7"));
            runScreen.lblOk_Cnt_Click();
        } else if (typed == QLatin1String("end time")) {
            steps::typeTime(runScreen, steps::TimeLabel::End, QStringLiteral("1730"));
        }
        runScreen.btnJakupJisi->click();
        QVERIFY_IN_FRONT(board);
        for (const QString& answer : answers)
            modal::script::onNext([answer](QWidget& form) { clicks::press(form, answer); });
        const qsizetype shownBefore = modal::script::shownForms().size();
        const QStringList asked = QStringList{QStringLiteral("frm_MSG_002"), QStringLiteral("frm_MSG_004")}.mid(
            0, answers.size());

        program::script::begin();
        closeThroughWindowManager(board.winId());
        QTRY_COMPARE_WITH_TIMEOUT(modal::script::shownForms().mid(shownBefore), asked, 10000);
        const QList<int> ends = program::script::ends();
        program::script::end();

        QCOMPARE(ends.size(), ended ? 1 : 0);
        QVERIFY(board.isVisible());
        QVERIFY(!minimisedByWindowManager(board.winId()));
        QVERIFY(Forms::isLoaded<frm_S_dayReport>());
        QCOMPARE(runScreen.lblOk_Cnt->text(), typed == QLatin1String("count") ? QStringLiteral("7") : QStringLiteral("0"));
        QCOMPARE(runScreen.lblEdTime->text(), typed == QLatin1String("end time") ? QStringLiteral("17:30") : QString());
    }

    // Every keypad opens in front of the window that opened it, the always-on-top ticket dialog
    // included, whole on the screen and without a frame.
    void keypadOpensAboveItsOpener_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("copies, from the ticket dialog") << "ticket dialog";
        QTest::newRow("good count, from the run screen") << "run screen";
        QTest::newRow("reading, from the inspection screen") << "inspection screen";
    }
    void keypadOpensAboveItsOpener() {
        QFETCH(QString, opener);
        auto& runScreen = Forms::get<frm_S_dayReport>();
        // A ticket needs a good count first.
        steps::typeNextNumber(QStringLiteral("7"));
        runScreen.lblOk_Cnt_Click();
        // The operator's own modal windows from here on.
        modal::script::end();
        QStringList faults;
        bool opened = false;
        const auto check = [&](QWidget& keypad) {
            opened = true;
            faults << keypadFaults(keypad);
        };
        if (opener == QLatin1String("ticket dialog")) {
            whenShown<frm_MSG_GongJung_JunPyo>([&](frm_MSG_GongJung_JunPyo& dialog) {
                if (!comesToTheFront(dialog)) faults << QStringLiteral("ticket dialog not in front");
                whenShown<frmKey2>([&](frmKey2& keypad) {
                    check(keypad);
                    keypad.findChild<QPushButton*>(QStringLiteral("cmd2"))->click();
                    keypad.Command13_Click();
                });
                dialog.lblCnt_Click();
                if (dialog.lblCnt->text() != QLatin1String("2")) faults << QStringLiteral("copies not taken");
                dialog.Command1_Click();
            });
            runScreen.btnGongJung->click();
        } else if (opener == QLatin1String("run screen")) {
            whenShown<frmKey2>([&](frmKey2& keypad) {
                check(keypad);
                keypad.Command14_Click();
            });
            runScreen.lblOk_Cnt_Click();
        } else {
            runScreen.btnProcess_test->click();
            auto& inspection = Forms::get<frm_S_jajutest>();
            QVERIFY_IN_FRONT(inspection);
            whenShown<frmKey2_jaju>([&](frmKey2_jaju& keypad) {
                check(keypad);
                keypad.Command14_Click();
            });
            inspection.ss_Click(inspection.clsSS->GetColFromID(QStringLiteral("x1")), 1);
        }
        QVERIFY(opened);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    }

    void historyScreens() {
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        auto& runScreen = Forms::get<frm_S_dayReport>();

        navigation::open(navigation::Screen::ProductionHistory);
        auto& production = Forms::get<frm_S_Report_Sangsan>();
        QVERIFY_IN_FRONT(production);

        production.navigationBar->btnBadList->click();
        auto& defects = Forms::get<frm_S_Report_badqty>();
        QVERIFY_IN_FRONT(defects);

        defects.navigationBar->btnJakupList->click();
        QVERIFY_IN_FRONT(production);

        production.navigationBar->btnDayReport->click();
        QVERIFY_IN_FRONT(runScreen);

        runScreen.btnJakupJisi->click();
        QVERIFY_IN_FRONT(board);

        navigation::open(navigation::Screen::DefectHistory);
        QVERIFY_IN_FRONT(defects);
        defects.navigationBar->btnJakupJisi->click();
        QVERIFY_IN_FRONT(board);
    }
};

QTEST_MAIN(TestNavigationX11)
#include "tst_navigation_x11.moc"
