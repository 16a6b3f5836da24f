// The ticket dialog: its look and place, the copy count on the keypad, and the answers it
// leaves for the ticket.
#include "dialogs/click_label.h"
#include "dialogs/clicks.h"
#include "dialogs/frm_MSG_001.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "run/frm_MSG_GongJung_JunPyo.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QLabel>
#include <QTest>

class TestTicketDialog : public QObject {
    Q_OBJECT
private slots:
    void opens();
    void answers_data();
    void answers();
};

void TestTicketDialog::opens() {
    testenv::Sandbox sandbox;
    auto& run = Forms::get<frm_S_dayReport>();
    auto& d = Forms::load<frm_MSG_GongJung_JunPyo>(run);
    QCOMPARE(d.pos(), QPoint(run.width() / 2, run.height() / 2));
    QVERIFY(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(d.size(), QSize(5955 / 15, 3570 / 15));
    QCOMPARE(d.Lb_msg->text(), QStringLiteral("공정이동표를 출력하시겠습니까?"));
    QCOMPARE(d.Label30->text(), QStringLiteral("출력 수량"));
    QCOMPARE(d.lblCnt->text(), QStringLiteral("1"));
}

void TestTicketDialog::answers_data() {
    QTest::addColumn<QStringList>("keypads");  // keys pressed on each keypad the count opens
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("count");  // the count's caption when the button is pressed
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("messages");

    const QString check = QStringLiteral("출력수량을 확인하세요.");
    // Before each showing an earlier one left 5 copies and the other answer than the one
    // expected.
    QTest::newRow("print without touching the count")
        << QStringList() << "Command14" << "GO" << "1" << 1 << QStringList();
    QTest::newRow("three copies") << QStringList{"cmd3 Command13"} << "Command14" << "GO" << "3" << 3 << QStringList();
    QTest::newRow("keypad closed") << QStringList{"cmd3 Command14"} << "Command14" << "GO" << "1" << 1
                                   << QStringList{check};
    // Only "0" is refused, as a closed keypad is: the count keeps its caption.
    QTest::newRow("zero") << QStringList{"cmd0 Command13"} << "Command14" << "GO" << "1" << 1 << QStringList{check};
    QTest::newRow("three, then zero") << QStringList{"cmd3 Command13", "cmd0 Command13"} << "Command14" << "GO" << "3"
                                      << 3 << QStringList{check};
    // Zeros typed twice are a count of 0: the answer is "GO" and nothing prints.
    QTest::newRow("closed, then zeros") << QStringList{"cmd2 Command14", "cmd0 cmd0 Command13"} << "Command14" << "GO"
                                        << "00" << 0 << QStringList{check};
    // Cancel leaves the copies of the earlier showing.
    QTest::newRow("cancel after a count") << QStringList{"cmd4 Command13"} << "Command1" << "Cancel" << "4" << 5
                                          << QStringList();
    // Closed by the window system (its close box, Alt+F4) it answers as 취소 does.
    QTest::newRow("closed by the window after a count")
        << QStringList{"cmd4 Command13"} << "close" << "Cancel" << "4" << 5 << QStringList();
}

void TestTicketDialog::answers() {
    QFETCH(QStringList, keypads);
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(QString, count);
    QFETCH(int, copies);
    QFETCH(QStringList, messages);
    testenv::Sandbox sandbox;
    QVERIFY(testenv::openFixtureDatabase());  // the message dialog places itself by the board
    frm_MSG_GongJung_JunPyo::lsAnswer = answer == QLatin1String("GO") ? QStringLiteral("Cancel") : QStringLiteral("GO");
    frm_MSG_GongJung_JunPyo::llCopies = 5;

    QStringList shown;
    QString countPressed;
    modal::script::onNext([&](QWidget& form) {
        auto& dialog = static_cast<frm_MSG_GongJung_JunPyo&>(form);
        for (const QString& keys : keypads) {
            modal::script::onNext([keys](QWidget& keypad) { clicks::press(keypad, keys); });
            dialog.lblCnt_Click();
            if (Forms::isLoaded<frm_MSG_001>()) {
                shown << Forms::get<frm_MSG_001>().Lb_msg->text();
                Forms::unload<frm_MSG_001>();
            }
        }
        countPressed = dialog.lblCnt->text();
        if (button == QLatin1String("close"))
            QVERIFY(form.close());
        else
            clicks::press(form, button);
    });
    const std::optional<qint32> printed =
        frm_MSG_GongJung_JunPyo::ask(Forms::get<frm_S_dayReport>());

    QCOMPARE(printed.has_value(), answer == QLatin1String("GO"));

    QCOMPARE(frm_MSG_GongJung_JunPyo::lsAnswer, answer);
    QCOMPARE(countPressed, count);
    QCOMPARE(frm_MSG_GongJung_JunPyo::llCopies, copies);
    QCOMPARE(shown, messages);
    QVERIFY(!Forms::isLoaded<frm_MSG_GongJung_JunPyo>());
}

QTEST_MAIN(TestTicketDialog)
#include "tst_ticket_dialog.moc"
