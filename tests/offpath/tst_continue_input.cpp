// The continue-input dialog: the run it writes for a work order, and the work orders for which
// it writes nothing.
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/settings.h"
#include "dialogs/clicks.h"
#include "offpath/frm_MSG_003.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "support/testenv.h"

#include <QLabel>
#include <QTest>

namespace {
// Today 2024-03-06, 14:05:09.
void openOrders() {
    // Pinning the clock fixes the written times: every expected run row carries Sdate and
    // Last_date 2024-03-06, Stime 14:05 and Last_time 140509.
    Clock::pin(QDateTime(QDate(2024, 3, 6), QTime(14, 5, 9)));
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/offpath_login_orders.sql"))}));
}

// The tests aim the dialog at a work order only through the text of lblseq; an empty seq is the
// case where no work order is named.
frm_MSG_003& dialogFor(const QString& seq) {
    auto& dialog = Forms::get<frm_MSG_003>();
    dialog.lblseq->setText(seq);
    return dialog;
}

// Flattens the one run row of the key into pipe-joined text in the SELECT's column order, so a
// whole row is checked in one QCOMPARE.
QString runRow(const QString& runKey) {
    const QList<QVariantList> rows = testenv::rows(
        QStringLiteral("SELECT Prod_no, Seq, Op_Seq, Op_Seq_sub, Process_Code, Equipment_Code, Product_Code, JisiQty,"
                       " Qty, Bad_Qty, Sdate, Edate, Stime, Etime, Min, JISI_DATE, jakup_Date, employee_Su,"
                       " employee_No, Last_date, Last_time, User_id FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = ?"),
        {runKey});
    // Any count other than one comes back as text such as "0 rows", so the comparison fails with
    // the count in view.
    if (rows.size() != 1) return QStringLiteral("%1 rows").arg(rows.size());
    QStringList fields;
    // NULL is spelled out so it differs from an empty string; the expected rows hold empty Edate
    // and Etime, not NULL.
    for (const QVariant& v : rows.first()) fields << (v.isNull() ? QStringLiteral("NULL") : v.toString());
    return fields.join(QLatin1Char('|'));
}

// After a successful press the order's end_yn is expected to read "2".
QString status(const QString& seq) {
    return testenv::scalar(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}).toString();
}

// Counts every run, not only those of the work order, so the before-and-after check proves exactly
// one row was added anywhere.
int runCount() { return testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")).toInt(); }
}  // namespace

class TestContinueInput : public QObject {
    Q_OBJECT
private slots:
    // The user id is written as User_id, E100 in every expected row; cleanup clears it so it does
    // not carry into the next test.
    void init() { gsUserID = QStringLiteral("E100"); }
    void cleanup() { gsUserID.clear(); }

    void startsARun_data();
    void startsARun();
    void writesNothing_data();
    void writesNothing();
    void endOfWorkOnlyCloses();
};

void TestContinueInput::startsARun_data() {
    QTest::addColumn<QString>("seq");
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<QString>("row");

    // Op_Seq is the digits of the order's jakup_Date plus a three-digit number, and Op_Seq_sub
    // appends 001: 20240305 with 001 gives 20240305001 and then 20240305001001.
    QTest::newRow("first run of the date, order not started")
        << "CI-1" << "20240305001001"
        << "CI-PROD1|CI-1|20240305001|20240305001001|010|M1|CI-P1|200|0|0|2024-03-06||14:05||0|2024-03-05|2024-03-05|2|"
           "E100|2024-03-06|140509|E100";
    // Same shape as the first row, but employee_No is written as an empty string and employee_Su
    // as 1.
    QTest::newRow("completed order without a worker")
        << "CI-2" << "20240305001001"
        << "CI-PROD2|CI-2|20240305001|20240305001001|020|M2|CI-P2|50|0|0|2024-03-06||14:05||0|2024-03-05|2024-03-05|1||"
           "2024-03-06|140509|E100";
    // The number after the date is 010 here, one past the nine runs the row name speaks of.
    QTest::newRow("after the ninth run of the date")
        << "CI-3" << "20240308010001"
        << "CI-PROD3|CI-3|20240308010|20240308010001|010|M1|CI-P1|30|0|0|2024-03-06||14:05||0|2024-03-08|2024-03-08|3|"
           "E200|2024-03-06|140509|E100";
}

void TestContinueInput::startsARun() {
    QFETCH(QString, seq);
    QFETCH(QString, runKey);
    QFETCH(QString, row);

    testenv::Sandbox sandbox;
    openOrders();
    const int before = runCount();
    // Command14 is the 계속입력 button; one press writes the run and marks the order.
    clicks::press(dialogFor(seq), QStringLiteral("Command14"));

    QCOMPARE(runRow(runKey), row);
    QCOMPARE(runCount(), before + 1);
    QCOMPARE(status(seq), QStringLiteral("2"));
    // On success the dialog unloads itself and shows no message box.
    QVERIFY(!Forms::isLoaded<frm_MSG_003>());
    QCOMPARE(msgbox::script::texts(), QStringList());
}

