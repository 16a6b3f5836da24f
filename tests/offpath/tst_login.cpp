// The employee login: outcomes of a login, the failure count, the digit pad, the keyboard on
// the two boxes, and the permission text.
#include "app/screens.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/apppath.h"
#include "core/db/connection.h"
#include "core/settings.h"
#include "dialogs/clicks.h"
#include "offpath/frmKey2_EnglishandNum.h"
#include "offpath/FrmLogIn.h"
#include "offpath/login_user.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "platform/program.h"
#include "support/testenv.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {
// Joins the seven permission globals in A to G order with '|', so one expected text such as
// "1|2|0|0|0|0|0" checks all seven at once.
QString powersNow() {
    return QStringList{gsPowerA, gsPowerB, gsPowerC, gsPowerD, gsPowerE, gsPowerF, gsPowerG}.join(QLatin1Char('|'));
}

// Loads the employee fixture SQL into the test database. It returns false when that fails, and
// each caller turns that into a failed QVERIFY.
bool openEmployees() {
    return testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/offpath_login_employees.sql"))});
}

// A fresh login screen with nobody logged in and every permission "0".
FrmLogIn& loginScreen() {
    // An empty id and the name "before" make a failure visible: the outcome rows expect "before"
    // to survive a failed attempt, and only a successful login replaces it.
    gsUserID.clear();
    gsUserName = QStringLiteral("before");
    gfSET_ALL_POWERS(QStringLiteral("0"));
    // Forms::get hands back the loaded login form, loading it first if needed, so the caller and
    // the assertions share one instance.
    FrmLogIn& screen = Forms::get<FrmLogIn>();
    screen.show();
    return screen;
}

// Fills both boxes and then presses btn_ok by its object name, so the login runs through the same
// handler a click would reach.
void attempt(FrmLogIn& screen, const QString& code, const QString& password) {
    screen.txt_member_code->setText(code);
    screen.txt_member_pass->setText(password);
    clicks::press(screen, QStringLiteral("btn_ok"));
}
}  // namespace

// Each slot below drives the real login form. The settings, the fixture database and the scripted
// message boxes and program end stand in for the terminal around it.
class TestLogin : public QObject {
    Q_OBJECT
private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    // While program scripting is active, ending the program is only recorded as an exit code in
    // program::script::ends(), so a failed login cannot quit the test process. cleanup stops the
    // scripting after each test.
    void init() { program::script::begin(); }
    void cleanup() { program::script::end(); }

    void outcome_data();
    void outcome();
    void masterCodeComesFromTheSettings_data();
    void masterCodeComesFromTheSettings();
    void thirdFailureEndsTheProgram();
    void enterLogsIn_data();
    void enterLogsIn();
    void digitPad_data();
    void digitPad();
    void keyboardFillsTheClickedBox_data();
    void keyboardFillsTheClickedBox();
    void exitEndsTheProgram();
    void permissionText_data();
    void permissionText();
};

