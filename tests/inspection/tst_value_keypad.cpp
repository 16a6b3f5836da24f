// The inspection value keypad driven through its own keys.
#include "dialogs/frm_MSG_001.h"
#include "inspection/frmKey2_jaju.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "support/testenv.h"
#include "dialogs/clicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Reads the entry line edit named Text2. findChild gives null when no such child exists, and this
// line does not check for that.
QString entryShown(QWidget& form) { return form.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(); }

// A reading as long as the readings' column holds, and the keys that type it.
const QString kLongest = QString(50, QLatin1Char('9'));
// Key names are separated by blanks, as in the other key strings passed to clicks::press. Fifty
// presses of cmd9 fill the entry to exactly kLongest.
const QString kLongestKeys = QStringLiteral("cmd9 ").repeated(50);
}  // namespace

class TestValueKeypad : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void closedOrEscapeAnswersEmpty_data();
    void closedOrEscapeAnswersEmpty();
    void secondShowingStartsEmpty();
};

// Each row presses keys on the shown keypad. It then checks the entry, whether the form closed,
// the value ask returned, and any refusal message.
void TestValueKeypad::keys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entry");  // the entry shown after the keys
    QTest::addColumn<QString>("value");  // lsValue after the keys ("previous" = untouched)
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("refusal");  // the message a refused key showed, empty for none

    QTest::newRow("decimal") << "cmd1 Command3 cmd5 Command13" << "1.5" << "1.5" << true << "";
    QTest::newRow("every digit key") << "cmd1 cmd2 cmd3 cmd4 cmd5 cmd6 cmd7 cmd8 cmd9 cmd0 Command13" << "1234567890"
                                     << "1234567890" << true << "";
    // A point on an empty entry is ignored, but a second point after digits is kept. The keypad
    // can therefore return text such as "1..2", which judgement::number refuses.
    QTest::newRow("point on empty ignored") << "Command3 cmd5 Command13" << "5" << "5" << true << "";
    QTest::newRow("second point kept") << "cmd1 Command3 Command3 cmd2 Command13" << "1..2" << "1..2" << true << "";
    QTest::newRow("leading zeros kept") << "cmd0 cmd0 cmd1 cmd2 Command13" << "0012" << "0012" << true << "";
    // A verdict key replaces the whole entry, and a following digit replaces the verdict: cmdOK
    // then cmd3 leaves "3". A point after a verdict is dropped, leaving the entry empty.
    QTest::newRow("digit replaces OK") << "cmdOK cmd3" << "3" << "previous" << false << "";
    QTest::newRow("point after NG ignored") << "cmd_NG Command3" << "" << "previous" << false << "";
    QTest::newRow("verdict replaces digits") << "cmd1 cmd2 cmd_NG" << "NG" << "previous" << false << "";
    QTest::newRow("OK entered") << "cmdOK Command13" << "OK" << "OK" << true << "";
    QTest::newRow("NG entered") << "cmd4 cmdOK cmd_NG Command13" << "NG" << "NG" << true << "";
    // Back space removes a verdict in one press. Enter on the resulting empty entry does not close
    // the form.
    QTest::newRow("back space drops a verdict whole") << "cmd_NG cmdBackSpace Command13" << "" << "previous" << false
                                                      << "";
    QTest::newRow("back space drops a digit") << "cmd1 cmd2 cmdBackSpace Command13" << "1" << "1" << true << "";
    QTest::newRow("back space on empty") << "cmdBackSpace cmd7 Command13" << "7" << "7" << true << "";
    // Enter on an empty entry keeps the form open, and lsValue stays "previous".
    QTest::newRow("enter on empty stays open") << "Command13" << "" << "previous" << false << "";
    // Command14 closes the form and discards the typed text, so ask returns empty even though "12"
    // is shown.
    QTest::newRow("close after typing") << "cmd1 cmd2 Command14" << "12" << "" << true << "";
    const QString most = QStringLiteral("입력할 수 있는 글자 수는 최대 50자입니다.");
    QTest::newRow("reading as long as its column") << kLongestKeys + "Command13" << kLongest << kLongest << true << "";
    // At 50 characters a further digit is refused with the message, yet Enter still accepts the
    // full entry. A point is refused too, and the form stays open.
    QTest::newRow("digit past the column refused") << kLongestKeys + "cmd1 Command13" << kLongest << kLongest << true
                                                   << most;
    QTest::newRow("point past the column refused") << kLongestKeys + "Command3" << kLongest << "previous" << false
                                                   << most;
    // A verdict key over a full entry is not refused, because it replaces the entry instead of
    // lengthening it.
    QTest::newRow("verdict over a full entry") << kLongestKeys + "cmdOK cmd1" << "1" << "previous" << false << "";
}

