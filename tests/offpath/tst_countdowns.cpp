// The automatic-end and automatic-start countdowns: ticks, answers, placement.
#include "app/screens.h"
#include "board/frm_S_jakupjisi_list.h"
#include "dialogs/clicks.h"
#include "offpath/frm_MSG_End.h"
#include "offpath/frm_MSG_Start.h"
#include "platform/forms.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {
// Rows name the dialog by its form name; any other name means the start countdown.
const QString kEnd = QStringLiteral("frm_MSG_End");

CountdownDialog& dialogOf(const QString& name) {
    if (name == kEnd) return Forms::get<frm_MSG_End>();
    return Forms::get<frm_MSG_Start>();
}

bool isLoaded(const QString& name) {
    return name == kEnd ? Forms::isLoaded<frm_MSG_End>() : Forms::isLoaded<frm_MSG_Start>();
}

// The end dialog answers through the static frm_S_dayReport::lbAutoEnd, the start dialog through
// lbAutoStart on the job list form reached by Forms::get.
bool& answerOf(const QString& name) {
    if (name == kEnd) return frm_S_dayReport::lbAutoEnd;
    return Forms::get<frm_S_jakupjisi_list>().lbAutoStart;
}

// Shared rows for the tests whose only column is the dialog.
void bothDialogs() {
    QTest::newRow("end") << kEnd;
    QTest::newRow("start") << QStringLiteral("frm_MSG_Start");
}
}  // namespace

class TestCountdowns : public QObject {
    Q_OBJECT
private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    void ticks_data();
    void ticks();
    void cancel_data();
    void cancel();
    void closedOtherwiseAnswersNothing_data();
    void closedOtherwiseAnswersNothing();
    void placementAndMessage_data();
    void placementAndMessage();
    void runsOutOnItsOwn_data();
    void runsOutOnItsOwn();
};

// The count starts at 5 and each tick takes one off: four ticks show 1, and the fifth reaches 0,
// answers true, unloads the dialog and stops Timer2.
void TestCountdowns::ticks_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("seconds");  // Lb_Sec after the ticks
    QTest::addColumn<bool>("answered");    // true: closed with the answer true

    for (const QString& d : {kEnd, QStringLiteral("frm_MSG_Start")}) {
        const QByteArray n = d.toLatin1() + ": ";
        QTest::newRow(n + "at load") << d << 0 << "5" << false;
        QTest::newRow(n + "one tick") << d << 1 << "4" << false;
        QTest::newRow(n + "four ticks") << d << 4 << "1" << false;
        QTest::newRow(n + "fifth tick answers") << d << 5 << "0" << true;
    }
}

void TestCountdowns::ticks() {
    QFETCH(QString, dialog);
    QFETCH(int, ticks);
    QFETCH(QString, seconds);
    QFETCH(bool, answered);

    testenv::Sandbox sandbox;
    // Starting from false means a true answer can only have come from the dialog.
    answerOf(dialog) = false;
    CountdownDialog& d = dialogOf(dialog);
    // The real timer ticks once a second; the test calls Timer2_Timer directly instead of waiting
    // for it.
    QCOMPARE(d.Timer2->interval(), 1000);
    QVERIFY(d.Timer2->isActive());
    for (int i = 0; i < ticks; ++i) d.Timer2_Timer();
    QCOMPARE(d.Lb_Sec->text(), seconds);
    QCOMPARE(answerOf(dialog), answered);
    // The dialog stays loaded and its timer runs exactly until it answers.
    QCOMPARE(isLoaded(dialog), !answered);
    QCOMPARE(d.Timer2->isActive(), !answered);
}

void TestCountdowns::cancel_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("ticks");  // before 취소
    QTest::newRow("end, at once") << kEnd << 0;
    // Four ticks leave one second, the last moment 취소 can come before the fifth tick answers.
    QTest::newRow("end, at the last second") << kEnd << 4;
    QTest::newRow("start, at once") << QStringLiteral("frm_MSG_Start") << 0;
    QTest::newRow("start, at the last second") << QStringLiteral("frm_MSG_Start") << 4;
}

void TestCountdowns::cancel() {
    QFETCH(QString, dialog);
    QFETCH(int, ticks);

    testenv::Sandbox sandbox;
    // Presetting true shows that 취소 actively writes false rather than leaving the answer alone.
    answerOf(dialog) = true;
    CountdownDialog& d = dialogOf(dialog);
    for (int i = 0; i < ticks; ++i) d.Timer2_Timer();
    QCOMPARE(answerOf(dialog), true);  // unchanged until the dialog ends
    // Command14 is the 취소 button.
    clicks::press(d, QStringLiteral("Command14"));
    QCOMPARE(answerOf(dialog), false);
    QVERIFY(!isLoaded(dialog));
    QVERIFY(!d.Timer2->isActive());
}

void TestCountdowns::closedOtherwiseAnswersNothing_data() {
    QTest::addColumn<QString>("dialog");
    bothDialogs();
}

// Closing the window another way, one tick before the end, stops the timer and leaves the preset
// false in place.
void TestCountdowns::closedOtherwiseAnswersNothing() {
    QFETCH(QString, dialog);

    testenv::Sandbox sandbox;
    answerOf(dialog) = false;
    CountdownDialog& d = dialogOf(dialog);
    d.show();
    for (int i = 0; i < 4; ++i) d.Timer2_Timer();
    QVERIFY(d.close());
    QVERIFY(!isLoaded(dialog));
    QVERIFY(!d.Timer2->isActive());
    QCOMPARE(answerOf(dialog), false);
}

void TestCountdowns::placementAndMessage_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("message");
    // The gap before 초 stays in Lb_msg; the count is shown in Lb_Sec, so a tick never rewrites the
    // message.
    QTest::newRow("end") << kEnd
                         << "선택한 작업이   초 후에 자동 종료됩니다.\n작업 종료를 원치 않으시면\n[취소]를 눌러주세요.";
    QTest::newRow("start") << "frm_MSG_Start"
                           << "선택한 작업이   초 후에 자동 시작됩니다.\n작업 시작을 원치 않으시면\n[취소]를 눌러주세요.";
}

void TestCountdowns::placementAndMessage() {
    QFETCH(QString, dialog);
    QFETCH(QString, message);

    testenv::Sandbox sandbox;
    // Fixing the list screen at 1000 by 600 makes the expected dialog position of (250, 150)
    // exact.
    Forms::get<frm_S_jakupjisi_list>().setFixedSize(1000, 600);
    CountdownDialog& d = dialogOf(dialog);
    QCOMPARE(d.pos(), QPoint(250, 150));
    // The dialog is kept above other windows.
    QVERIFY(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(d.Lb_msg->text(), message);
    d.Timer2_Timer();
    QCOMPARE(d.Lb_msg->text(), message);
}

void TestCountdowns::runsOutOnItsOwn_data() {
    QTest::addColumn<QString>("dialog");
    bothDialogs();
}

// With the clock's ticks shortened, the dialog answers on its own once five ticks have passed.
void TestCountdowns::runsOutOnItsOwn() {
    QFETCH(QString, dialog);

    testenv::Sandbox sandbox;
    answerOf(dialog) = false;
    CountdownDialog& d = dialogOf(dialog);
    // At 10 ms the five ticks take about 50 ms, well inside the default QTRY_VERIFY timeout.
    d.Timer2->setInterval(10);
    d.show();
    QTRY_VERIFY(!isLoaded(dialog));
    // Running out on its own answers true, just as the fifth manual tick does.
    QCOMPARE(answerOf(dialog), true);
}

QTEST_MAIN(TestCountdowns)
#include "tst_countdowns.moc"
