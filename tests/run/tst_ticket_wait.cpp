// While the ticket of an end of run prints, the run screen stays alive: its clock goes on, a
// notice says that it prints, and taps on its ticket and end buttons are held off. The end books
// only once the print has answered, and nothing when the print failed. A stand-in helper takes
// the print and answers after two seconds.
#include "run/end_of_run_steps.h"

#include "platform/busy_notice.h"
#include "support/office_stand_in.h"

#include <QApplication>
#include <QPushButton>

using namespace endsteps;

namespace {

const QString kCoilRun = QStringLiteral("20240304092001");  // 003: its end prints a ticket
const QString kTicketNotice = QStringLiteral("공정이동표를 출력합니다.");

bool noticeShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == busy::kObjectName && window->isVisible()) return true;
    return false;
}

// A tap on the button as the touch screen delivers it: through the window system, which holds
// it off while a modal window is open.
void tap(QPushButton& button) {
    QWidget* window = button.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button.mapTo(window, button.rect().center()));
}

// What the screen and the database show while the ticket prints.
struct WhilePrinting {
    bool notice = false;
    QString clock;
    QString workOrder;
};

}  // namespace

class TestTicketWait : public QObject {
    Q_OBJECT
private slots:
    void endWaitsForTheTicket_data();
    void endWaitsForTheTicket();
};

void TestTicketWait::endWaitsForTheTicket_data() {
    QTest::addColumn<QString>("answer");  // how the stand-in helper answers
    QTest::addColumn<QString>("booked");  // the work order afterwards: quantity, defects, status
    QTest::addColumn<QString>("lastMessage");
    QTest::newRow("printed") << "ok" << "40|0|3" << "저장이 완료되었습니다.";
    QTest::newRow("print failed") << "error" << "" << "공정이동표 출력 실패\npaper jam";
    QTest::newRow("printing helper died") << "die" << "" << "공정이동표 출력 실패\nhelper broke down";
}

void TestTicketWait::endWaitsForTheTicket() {
    QFETCH(QString, answer);
    QFETCH(QString, booked);
    QFETCH(QString, lastMessage);
    testenv::Sandbox sandbox;
    const standin::Office helper(2, answer);
    openRuns();
    auto& f = openRun(kCoilRun, QStringLiteral("M2"), QStringLiteral("003"));
    typeGood(f, QStringLiteral("40"));
    setInputs(f, {QStringLiteral("ER-CL|C-01|30")});
    f.Timer1_Timer();
    f.show();
    const QString before = workOrder(kCoilRun);

    WhilePrinting seen;
    QTimer::singleShot(300, &f, [&f] {
        Clock::pin(kNow.addSecs(3600));
        tap(*f.btnGongJung);
        tap(*f.btnEnd);
    });
    QTimer::singleShot(1700, &f, [&] { seen = {noticeShown(), f.lblTime->text(), workOrder(kCoilRun)}; });
    Operator op;
    f.btnEnd_Click();

    QVERIFY(seen.notice);
    QCOMPARE(seen.clock, QStringLiteral("18:45:00"));
    QCOMPARE(seen.workOrder, before);
    // One ticket dialog, one notice before it and one outcome: the taps did nothing.
    QCOMPARE(op.ticketDialogs(), 1);
    QCOMPARE(op.messages(), (QStringList{kTicketNotice, lastMessage}));
    QCOMPARE(workOrder(kCoilRun), booked.isEmpty() ? before : booked);
    QVERIFY(!noticeShown());
}

QTEST_MAIN(TestTicketWait)
#include "tst_ticket_wait.moc"