void TestValueKeypad::keys() {
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(bool, closed);
    QFETCH(QString, refusal);

    testenv::Sandbox sandbox;
    // lsValue is preset so that rows whose form stays open can show it was left untouched.
    frmKey2_jaju::lsValue = QStringLiteral("previous");
    // The handler is given the next form shown modally, which here is the keypad opened by ask, so
    // its checks see that form while it is shown.
    modal::script::onNext([&](QWidget& form) {
        clicks::press(form, keys);
        QCOMPARE(entryShown(form), entry);
        QCOMPARE(form.isVisible(), !closed);
    });
    QCOMPARE(frmKey2_jaju::ask(), value);
    // shownForms lists the modal forms in the order they were shown, so a refusal adds the message
    // form after the keypad.
    QStringList shown{QStringLiteral("frmKey2_jaju")};
    if (!refusal.isEmpty()) {
        shown << QStringLiteral("frm_MSG_001");
        QCOMPARE(Forms::get<frm_MSG_001>().Lb_msg->text(), refusal);
    }
    QCOMPARE(modal::script::shownForms(), shown);
    // The keypad is expected to stay loaded while open and to be unloaded once closed.
    QCOMPARE(Forms::isLoaded<frmKey2_jaju>(), !closed);
}

void TestValueKeypad::closedOrEscapeAnswersEmpty_data() {
    QTest::addColumn<bool>("escape");  // else closed by the window system (Alt+F4)
    QTest::newRow("closed by the window") << false;
    QTest::newRow("Escape") << true;
}

// Both Escape and a close by the window end the keypad with an empty answer, even after a digit
// was typed, and both unload the form.
void TestValueKeypad::closedOrEscapeAnswersEmpty() {
    QFETCH(bool, escape);
    testenv::Sandbox sandbox;
    frmKey2_jaju::lsValue = QStringLiteral("previous");
    modal::script::onNext([escape](QWidget& form) {
        clicks::press(form, QStringLiteral("cmd9"));
        if (escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            QVERIFY(form.close());
    });
    QCOMPARE(frmKey2_jaju::ask(), QString());
    QVERIFY(!Forms::isLoaded<frmKey2_jaju>());
}

// After a first ask returns "42", the second showing starts with an empty entry while lsValue
// still holds "42". Closing it with Command14 then returns empty.
void TestValueKeypad::secondShowingStartsEmpty() {
    testenv::Sandbox sandbox;
    modal::script::onNext([](QWidget& form) { clicks::press(form, QStringLiteral("cmd4 cmd2 Command13")); });
    QCOMPARE(frmKey2_jaju::ask(), QStringLiteral("42"));
    modal::script::onNext([](QWidget& form) {
        QCOMPARE(entryShown(form), QString());
        QCOMPARE(frmKey2_jaju::lsValue, QStringLiteral("42"));
        clicks::press(form, QStringLiteral("Command14"));
    });
    QCOMPARE(frmKey2_jaju::ask(), QString());
}

QTEST_MAIN(TestValueKeypad)
#include "tst_value_keypad.moc"