void TestLogin::outcome_data() {
    QTest::addColumn<QString>("masterCode");  // the setting
    QTest::addColumn<bool>("withEmployees");  // false: no employee check can run (the passwords are gone)
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");  // the one box shown
    QTest::addColumn<QString>("userId");   // "" and no board after a failure
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("powers");

    // Every failing row expects the first-failure count "(1회)", so each row must start from a
    // failure count of zero.
    const QString failed = QStringLiteral("로그인실패! (1회) 다시 확인하여 주시기 바랍니다.");
    const QString none = QStringLiteral("0|0|0|0|0|0|0");
    // "1|2|0|0|0|0|0" is what gfSET_POWERS gives over the all-"0" start for a permission text such
    // as "A1B2", as the permissionText rows show.
    QTest::newRow("right") << "TWEMB" << true << "E100" << "1234" << "홍길동님 확인되었습니다." << "E100" << "홍길동"
                           << "1|2|0|0|0|0|0";
    // The code is matched and stored upper-cased: "e100" logs in as "E100".
    QTest::newRow("lower-case code") << "TWEMB" << true << "e100" << "1234" << "홍길동님 확인되었습니다." << "E100"
                                     << "홍길동" << "1|2|0|0|0|0|0";
    // These two rows check the password in both directions: typed upper case against a password
    // stored in lower case, and typed lower case.
    QTest::newRow("password stored in lower case")
        << "TWEMB" << true << "E200" << "ABC" << "김영희님 확인되었습니다." << "E200" << "김영희" << none;
    QTest::newRow("lower-case password") << "TWEMB" << true << "e200" << "abc" << "김영희님 확인되었습니다." << "E200"
                                         << "김영희" << none;
    QTest::newRow("wrong password") << "TWEMB" << true << "E100" << "1235" << failed << "" << "before" << none;
    // The password must match exactly; a typed password that merely begins with the stored one
    // fails.
    QTest::newRow("password plus more") << "TWEMB" << true << "E100" << "12345" << failed << "" << "before" << none;
    QTest::newRow("unknown employee") << "TWEMB" << true << "E999" << "1234" << failed << "" << "before" << none;
    QTest::newRow("no stored password") << "TWEMB" << true << "E300" << "" << failed << "" << "before" << none;
    QTest::newRow("nothing typed") << "TWEMB" << true << "" << "" << failed << "" << "before" << none;
    // A quote typed in the code must reach the lookup as one quote character, and the id comes
    // back upper-cased as "O'K".
    QTest::newRow("quote kept single") << "TWEMB" << true << "o'k" << "q1" << "오케이님 확인되었습니다." << "O'K"
                                       << "오케이" << none;
    // A code shaped to change the query's condition must fail like any unknown code.
    QTest::newRow("code that would rewrite the query")
        << "TWEMB" << true << "X' OR '1'='1" << "1234" << failed << "" << "before" << none;
    // The master code is matched case-insensitively in both boxes. It grants "2" for every
    // permission and leaves the name empty, so the greeting begins directly with "님".
    QTest::newRow("master code, any case") << "TWEMB" << true << "twemb" << "TwEmB" << "님 확인되었습니다." << "TWEMB"
                                           << "" << "2|2|2|2|2|2|2";
    // With the pwd column dropped, any employee check would fail, so this row passes only through
    // the master branch.
    QTest::newRow("master code needs no database")
        << "TWEMB" << false << "TWEMB" << "TWEMB" << "님 확인되었습니다." << "TWEMB" << "" << "2|2|2|2|2|2|2";
    // The master code typed only as the code does not grant the master login. It falls through to
    // the employee check, which here finds a row with that code.
    QTest::newRow("master code as the code only: employee check")
        << "TWEMB" << true << "TWEMB" << "X9" << "이마스님 확인되었습니다." << "TWEMB" << "이마스" << none;
    QTest::newRow("master code as the password only") << "TWEMB" << true << "E100" << "TWEMB" << failed << "" << "before"
                                                      << none;
    // An empty expected message selects the branch in outcome() where the failed query shows its
    // own box before the login failure text.
    QTest::newRow("no master code set admits nothing without a check")
        << "" << false << "" << "" << "" << "" << "before" << none;
}

