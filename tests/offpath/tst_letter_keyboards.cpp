// The two letter keyboards driven through their own keys.
#include "dialogs/clicks.h"
#include "offpath/frmKey2_English.h"
#include "offpath/frmKey2_EnglishandNum.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "support/testenv.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Rows name the keyboard by its form name; anything other than kEnglish means the
// letters-and-digits keyboard.
const QString kEnglish = QStringLiteral("frmKey2_English");
const QString kEnglishAndNum = QStringLiteral("frmKey2_EnglishandNum");

// Each keyboard answers through its own static lsValue, which the tests read after the form has
// closed.
QString& answerOf(const QString& keyboard) {
    return keyboard == kEnglish ? frmKey2_English::lsValue : frmKey2_EnglishandNum::lsValue;
}

QWidget& formOf(const QString& keyboard) {
    if (keyboard == kEnglish) return Forms::get<frmKey2_English>();
    return Forms::get<frmKey2_EnglishandNum>();
}

bool isLoaded(const QString& keyboard) {
    return keyboard == kEnglish ? Forms::isLoaded<frmKey2_English>() : Forms::isLoaded<frmKey2_EnglishandNum>();
}

// Text2 is the entry line the keyboard shows while typing; in secret mode it shows stars.
QString entryShown(QWidget& form) { return form.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(); }

// Presses the named keys in order; "shift" runs the Shift handler, which no key reaches.
void type(QWidget& form, const QString& keys) {
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Both keyboard forms are reached as LetterKeyboard to call cmdshift_Click.
        if (name == QLatin1String("shift"))
            static_cast<LetterKeyboard&>(form).cmdshift_Click();
        else
            clicks::press(form, name);
    }
}
}  // namespace

class TestLetterKeyboards : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void presetAnswer_data();
    void presetAnswer();
    void closedByTheWindowAnswersEmpty_data();
    void closedByTheWindowAnswersEmpty();
    void digitRowOnlyOnTheDigitKeyboard();
    void secretEntryShowsStars();
};

void TestLetterKeyboards::keys_data() {
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<QString>("keys");  // key names; "shift" runs the Shift handler
    QTest::addColumn<QString>("value");  // lsValue once the keys are pressed
    QTest::addColumn<bool>("closed");

    for (const QString& k : {kEnglish, kEnglishAndNum}) {
        const QByteArray n = k.toLatin1() + ": ";
        // Letters come out as capitals by default: k, i, m give KIM, and Command13 answers and
        // closes.
        QTest::newRow(n + "letters in capitals") << k << "cmdk cmdi cmdm Command13" << "KIM" << true;
        // Command15 types a minus and Command3 a point.
        QTest::newRow(n + "minus and point") << k << "cmda Command15 cmdb Command3 cmdc Command13" << "A-B.C" << true;
        QTest::newRow(n + "second point ignored") << k << "cmda Command3 cmdb Command3 Command13" << "A.B" << true;
        // A. backed to A still refuses a point; only clearing, or backing to an empty entry,
        // allows one again.
        QTest::newRow(n + "point stays blocked after backing over it")
            << k << "cmda Command3 cmdBackSpace Command3 Command13" << "A" << true;
        QTest::newRow(n + "point again after clear") << k << "cmda Command3 cmdCrea Command3 Command13" << "." << true;
        QTest::newRow(n + "point again once backed to empty")
            << k << "Command3 cmdBackSpace Command3 cmda Command13" << ".A" << true;
        QTest::newRow(n + "back on empty") << k << "cmdBackSpace cmdb Command13" << "B" << true;
        // Pressing the cmdshift button itself changes nothing; only the handler changes case.
        QTest::newRow(n + "Shift key takes no presses") << k << "cmdshift cmdshift cmda Command13" << "A" << true;
        // The handler's first call keeps capitals, the second turns to small letters and the third
        // back, so the case toggles from the second call on.
        QTest::newRow(n + "one Shift: still capitals") << k << "shift cmda Command13" << "A" << true;
        QTest::newRow(n + "two Shifts: small letters") << k << "shift shift cmda cmdb Command13" << "ab" << true;
        QTest::newRow(n + "three Shifts: capitals again")
            << k << "shift shift cmda shift cmdb Command13" << "aB" << true;
        // Command1 and Command20 are blank keys; only cmdx counts.
        QTest::newRow(n + "blank keys do nothing") << k << "cmdx Command1 Command20 Command13" << "X" << true;
        // Command14 closes the keyboard with an empty answer, dropping what was typed.
        QTest::newRow(n + "close after typing") << k << "cmda cmdb Command14" << "" << true;
        // Enter on an empty entry, even one emptied by clear, keeps the keyboard open and the
        // previous answer.
        QTest::newRow(n + "enter on empty stays open") << k << "Command13" << "previous" << false;
        QTest::newRow(n + "enter after clear stays open") << k << "Command3 cmdCrea Command13" << "previous" << false;
    }
    // Digits exist only on this keyboard: e, 1, 0, 9, minus, 0 give E109-0.
    QTest::newRow("digits and letters") << kEnglishAndNum << "cmde cmd1 cmd0 cmd9 Command15 cmd0 Command13"
                                        << "E109-0" << true;
}

