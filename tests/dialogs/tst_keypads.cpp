// The two keypad windows driven through their own keys.
#include "dialogs/frmKey2.h"
#include "dialogs/frmKey2_EngNum_login.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "support/testenv.h"
#include "clicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {
QString entryShown(QWidget& form) { return form.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(); }
}  // namespace

class TestKeypads : public QObject {
    Q_OBJECT
private slots:
    void numeric_data();
    void numeric();
    void numericRefusesOverflow();
    void numericSecondShowingStartsEmpty();
    void closedByTheWindowAnswersNothing_data();
    void closedByTheWindowAnswersNothing();
    void password_data();
    void password();
    void passwordShowsStars();
    void wholeWithin_data();
    void wholeWithin();
    void keypadLiesWholeOnTheScreen_data();
    void keypadLiesWholeOnTheScreen();
};

void TestKeypads::numeric_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("value");  // lsValue once the keys are pressed
    QTest::addColumn<bool>("closed");

    QTest::newRow("leading zeros kept") << "cmd0 cmd0 cmd7 Command13" << "007" << true;
    QTest::newRow("every digit key") << "cmd1 cmd2 cmd3 cmd4 cmd5 cmd6 cmd7 cmd8 cmd9 cmd0 Command13" << "1234567890"
                                     << true;
    QTest::newRow("clear") << "cmd1 cmd2 cmd3 cmdCrea cmd4 Command13" << "4" << true;
    QTest::newRow("back") << "cmd5 cmd6 cmdBackSpace Command13" << "5" << true;
    QTest::newRow("blank keys do nothing") << "cmd1 Command19 Command20 Command13" << "1" << true;
    QTest::newRow("close after typing") << "cmd1 cmd2 Command14" << "" << true;
    QTest::newRow("enter on empty stays open") << "Command13" << "previous" << false;
    QTest::newRow("enter after back to empty") << "cmd1 cmdBackSpace Command13" << "previous" << false;
}

void TestKeypads::numeric() {
    QFETCH(QString, keys);
    QFETCH(QString, value);
    QFETCH(bool, closed);

    testenv::Sandbox sandbox;
    frmKey2::lsValue = QStringLiteral("previous");
    modal::script::onNext([&](QWidget& form) {
        clicks::press(form, keys);
        QCOMPARE(form.isVisible(), !closed);
        QCOMPARE(frmKey2::lsValue, value);
    });
    frmKey2::ask();
    QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frmKey2")});
    QCOMPARE(Forms::isLoaded<frmKey2>(), !closed);
}

void TestKeypads::numericRefusesOverflow() {
    testenv::Sandbox sandbox;
    modal::script::onNext([](QWidget& form) {
        clicks::press(form, QStringLiteral("cmd3 cmd0 cmd0 cmd0 cmd0 cmd0 cmd0 cmd0 cmd0 cmd0"));
        QCOMPARE(entryShown(form), QStringLiteral("300000000"));
        // Refused in the message dialog, the keypad kept open with its entry.
        QCOMPARE(modal::script::shownForms(), (QStringList{QStringLiteral("frmKey2"), QStringLiteral("frm_MSG_001")}));
        QCOMPARE(Forms::get<frm_MSG_001>().Lb_msg->text(),
                 QStringLiteral("입력할 수 있는 가장 큰 수는 2147483647 입니다."));
        QCOMPARE(msgbox::script::shown().size(), 0);
        clicks::press(form, QStringLiteral("Command13"));
    });
    QCOMPARE(frmKey2::ask(), QStringLiteral("300000000"));
}

void TestKeypads::numericSecondShowingStartsEmpty() {
    testenv::Sandbox sandbox;
    modal::script::onNext([](QWidget& form) { clicks::press(form, QStringLiteral("cmd4 cmd2 Command13")); });
    QCOMPARE(frmKey2::ask(), QStringLiteral("42"));
    modal::script::onNext([](QWidget& form) {
        QCOMPARE(entryShown(form), QString());
        QCOMPARE(frmKey2::lsValue, QStringLiteral("42"));
        clicks::press(form, QStringLiteral("Command14"));
    });
    QCOMPARE(frmKey2::ask(), QString());
}

void TestKeypads::closedByTheWindowAnswersNothing_data() {
    QTest::addColumn<QString>("keypad");
    QTest::addColumn<bool>("escape");  // else closed by the window system
    QTest::newRow("numeric") << "numeric" << false;
    QTest::newRow("password") << "password" << false;
    QTest::newRow("numeric, Escape") << "numeric" << true;
    QTest::newRow("password, Escape") << "password" << true;
}