void TestLogin::outcome() {
    QFETCH(QString, masterCode);
    QFETCH(bool, withEmployees);
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, userId);
    QFETCH(QString, userName);
    QFETCH(QString, powers);

    testenv::Sandbox sandbox;
    QVERIFY(openEmployees());
    // Dropping pwd makes every employee lookup fail. Only the master branch, or the failure path,
    // is left.
    if (!withEmployees) testenv::exec(QStringLiteral("ALTER TABLE B_EMPLOYEE DROP COLUMN pwd"));
    gsMasterCode = masterCode;
    FrmLogIn& screen = loginScreen();
    attempt(screen, code, password);

    // A row marks success by a non-empty expected user id.
    const bool passed = !userId.isEmpty();
    QCOMPARE(gsUserID, userId);
    QCOMPARE(gsUserName, userName);
    QCOMPARE(powersNow(), powers);
    // On success the login form is unloaded and the board is loaded and visible. On failure the
    // reverse holds.
    QCOMPARE(Forms::isLoaded<FrmLogIn>(), !passed);
    QCOMPARE(Forms::isLoaded<frm_S_jakupjisi_list>() && Forms::get<frm_S_jakupjisi_list>().isVisible(), passed);
    // A single failure must never end the program; only the third one does.
    QVERIFY(program::script::ends().isEmpty());
    if (message.isEmpty()) {
        // The failed query's own report comes first.
        QVERIFY(!msgbox::script::texts().isEmpty());
        QCOMPARE(msgbox::script::texts().last(), QStringLiteral("로그인실패! (1회) 다시 확인하여 주시기 바랍니다."));
        return;
    }
    QCOMPARE(msgbox::script::texts(), QStringList{message});
    // Only the first box's title is checked: "알림" after a success and "로그인실패" after a failure.
    QCOMPARE(msgbox::script::shown().first().title, passed ? QStringLiteral("알림") : QStringLiteral("로그인실패"));
    if (!passed) {
        // The boxes keep what was typed for another try.
        QCOMPARE(screen.txt_member_code->text(), code.left(10));
        QCOMPARE(screen.txt_member_pass->text(), password.left(8));
    }
}

// The master code lives in the settings: the shipped default, or the plant's own in conf.ini.
void TestLogin::masterCodeComesFromTheSettings_data() {
    QTest::addColumn<QByteArray>("confIni");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("passes");

    // An empty byte array writes no conf.ini, so only the shipped defaults apply.
    QTest::newRow("shipped default") << QByteArray() << "TWEMB" << true;
    QTest::newRow("plant's own code") << QByteArray("[LOGIN]\r\nMASTERCODE=PLANT7\r\n") << "plant7" << true;
    QTest::newRow("default replaced by the plant's") << QByteArray("[LOGIN]\r\nMASTERCODE=PLANT7\r\n") << "TWEMB"
                                                     << false;
    // An empty MASTERCODE in conf.ini replaces the default and turns the master login off.
    QTest::newRow("plant switched it off") << QByteArray("[LOGIN]\r\nMASTERCODE=\r\n") << "TWEMB" << false;
}

void TestLogin::masterCodeComesFromTheSettings() {
    QFETCH(QByteArray, confIni);
    QFETCH(QString, code);
    QFETCH(bool, passes);

    testenv::Sandbox sandbox;
    // The shipped defaults.ini is copied into the sandboxed application folder, which is where
    // gfREAD_SETTINGS finds the default master code.
    QVERIFY(QFile::copy(testenv::sourcePath(QStringLiteral("config/defaults.ini")),
                        AppPath::file(QStringLiteral("defaults.ini"))));
    if (!confIni.isEmpty()) testenv::writeFile(settingsFilePath(), confIni);
    gfREAD_SETTINGS();
    gsDBName = QStringLiteral("TEST");
    QVERIFY(openEmployees());
    // No employee may pass for the master code by a row of its own.
    testenv::exec(QStringLiteral("DELETE FROM B_EMPLOYEE"));
    // The same text goes into both boxes because the master login needs the code in each of them.
    attempt(loginScreen(), code, code);
    // A successful master login stores the code upper-cased: "plant7" becomes "PLANT7".
    QCOMPARE(gsUserID, passes ? code.toUpper() : QString());
    QCOMPARE(powersNow(), passes ? QStringLiteral("2|2|2|2|2|2|2") : QStringLiteral("0|0|0|0|0|0|0"));
}