void TestLetterKeyboards::keys() {
    QFETCH(QString, keyboard);
    QFETCH(QString, keys);
    QFETCH(QString, value);
    QFETCH(bool, closed);

    testenv::Sandbox sandbox;
    // The preset is a value no key sequence here produces, so an unchanged lsValue is visible.
    answerOf(keyboard) = QStringLiteral("previous");
    // The script runs while the keyboard is shown modally and checks its visibility right after
    // the keys.
    modal::script::onNext([&](QWidget& form) {
        type(form, keys);
        QCOMPARE(form.isVisible(), !closed);
    });
    modal::show(formOf(keyboard));
    // Exactly one form, this keyboard, was shown.
    QCOMPARE(modal::script::shownForms(), QStringList{keyboard});
    QCOMPARE(answerOf(keyboard), value);
    QCOMPARE(isLoaded(keyboard), !closed);
}

// A caller may preset the answer: the first letter, digit or "-" drops it; ".", backspace and
// clear keep it. What was typed before it was dropped stays in the entry.
void TestLetterKeyboards::presetAnswer_data() {
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("answer");  // lsValue while the keyboard is still open
    QTest::addColumn<QString>("entry");

    QTest::newRow("letter drops it") << kEnglish << "cmda" << "" << "A";
    QTest::newRow("minus drops it") << kEnglish << "Command15" << "" << "-";
    QTest::newRow("digit drops it") << kEnglishAndNum << "cmd7" << "" << "7";
    QTest::newRow("point keeps it") << kEnglishAndNum << "Command3" << "OLD" << ".";
    QTest::newRow("back and clear keep it") << kEnglish << "cmdBackSpace cmdCrea" << "OLD" << "";
    // Command3 then 5 shows .5 in the entry; OLD is dropped only at the digit.
    QTest::newRow("typed point kept when the answer drops") << kEnglishAndNum << "Command3 cmd5" << "" << ".5";
}

void TestLetterKeyboards::presetAnswer() {
    QFETCH(QString, keyboard);
    QFETCH(QString, keys);
    QFETCH(QString, answer);
    QFETCH(QString, entry);

    testenv::Sandbox sandbox;
    // OLD is preset before showing, yet the entry still starts empty.
    answerOf(keyboard) = QStringLiteral("OLD");
    modal::script::onNext([&](QWidget& form) {
        QCOMPARE(entryShown(form), QString());
        clicks::press(form, keys);
        QCOMPARE(answerOf(keyboard), answer);
        QCOMPARE(entryShown(form), entry);
    });
    modal::show(formOf(keyboard));
}

void TestLetterKeyboards::closedByTheWindowAnswersEmpty_data() {
    QTest::addColumn<QString>("keyboard");
    QTest::newRow("letters") << kEnglish;
    QTest::newRow("letters and digits") << kEnglishAndNum;
}

// The answer of an earlier showing must not come back as the answer of a closed one.
void TestLetterKeyboards::closedByTheWindowAnswersEmpty() {
    QFETCH(QString, keyboard);

    testenv::Sandbox sandbox;
    // A first showing answers AB, which a later closed showing must not return.
    modal::script::onNext([](QWidget& form) { clicks::press(form, QStringLiteral("cmda cmdb Command13")); });
    modal::show(formOf(keyboard));
    QCOMPARE(answerOf(keyboard), QStringLiteral("AB"));

    modal::script::onNext([](QWidget& form) {
        clicks::press(form, QStringLiteral("Command3"));
        // Closing the window after a point answers empty, neither AB nor the typed point.
        QVERIFY(form.close());
    });
    modal::show(formOf(keyboard));
    QCOMPARE(answerOf(keyboard), QString());
    QVERIFY(!isLoaded(keyboard));

    // The next showing starts empty again.
    modal::script::onNext([](QWidget& form) {
        QCOMPARE(entryShown(form), QString());
        clicks::press(form, QStringLiteral("Command3 Command13"));
    });
    modal::show(formOf(keyboard));
    QCOMPARE(answerOf(keyboard), QStringLiteral("."));
}

void TestLetterKeyboards::digitRowOnlyOnTheDigitKeyboard() {
    testenv::Sandbox sandbox;
    // The letters keyboard has no cmd1 button at all.
    QCOMPARE(Forms::get<frmKey2_English>().findChild<QPushButton*>(QStringLiteral("cmd1")), nullptr);
    QVERIFY(Forms::get<frmKey2_EnglishandNum>().findChild<QPushButton*>(QStringLiteral("cmd1")) != nullptr);
}

void TestLetterKeyboards::secretEntryShowsStars() {
    testenv::Sandbox sandbox;
    modal::script::onNext([](QWidget& form) {
        // In secret mode p, 1 and a point show as three stars; backspace then drops the point, so
        // the answer is P1.
        clicks::press(form, QStringLiteral("cmdp cmd1 Command3"));
        QCOMPARE(entryShown(form), QStringLiteral("***"));
        clicks::press(form, QStringLiteral("cmdBackSpace Command13"));
    });
    QCOMPARE(frmKey2_EnglishandNum::ask(true), QStringLiteral("P1"));

    // Without the flag the same keys show as P1, and Command14 makes ask return empty.
    modal::script::onNext([](QWidget& form) {
        clicks::press(form, QStringLiteral("cmdp cmd1"));
        QCOMPARE(entryShown(form), QStringLiteral("P1"));
        clicks::press(form, QStringLiteral("Command14"));
    });
    QCOMPARE(frmKey2_EnglishandNum::ask(), QString());
}

QTEST_MAIN(TestLetterKeyboards)
#include "tst_letter_keyboards.moc"
