// The downtime dialog on fixture runs: every downtime code with this run's minutes, minutes on
// the keypad, and the one-transaction save with the run's headcount and the day of saving.
#include "platform/messagebox.h"
#include "run/frm_S_bigadong2.h"
#include "support/testenv.h"
#include "dialog_steps.h"

#include <QLabel>

using namespace steps;

namespace {

// Column IDs of the downtime grid, used by column, rowOf, clickCell and typeIntoCell.
const QString kMinutes = QStringLiteral("분");
const QString kCode = QStringLiteral("비가동코드");

void onDowntimeDialog(frm_S_dayReport& run, const std::function<void(frm_S_bigadong2&)>& act) {
    // The script is registered before btnBigadong_Click, which shows the dialog; the cast fails if
    // a different form opens first.
    modal::script::onNext([act](QWidget& form) { act(dynamic_cast<frm_S_bigadong2&>(form)); });
    run.btnBigadong_Click();
}

// Entries "D01=45 D02=0", each typed on the keypad; "D01=" closes the keypad on that row.
void enterAll(frm_S_bigadong2& d, const QString& entries) {
    for (const QString& entry : entries.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // A missing code fails the test with the code as the message instead of typing into a
        // wrong row. The digits are queued before the click so the keypad finds them.
        const int row = rowOf(*d.clsSS, kCode, parts[0]);
        QVERIFY2(row > 0, qPrintable(parts[0]));
        typeNextNumber(parts[1]);
        clickCell(*d.clsSS, kMinutes, row);
    }
}

// code:minutes:headcount:machine:remark:day:op_seq of the run's rows.
QStringList savedDowntime() {
    // Ordered by code so that the expected lists do not depend on insert order.
    return rowTexts(QStringLiteral("SELECT bigadong_code, Min, employee_su, EquipMent_Code, Bigo, Biga_date, Op_seq "
                                   "FROM P_BIGADONG WHERE Op_seq_sub = ? ORDER BY bigadong_code"),
                    {kOpenRun});
}

}  // namespace

class TestDowntimeDialog : public QObject {
    Q_OBJECT
private slots:
    void listsEveryCode();
    void save_data();
    void save();
    void closeSavesNothing();
    void failedSaveKeepsEverything();
    void minutesOutOfRangeRefused_data();
    void minutesOutOfRangeRefused();
    void nothingWithoutRun();
};

// Every downtime code is listed, not only those of the run's process. D02 shows the run's saved 30
// minutes, and the machine and headcount labels come from the run.
void TestDowntimeDialog::listsEveryCode() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    QStringList codes, names, minutes;
    QString machine, headcount;
    onDowntimeDialog(run, [&](frm_S_bigadong2& d) {
        codes = column(*d.clsSS, kCode);
        names = column(*d.clsSS, QStringLiteral("비가동명"));
        minutes = column(*d.clsSS, kMinutes);
        machine = d.lblequipment_code->text();
        headcount = d.lblEmployee_su->text();
        d.Command14_Click();
    });
    QCOMPARE(codes, QStringList({"D01", "D02", "D03"}));
    QCOMPARE(names, QStringList({"금형교환", "설비고장", "자재대기"}));
    QCOMPARE(minutes, QStringList({"0", "30", "0"}));
    QCOMPARE(machine, QStringLiteral("M1"));
    QCOMPARE(headcount, QStringLiteral("2"));
}

void TestDowntimeDialog::save_data() {
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("rows");
    // Every saved row carries today's day and the run's headcount 2, also one merely updated.
    QTest::newRow("untouched: saved code moves to today")
        << "" << QStringList({"D02:30:2:M1::2024-03-04:RD240304001"});
    QTest::newRow("45 minutes on a new code")
        << "D01=45"
        << QStringList({"D01:45:2:M1::2024-03-04:RD240304001", "D02:30:2:M1::2024-03-04:RD240304001"});
    // Setting D02 to 0 deletes its saved row. D01 and D03 stay at 0 and are never inserted, so
    // nothing remains.
    QTest::newRow("saved code set to 0 is deleted") << "D02=0" << QStringList();
    // "D03=" after "D03=5" only closes the keypad, so the cell keeps 5.
    QTest::newRow("changed and keypad closed")
        << "D02=15 D03=5 D03=" << QStringList({"D02:15:2:M1::2024-03-04:RD240304001",
                                                "D03:5:2:M1::2024-03-04:RD240304001"});
}