void TestContinueInput::writesNothing_data() {
    QTest::addColumn<QString>("seq");
    QTest::addColumn<QString>("fault");  // run on the fixture first
    QTest::addColumn<QString>("message");

    // With no work order found or named, the refusal is shown only through frm_MSG_001, as checked
    // below.
    QTest::newRow("no such work order") << "CI-9" << "" << "";
    QTest::newRow("no work order named") << "" << "" << "";
    // The expected text is the tail of all message box texts joined by "|": the run-number limit,
    // then the general save failure.
    QTest::newRow("1000th run of the date") << "CI-4" << ""
                                            << "오늘 발행할 수 있는 번호(999개)를 모두 사용했습니다.\n전산실에 문의하여 "
                                               "주십시요.|저장실패";
    QTest::newRow("work order without a date") << "CI-5" << "" << "저장실패";
    // Renaming Op_Seq makes drawing the next run number fail; no particular message is expected,
    // only a final save-failure box.
    QTest::newRow("the run number cannot be drawn")
        << "CI-1" << "ALTER TABLE P_SANGSAN_MASTER RENAME COLUMN Op_Seq TO gone" << "";
    // The trigger lets the run number be drawn but refuses the order's update, whose error text
    // comes just before 저장실패; no run row may remain either.
    QTest::newRow("the order cannot be marked running")
        << "CI-1"
        << "CREATE TRIGGER no_update BEFORE UPDATE ON B_JAKUPJISI_MASTER BEGIN SELECT RAISE(ABORT, 'refused'); END"
        << "refused|저장실패";
}

void TestContinueInput::writesNothing() {
    QFETCH(QString, seq);
    QFETCH(QString, fault);
    QFETCH(QString, message);

    testenv::Sandbox sandbox;
    openOrders();
    // The fault is applied before the snapshots, so the snapshots already hold the faulted schema
    // and only the press is measured.
    if (!fault.isEmpty()) testenv::exec(fault);
    const QList<QVariantList> runsBefore = testenv::rows(QStringLiteral("SELECT * FROM P_SANGSAN_MASTER"));
    const QList<QVariantList> ordersBefore = testenv::rows(QStringLiteral("SELECT * FROM B_JAKUPJISI_MASTER"));

    auto& dialog = dialogFor(seq);
    // Scripts the answer to the next modal form: its Command14 is pressed.
    modal::script::onNext([](QWidget& box) { clicks::press(box, QStringLiteral("Command14")); });
    clicks::press(dialog, QStringLiteral("Command14"));

    // Whole-table comparisons: a refused press leaves every run and every order exactly as it was.
    QCOMPARE(testenv::rows(QStringLiteral("SELECT * FROM P_SANGSAN_MASTER")), runsBefore);
    QCOMPARE(testenv::rows(QStringLiteral("SELECT * FROM B_JAKUPJISI_MASTER")), ordersBefore);
    // The dialog stays, so that 계속입력 can be pressed again.
    QVERIFY(Forms::isLoaded<frm_MSG_003>());
    // Without a message or a fault, the refusal appears through frm_MSG_001 and no message box.
    if (message.isEmpty() && fault.isEmpty()) {
        QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frm_MSG_001")});
        QCOMPARE(msgbox::script::texts(), QStringList());
        return;
    }
    // In the other cases the boxes end with 저장실패, and a given message must be the tail of all
    // texts joined by "|".
    const QStringList texts = msgbox::script::texts();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.last(), QStringLiteral("저장실패"));
    if (!message.isEmpty()) QCOMPARE(texts.join(QLatin1Char('|')).endsWith(message), true);
    // The final box is an error box, titled 오류 with the critical icon.
    QCOMPARE(msgbox::script::shown().last().title, QStringLiteral("오류"));
    QCOMPARE(msgbox::script::shown().last().icon, msgbox::Icon::Critical);
}

// The end-of-work button Command1 only closes the dialog.
void TestContinueInput::endOfWorkOnlyCloses() {
    testenv::Sandbox sandbox;
    openOrders();
    auto& dialog = dialogFor(QStringLiteral("CI-1"));
    // Any database call would open a connection again.
    gCon.clear();
    clicks::press(dialog, QStringLiteral("Command1"));
    QVERIFY(!Forms::isLoaded<frm_MSG_003>());
    // An empty gCon after the press shows that no statement ran.
    QVERIFY(gCon.isEmpty());
    QCOMPARE(msgbox::script::texts(), QStringList());
}

QTEST_MAIN(TestContinueInput)
#include "tst_continue_input.moc"
