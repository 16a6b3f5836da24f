// The plain rules behind the run's dialogs: the "HH:MM" entry of the time pads; the quantity
// cells, totals, row statements and save batch of the defect and downtime lists; and the
// worker's assignment.
#include "run/logic/code_quantities.h"
#include "run/logic/time_entry.h"
#include "run/logic/worker_statements.h"

#include <QTest>

Q_DECLARE_METATYPE(codeqty::RowAction)
Q_DECLARE_METATYPE(Batch)

namespace {

const runguard::Run kRun{QStringLiteral("WO-1"), QStringLiteral("WO-1001")};

// The save batch of a list whose rows are saved or not, with their quantities; each row's
// statement names its action and place ("insert 0").
Batch listSave(const QList<bool>& saved, const QList<qint32>& quantities) {
    QList<codeqty::ListedRow> rows;
    for (qsizetype i = 0; i < saved.size(); ++i) rows << codeqty::ListedRow{saved.at(i), quantities.at(i)};
    return codeqty::saveBatch(kRun, rows, [](qsizetype index, codeqty::RowAction action, qint32) {
        const char* name = action == codeqty::RowAction::Insert   ? "insert"
                           : action == codeqty::RowAction::Update ? "update"
                                                                  : "delete";
        return Statement{QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(index), {}};
    });
}

}  // namespace

class TestDialogRules : public QObject {
    Q_OBJECT
private slots:
    void timeDigit_data();
    void timeDigit();
    void timeErase_data();
    void timeErase();
    void timeValid_data();
    void timeValid();
    void cellQuantity_data();
    void cellQuantity();
    void total_data();
    void total();
    void rowAction_data();
    void rowAction();
    void guardedBatch_data();
    void guardedBatch();
    void savedRowGone_data();
    void savedRowGone();
};

void TestDialogRules::timeDigit_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("after");
    QTest::newRow("first") << "" << 0 << "0";
    QTest::newRow("second") << "0" << 8 << "08";
    QTest::newRow("colon before the third") << "08" << 3 << "08:3";
    QTest::newRow("fourth") << "08:3" << 0 << "08:30";
    QTest::newRow("after a colon left alone") << "08:" << 5 << "08:5";
    QTest::newRow("sixth ignored") << "08:30" << 7 << "08:30";
}

void TestDialogRules::timeDigit() {
    QFETCH(QString, entry);
    QFETCH(int, digit);
    QFETCH(QString, after);
    QCOMPARE(timeentry::withDigit(entry, digit), after);
}

void TestDialogRules::timeErase_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one") << "1" << "";
    QTest::newRow("two") << "12" << "1";
    QTest::newRow("the colon goes") << "12:" << "12";
    QTest::newRow("four") << "12:3" << "12:";
    QTest::newRow("five") << "12:34" << "12:3";
}

void TestDialogRules::timeErase() {
    QFETCH(QString, entry);
    QFETCH(QString, after);
    QCOMPARE(timeentry::withoutLast(entry), after);
}

void TestDialogRules::timeValid_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("valid");
    QTest::newRow("00:00") << "00:00" << true;
    QTest::newRow("23:59") << "23:59" << true;
    QTest::newRow("19:59") << "19:59" << true;
    QTest::newRow("24:00") << "24:00" << false;
    QTest::newRow("99:00") << "99:00" << false;
    QTest::newRow("12:60") << "12:60" << false;
    QTest::newRow("12:99") << "12:99" << false;
    QTest::newRow("four characters") << "12:5" << false;
    QTest::newRow("two characters") << "12" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDialogRules::timeValid() {
    QFETCH(QString, entry);
    QFETCH(bool, valid);
    QCOMPARE(timeentry::isValid(entry), valid);
}

void TestDialogRules::cellQuantity_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("quantity");
    QTest::newRow("number") << "45" << true << 45;
    QTest::newRow("empty cell counts 0") << "" << true << 0;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("far beyond") << "1e+20" << false << 0;
    QTest::newRow("below zero") << "-1" << false << 0;
}