// Closed by Alt+F4 or Escape, a keypad answers as its own 닫기 does: never with what an earlier
// showing left (a headcount took the good count typed before it).
void TestKeypads::closedByTheWindowAnswersNothing() {
    QFETCH(QString, keypad);
    QFETCH(bool, escape);
    testenv::Sandbox sandbox;
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/dialogs/employees.sql"))}));
    const auto typeThenClose = [escape](const QString& keys) {
        modal::script::onNext([keys, escape](QWidget& form) {
            clicks::press(form, keys);
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                QVERIFY(form.close());
        });
    };
    if (keypad == QLatin1String("numeric")) {
        modal::script::onNext([](QWidget& form) { clicks::press(form, QStringLiteral("cmd4 cmd2 Command13")); });
        QCOMPARE(frmKey2::ask(), QStringLiteral("42"));
        typeThenClose(QStringLiteral("cmd7"));
        QCOMPARE(frmKey2::ask(), QString());
        QVERIFY(!Forms::isLoaded<frmKey2>());
    } else {
        modal::script::onNext([](QWidget& form) { clicks::press(form, QStringLiteral("cmd1 cmd2 cmd3 cmd4 Command13")); });
        QVERIFY(frmKey2_EngNum_login::verify(QStringLiteral("W001")));
        typeThenClose(QStringLiteral("cmd1 cmd2 cmd3 cmd4"));
        QVERIFY(!frmKey2_EngNum_login::verify(QStringLiteral("W001")));
        QVERIFY(!Forms::isLoaded<frmKey2_EngNum_login>());
    }
}

void TestKeypads::password_data() {
    QTest::addColumn<QString>("employeeNo");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("passes");

    QTest::newRow("right") << "W001" << "cmd1 cmd2 cmd3 cmd4 Command13" << true;
    QTest::newRow("wrong") << "W001" << "cmd1 cmd2 cmd3 cmd5 Command13" << false;
    QTest::newRow("right, then closed") << "W001" << "cmd1 cmd2 cmd3 cmd4 Command14" << false;
    QTest::newRow("back and clear") << "W001" << "cmd9 cmdCrea cmd1 cmd2 cmd3 cmd4 cmd4 cmdBackSpace Command13" << true;
    QTest::newRow("upper-case letters refused") << "W002" << "cmda cmdb cmdc Command13" << false;
    QTest::newRow("two Shifts give lower case") << "W002" << "cmdshift cmdshift cmda cmdb cmdc Command13" << true;
    QTest::newRow("minus and a single point") << "W006" << "cmda Command15 cmd1 Command3 Command3 cmd5 Command13"
                                              << true;
    QTest::newRow("empty entry, empty password") << "W003" << "Command13" << true;
    QTest::newRow("worker without a row") << "W999" << "cmd1 cmd2 cmd3 cmd4 Command13" << false;
    QTest::newRow("blank keys do nothing") << "W001" << "cmd1 Command1 Command20 cmd2 cmd3 cmd4 Command13" << true;
}

void TestKeypads::password() {
    QFETCH(QString, employeeNo);
    QFETCH(QString, keys);
    QFETCH(bool, passes);

    testenv::Sandbox sandbox;
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/dialogs/employees.sql"))}));
    frmKey2_EngNum_login::lbPassOK = true;  // verify() starts from a refusal
    modal::script::onNext([&](QWidget& form) { clicks::press(form, keys); });
    QCOMPARE(frmKey2_EngNum_login::verify(employeeNo), passes);
    QCOMPARE(frmKey2_EngNum_login::lbPassOK, passes);
    QCOMPARE(frmKey2_EngNum_login::lsEmployeeNo, employeeNo);
    QVERIFY(!Forms::isLoaded<frmKey2_EngNum_login>());
    QCOMPARE(msgbox::script::texts(), QStringList());
}

void TestKeypads::passwordShowsStars() {
    testenv::Sandbox sandbox;
    modal::script::onNext([](QWidget& form) {
        clicks::press(form, QStringLiteral("cmd1 cmdk Command15 Command3"));
        QCOMPARE(entryShown(form), QStringLiteral("****"));
        clicks::press(form, QStringLiteral("cmdBackSpace"));
        QCOMPARE(entryShown(form), QStringLiteral("***"));
        clicks::press(form, QStringLiteral("Command14"));
    });
    QVERIFY(!frmKey2_EngNum_login::verify(QStringLiteral("W001")));
}

void TestKeypads::wholeWithin_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("inside stays") << QRect(53, 100, 641, 400) << QPoint(53, 100);
    QTest::newRow("past the bottom moves up") << QRect(53, 200, 641, 600) << QPoint(53, 0);
    QTest::newRow("past the right and the top") << QRect(500, -20, 400, 300) << QPoint(400, 0);
    QTest::newRow("larger than the screen: its top left corner") << QRect(100, 100, 900, 700) << QPoint(0, 0);
}

void TestKeypads::wholeWithin() {
    QFETCH(QRect, window);
    QTEST(look::wholeWithin(window, QRect(0, 0, 800, 600)), "place");
}

// A keypad whose design place runs past the screen's end (the password keypad's reaches 900
// pixels down, on a screen of 800) is moved until it lies whole on the screen.
void TestKeypads::keypadLiesWholeOnTheScreen_data() {
    QTest::addColumn<QString>("keypad");
    QTest::newRow("numeric") << "numeric";
    QTest::newRow("password") << "password";
}

void TestKeypads::keypadLiesWholeOnTheScreen() {
    QFETCH(QString, keypad);
    testenv::Sandbox sandbox;
    bool whole = false;
    modal::script::onNext([&whole](QWidget& form) {
        whole = form.screen()->availableGeometry().contains(form.frameGeometry());
        clicks::press(form, QStringLiteral("Command14"));
    });
    if (keypad == QLatin1String("numeric"))
        frmKey2::ask();
    else
        frmKey2_EngNum_login::verify(QStringLiteral("W001"));
    QVERIFY(whole);
}

QTEST_MAIN(TestKeypads)
#include "tst_keypads.moc"