// Failures are counted across attempts on one screen. The third one shows a critical box, drops
// the database connection, leaves no user and ends the program with exit code 0.
void TestLogin::thirdFailureEndsTheProgram() {
    testenv::Sandbox sandbox;
    QVERIFY(openEmployees());
    gsMasterCode = QStringLiteral("TWEMB");
    FrmLogIn& screen = loginScreen();

    // Two different kinds of failure, a wrong password and an unknown employee, both add to the
    // same count.
    attempt(screen, QStringLiteral("E100"), QStringLiteral("0000"));
    attempt(screen, QStringLiteral("E999"), QStringLiteral("1234"));
    QVERIFY(program::script::ends().isEmpty());
    QCOMPARE(msgbox::script::texts(), (QStringList{QStringLiteral("로그인실패! (1회) 다시 확인하여 주시기 바랍니다."),
                                                   QStringLiteral("로그인실패! (2회) 다시 확인하여 주시기 바랍니다.")}));
    // Clearing the recorded boxes lets the next comparison see only the third attempt's box.
    msgbox::script::clearShown();

    attempt(screen, QStringLiteral("E100"), QStringLiteral("9999"));
    QCOMPARE(msgbox::script::texts(), QStringList{QStringLiteral("비밀번호 3회 오류입니다. 프로그램을 종료합니다.")});
    QCOMPARE(msgbox::script::shown().first().icon, msgbox::Icon::Critical);
    QCOMPARE(msgbox::script::shown().first().title, QStringLiteral("로그인실패"));
    QCOMPARE(program::script::ends(), QList<int>{0});
    QVERIFY(gCon.isEmpty());
    QVERIFY(gsUserID.isEmpty());
}

void TestLogin::enterLogsIn_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    // Both Return and keypad Enter log in, whichever of the two boxes has the key.
    QTest::newRow("Enter in the code box") << "txt_member_code" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the password box") << "txt_member_pass" << int(Qt::Key_Enter);
}

void TestLogin::enterLogsIn() {
    QFETCH(QString, box);
    QFETCH(int, key);

    testenv::Sandbox sandbox;
    QVERIFY(openEmployees());
    FrmLogIn& screen = loginScreen();
    screen.txt_member_code->setText(QStringLiteral("E100"));
    screen.txt_member_pass->setText(QStringLiteral("1234"));
    // The key goes to the box found by its object name, so each row tests that box's own key
    // handling.
    QTest::keyClick(screen.findChild<QLineEdit*>(box), Qt::Key(key));
    QCOMPARE(gsUserID, QStringLiteral("E100"));
    QCOMPARE(msgbox::script::texts(), QStringList{QStringLiteral("홍길동님 확인되었습니다.")});
}

void TestLogin::digitPad_data() {
    // The pad types into whichever box last received focus, falling back to the code box.
    QTest::addColumn<QString>("focused");  // the box that last had the focus, "" for none yet
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");

    // With no focus event yet, the digits go into the code box.
    QTest::newRow("the code box first") << "" << "fpBtn_1_1 fpBtn_1_0 fpBtn_1_9" << "109" << "";
    QTest::newRow("into the password box") << "txt_member_pass" << "fpBtn_1_4 fpBtn_1_2" << "" << "42";
    // fpBtn_1_10 removes the last character, so "78" becomes "7".
    QTest::newRow("backspace") << "txt_member_code" << "fpBtn_1_7 fpBtn_1_8 fpBtn_1_10" << "7" << "";
    // Backspace on an empty box changes nothing, and the next digit still lands in that box.
    QTest::newRow("backspace on empty") << "txt_member_pass" << "fpBtn_1_10 fpBtn_1_3" << "" << "3";
    // Nine digits are pressed into the password box; the ninth is dropped because the password
    // holds 8 characters.
    QTest::newRow("cut to the password's 8 characters")
        << "txt_member_pass" << "fpBtn_1_1 fpBtn_1_2 fpBtn_1_3 fpBtn_1_4 fpBtn_1_5 fpBtn_1_6 fpBtn_1_7 fpBtn_1_8 fpBtn_1_9"
        << "" << "12345678";
}

void TestLogin::digitPad() {
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(QString, code);
    QFETCH(QString, password);

    testenv::Sandbox sandbox;
    FrmLogIn& screen = loginScreen();
    if (!focused.isEmpty()) {
        // Sending FocusIn directly records the box as last focused without needing a shown window
        // that has real focus.
        QFocusEvent focusIn(QEvent::FocusIn);
        QCoreApplication::sendEvent(screen.findChild<QLineEdit*>(focused), &focusIn);
    }
    // clicks::press takes space-separated button names and presses them in order.
    clicks::press(screen, keys);
    QCOMPARE(screen.txt_member_code->text(), code);
    QCOMPARE(screen.txt_member_pass->text(), password);
}

void TestLogin::keyboardFillsTheClickedBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");  // pressed on the keyboard; "close" closes its window
    QTest::addColumn<QString>("text");

    // Letter keys come back upper case, and Command13 hands the typed text to the box.
    QTest::newRow("code typed") << "txt_member_code" << "cmde cmd1 Command13" << "E1";
    QTest::newRow("password typed") << "txt_member_pass" << "cmdp cmdw Command13" << "PW";
    // Eleven letters are typed; the code box keeps the first ten, so "k" is lost.
    QTest::newRow("cut to the code's 10 characters")
        << "txt_member_code" << "cmda cmdb cmdc cmdd cmde cmdf cmdg cmdh cmdi cmdj cmdk Command13" << "ABCDEFGHIJ";
    // Command14 cancels the keyboard, and the box keeps what it had.
    QTest::newRow("cancelled: unchanged") << "txt_member_code" << "cmdx Command14" << "typed";
    // Closing the window must not hand back the keyboard's earlier answer, which is preset to
    // "EARLIER" below.
    QTest::newRow("closed: unchanged, not the earlier answer") << "txt_member_pass" << "close" << "typed";
}

void TestLogin::keyboardFillsTheClickedBox() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    testenv::Sandbox sandbox;
    FrmLogIn& screen = loginScreen();
    auto* target = screen.findChild<QLineEdit*>(box);
    target->setText(QStringLiteral("typed"));
    // A stale answer left from an earlier use of the keyboard, which the closed-window row must
    // not copy.
    frmKey2_EnglishandNum::lsValue = QStringLiteral("EARLIER");
    // onNext runs this callback on the next modal form in place of a user, and the keyboard
    // returns once the callback has closed or answered it.
    modal::script::onNext([&](QWidget& keyboard) {
        if (keys == QLatin1String("close"))
            QVERIFY(keyboard.close());
        else
            clicks::press(keyboard, keys);
    });
    // Clicking a box opens the keyboard modally for that box alone.
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frmKey2_EnglishandNum")});
    QCOMPARE(target->text(), text);
    // A password does not stay behind in the keyboard's answer.
    if (target == screen.txt_member_pass) QCOMPARE(frmKey2_EnglishandNum::lsValue, QString());
}

void TestLogin::exitEndsTheProgram() {
    testenv::Sandbox sandbox;
    // The exit button ends the program at once with exit code 0, with no login tried.
    clicks::press(loginScreen(), QStringLiteral("btn_exit"));
    QCOMPARE(program::script::ends(), QList<int>{0});
}

void TestLogin::permissionText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("powers");

    // Letter and value pairs set slots A to G; other letters are skipped. The rows fit a pair
    // count equal to half the length rounded half to even: 1→0, 3→2, 5→2, 7→4. A pair missing its
    // second character sets an empty value.
    QTest::newRow("empty") << "" << "x|x|x|x|x|x|x";
    QTest::newRow("pairs") << "A1B2G3" << "1|2|x|x|x|x|3";
    QTest::newRow("other letters skipped") << "Z9C1a5" << "x|x|1|x|x|x|x";
    QTest::newRow("single letter: no pair") << "A" << "x|x|x|x|x|x|x";
    QTest::newRow("three characters: two pairs") << "A1B" << "1||x|x|x|x|x";
    QTest::newRow("five characters: two pairs") << "A1B2C" << "1|2|x|x|x|x|x";
    QTest::newRow("seven characters: four pairs") << "A1B2C3D" << "1|2|3||x|x|x";
    // Pairs are applied in order, so a repeated letter ends with its last value.
    QTest::newRow("later pair wins") << "A1A2" << "2|x|x|x|x|x|x";
}

void TestLogin::permissionText() {
    QFETCH(QString, text);
    QFETCH(QString, powers);
    // Starting every slot at "x" shows which slots the text left untouched.
    gfSET_ALL_POWERS(QStringLiteral("x"));
    gfSET_POWERS(text);
    QCOMPARE(powersNow(), powers);
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