void TestDialogRules::cellQuantity() {
    QFETCH(QString, value);
    QFETCH(bool, readable);
    QFETCH(int, quantity);
    const std::optional<qint32> q = codeqty::cellQuantity(value);
    QCOMPARE(q.has_value(), readable);
    if (readable) QCOMPARE(*q, quantity);
}

void TestDialogRules::total_data() {
    QTest::addColumn<QList<qint32>>("quantities");
    QTest::addColumn<qint64>("sum");
    QTest::newRow("none") << QList<qint32>() << qint64(0);
    QTest::newRow("3 and 4") << QList<qint32>({3, 0, 4}) << qint64(7);
    QTest::newRow("up to the largest") << QList<qint32>({2147483640, 7}) << qint64(2147483647);
    // Whether a total fits is the dialog's question; the sum itself never wraps around.
    QTest::newRow("one past the largest") << QList<qint32>({2147483640, 8}) << qint64(2147483648);
}

void TestDialogRules::total() {
    QFETCH(QList<qint32>, quantities);
    QFETCH(qint64, sum);
    QCOMPARE(codeqty::total(quantities), sum);
}

void TestDialogRules::rowAction_data() {
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<codeqty::RowAction>("action");
    QTest::newRow("new code with a quantity") << false << 3 << codeqty::RowAction::Insert;
    QTest::newRow("new code left at 0") << false << 0 << codeqty::RowAction::Delete;
    QTest::newRow("saved code changed") << true << 5 << codeqty::RowAction::Update;
    QTest::newRow("saved code set to 0") << true << 0 << codeqty::RowAction::Delete;
}

void TestDialogRules::rowAction() {
    QFETCH(bool, saved);
    QFETCH(int, quantity);
    QFETCH(codeqty::RowAction, action);
    QCOMPARE(codeqty::rowAction(saved, quantity), action);
}

void TestDialogRules::guardedBatch_data() {
    QTest::addColumn<Batch>("batch");
    // After the guard, each statement's first line and the rows it must touch ("-": any).
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("empty list") << listSave({}, {}) << QStringList();
    // A saved row another terminal removed would be counted in the total and saved nowhere.
    QTest::newRow("saved rows must still be there")
        << listSave({false, true, true, false}, {3, 5, 0, 0})
        << QStringList{"insert 0 | -", "update 1 | 1", "delete 2 | 1", "delete 3 | -"};
    QTest::newRow("worker: the work order must be there")
        << workers::assignWorker(kRun, QStringLiteral("E01"))
        << QStringList{"UPDATE P_SangSan_Master | -", "UPDATE B_JAKUPJISI_MASTER | 1"};
}

void TestDialogRules::guardedBatch() {
    QFETCH(Batch, batch);
    QFETCH(QStringList, statements);
    QVERIFY(!batch.isEmpty());
    const Statement guard = runguard::stillRunning(kRun);
    QCOMPARE(batch.statements.first().text, guard.text);
    QCOMPARE(batch.statements.first().params, guard.params);
    QCOMPARE(batch.statements.first().expectedRows, guard.expectedRows);
    QStringList after;
    for (const Statement& s : batch.statements.mid(1)) {
        const QString rows = s.expectedRows ? QString::number(*s.expectedRows) : QStringLiteral("-");
        after << s.text.section(QLatin1Char('\n'), 0, 0) + QStringLiteral(" | ") + rows;
    }
    QCOMPARE(after, statements);
}

void TestDialogRules::savedRowGone_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("gone");
    QTest::newRow("every saved row still listed") << QStringList{"7", "9"} << QStringList{"7", "", "9"} << false;
    QTest::newRow("a saved row removed") << QStringList{"7"} << QStringList{"7", "", "9"} << true;
    QTest::newRow("rows not saved are not looked for") << QStringList() << QStringList{"", ""} << false;
    QTest::newRow("a row saved elsewhere meanwhile") << QStringList{"7", "8"} << QStringList{"7"} << false;
}

void TestDialogRules::savedRowGone() {
    QFETCH(QStringList, listed);
    QFETCH(QStringList, shown);
    QFETCH(bool, gone);
    QCOMPARE(codeqty::savedRowGone(QSet<QString>(listed.begin(), listed.end()), shown), gone);
}

QTEST_MAIN(TestDialogRules)
#include "tst_dialog_rules.moc"