void TestDowntimeDialog::save() {
    QFETCH(QString, entries);
    QFETCH(QStringList, rows);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    // A downtime save must leave the run's defect count on the screen as it was.
    const QString defectsBefore = run.lblBad_Cnt->text();
    bool closed = false;
    onDowntimeDialog(run, [&](frm_S_bigadong2& d) {
        enterAll(d, entries);
        d.cmdSave->click();
        closed = !Forms::isLoaded<frm_S_bigadong2>();
    });
    QVERIFY(closed);
    QCOMPARE(savedDowntime(), rows);
    QCOMPARE(run.lblBad_Cnt->text(), defectsBefore);
    QCOMPARE(msgbox::script::texts(), QStringList());
}

void TestDowntimeDialog::closeSavesNothing() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    onDowntimeDialog(run, [&](frm_S_bigadong2& d) {
        enterAll(d, QStringLiteral("D01=45 D02=0"));
        d.Command14->click();
    });
    QVERIFY(!Forms::isLoaded<frm_S_bigadong2>());
    // The fixture row is unchanged: its old headcount 1 and its own day, not the run's headcount
    // and the day of saving.
    QCOMPARE(savedDowntime(), QStringList({"D02:30:1:M1::2024-03-01:RD240304001"}));
}

void TestDowntimeDialog::failedSaveKeepsEverything() {
    testenv::Sandbox sandbox;
    openRuns();
    // The second code's insert is refused after the first statements of the batch ran.
    testenv::exec(QStringLiteral("CREATE TRIGGER refuse_d03 BEFORE INSERT ON P_BIGADONG WHEN NEW.bigadong_code = 'D03' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& run = loadRun();
    bool open = false;
    onDowntimeDialog(run, [&](frm_S_bigadong2& d) {
        enterAll(d, QStringLiteral("D01=45 D02=0 D03=5"));
        d.cmdSave->click();
        // The dialog must still be showing after the refused batch, not only loaded.
        open = Forms::isLoaded<frm_S_bigadong2>() && d.isVisible();
        d.Command14_Click();
    });
    QVERIFY(open);
    // The batch is undone as a whole: the D01 insert and the D02 deletion made before the refused
    // D03 do not remain.
    QCOMPARE(savedDowntime(), QStringList({"D02:30:1:M1::2024-03-01:RD240304001"}));
    QVERIFY(msgbox::script::texts().join(' ').contains(QStringLiteral("refused")));
}

void TestDowntimeDialog::minutesOutOfRangeRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    // "-1" is below zero, and 2147483648 is one past the largest 32-bit signed value.
    QTest::newRow("below zero") << "-1" << QStringLiteral("입력할 수 있는 가장 작은 수는 0 입니다.");
    QTest::newRow("beyond the minutes column")
        << "2147483648" << QStringLiteral("입력할 수 있는 가장 큰 수는 2147483647 입니다.");
}

// Typed with a keyboard into the grid, past the keypad that gives digits only.
void TestDowntimeDialog::minutesOutOfRangeRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    bool open = false;
    onDowntimeDialog(run, [&](frm_S_bigadong2& d) {
        // D01=45 is typed first, so the refusal also keeps a valid entry from being written.
        enterAll(d, QStringLiteral("D01=45"));
        typeIntoCell(*d.clsSS, kMinutes, rowOf(*d.clsSS, kCode, QStringLiteral("D03")), typed);
        d.cmdSave->click();
        open = Forms::isLoaded<frm_S_bigadong2>();
        d.Command14_Click();
    });
    QVERIFY(open);
    expectRefusal(refusal);
    QCOMPARE(savedDowntime(), QStringList({"D02:30:1:M1::2024-03-01:RD240304001"}));
}

void TestDowntimeDialog::nothingWithoutRun() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun(QStringLiteral("RD-NONE"));
    // RD-NONE is not a fixture run, so the downtime click opens no form.
    run.btnBigadong_Click();
    QCOMPARE(modal::script::shownForms(), QStringList());
}

QTEST_MAIN(TestDowntimeDialog)
#include "tst_downtime_dialog.moc"
