// Terminals that press conflicting buttons at the same moment on one database file: each is a
// process of its own (race_terminal) that loads its screen, waits for the common start signal
// and acts. Exactly the expected number of them wins, every other one is told why, the
// database shows only the winner's work, and every stock ledger still balances.
#include "core/clock.h"
#include "core/db/connection.h"
#include "open_run.h"
#include "support/testenv.h"
#include "terminal_process.h"

#include <QFileInfo>
#include <QHash>
#include <QTest>

#include <memory>

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(17, 45, 0));
const QString kNotRunning = QStringLiteral("진행중인 작업이 아닙니다. 다른 곳에서 종료되었거나 취소되었습니다.");

// What a terminal that wins is told, by action.
const QHash<QString, QString> kWon{
    {QStringLiteral("end"), QStringLiteral("저장이 완료되었습니다.")},
    {QStringLiteral("cancel"), QStringLiteral("작업취소가 완료되었습니다.")},
    {QStringLiteral("force"), QStringLiteral("강제종료가 완료되었습니다.")},
    {QStringLiteral("withdraw"), QStringLiteral("작업취소가 완료되었습니다.")},
    {QStringLiteral("start"), QStringLiteral("run screen")},
    {QStringLiteral("inspect"), QStringLiteral("저장이 완료되었습니다.")},
};

const QString kEnded = QStringLiteral("end=") + kEndBooked;

// The not-started order 20240305901 and its runs.
const QString kOrderState =
    QStringLiteral("SELECT IFNULL((SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE prod_no = '20240305901'), 'gone')"
                   " || ' runs:' || (SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE Prod_no = '20240305901')");

// The orders of 2024-03-05 with their run numbers.
const QString kDayRuns = QStringLiteral(
    "SELECT group_concat(prod_no || ':' || end_yn || ':' || IFNULL(op_seq, '-'), ' ') FROM ("
    " SELECT J.prod_no, J.end_yn, P.Op_Seq AS op_seq FROM B_JAKUPJISI_MASTER J"
    " LEFT JOIN P_SANGSAN_MASTER P ON P.Seq = J.seq WHERE J.jisi_date = '2024-03-05' ORDER BY J.prod_no)");

// The open run's self-inspection records and their item rows.
const QString kInspection = QStringLiteral(
    "SELECT 'records:' || (SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20240304011001')"
    " || ' items:' || (SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE seq = '20240304011001')");

// Rows of the stock ledgers whose balance is not their product's previous balance plus their
// receipt minus their issue (the rows of a product in date order, then in the order written).
QStringList unbalancedLedgerRows() {
    QStringList wrong;
    for (const QString& table : {QStringLiteral("S_PRODUCT_STORE"), QStringLiteral("S_MATERIAL_STORE"),
                                QStringLiteral("P_PRODUCT_STORE")}) {
        QString product;
        qint64 balance = 0;
        for (const QVariantList& row :
             testenv::rows(QStringLiteral("SELECT PRODUCT_CODE, idx, IFNULL(IPGO_SU, 0), IFNULL(CULGO_SU, 0), JEGO_SU "
                                          "FROM %1 ORDER BY PRODUCT_CODE, REG_DATE, idx")
                               .arg(table))) {
            if (row.at(0).toString() != product) {
                product = row.at(0).toString();
                balance = 0;
            }
            balance += row.at(2).toLongLong() - row.at(3).toLongLong();
            if (row.at(4).toLongLong() != balance) {
                wrong << QStringLiteral("%1 %2 idx %3: %4, expected %5")
                             .arg(table, product, row.at(1).toString(), row.at(4).toString())
                             .arg(balance);
                balance = row.at(4).toLongLong();
            }
        }
    }
    return wrong;
}

}  // namespace

class ConflictingActionsTest : public QObject {
    Q_OBJECT
private slots:
    void race_data();
    void race();
};

void ConflictingActionsTest::race_data() {
    // "action [work order] [+ms]", one process each; +ms: it acts that much later, so that
    // the others usually win (either way, exactly one must).
    QTest::addColumn<QStringList>("terminals");
    QTest::addColumn<QStringList>("lost");       // what each terminal is told when it loses
    QTest::addColumn<int>("winners");
    QTest::addColumn<QString>("state");          // a query giving one text
    QTest::addColumn<QStringList>("expected");   // "winner's action=the state's text"

    const QString endLost = QStringLiteral("저장 실패\n") + kNotRunning;
    const QString cancelLost = QStringLiteral("취소 실패\n") + kNotRunning;
    const QString startLost = QStringLiteral("이미 진행중인 작업입니다.");

    QTest::newRow("end × end") << QStringList{"end", "end", "end"} << QStringList{endLost, endLost, endLost} << 1
                               << kRunState << QStringList{kEnded};
    const QStringList cancelled{kEnded, "cancel=1 run:0 ledger:0 links:0 shots:0 defects:0"};
    QTest::newRow("end × cancel") << QStringList{"end", "cancel"} << QStringList{endLost, cancelLost} << 1
                                  << kRunState << cancelled;
    QTest::newRow("end × cancel, the end late") << QStringList{"end +300", "cancel"}
                                                << QStringList{endLost, cancelLost} << 1 << kRunState << cancelled;
    QTest::newRow("end × cancel, the cancel late") << QStringList{"end", "cancel +300"}
                                                   << QStringList{endLost, cancelLost} << 1 << kRunState << cancelled;
    const QStringList forced{kEnded, "force=3 run:0 ledger:0 links:0 shots:0 defects:0"};
    QTest::newRow("end × forced completion")
        << QStringList{"end", "force"} << QStringList{endLost, kNotRunning} << 1 << kRunState << forced;
    QTest::newRow("end × forced completion, the end late")
        << QStringList{"end +300", "force"} << QStringList{endLost, kNotRunning} << 1 << kRunState << forced;
    QTest::newRow("end × forced completion, the forced completion late")
        << QStringList{"end", "force +300"} << QStringList{endLost, kNotRunning} << 1 << kRunState << forced;
    const QStringList withdrawLost{"이미 진행,완료 된 품번입니다.", "다른 곳에서 취소된 작업지시입니다."};
    const QStringList withdrawn{"withdraw=gone runs:0", "start=2 runs:1"};
    QTest::newRow("cancel × start") << QStringList{"withdraw 20240305901", "start 20240305901"} << withdrawLost << 1
                                    << kOrderState << withdrawn;
    QTest::newRow("cancel × start, the cancel late")
        << QStringList{"withdraw 20240305901 +300", "start 20240305901"} << withdrawLost << 1 << kOrderState
        << withdrawn;
    QTest::newRow("cancel × start, the start late")
        << QStringList{"withdraw 20240305901", "start 20240305901 +300"} << withdrawLost << 1 << kOrderState
        << withdrawn;
    QTest::newRow("start × start")
        << QStringList{"start 20240305901", "start 20240305901", "start 20240305901"}
        << QStringList{startLost, startLost, startLost} << 1 << kOrderState << QStringList{"start=2 runs:1"};
    // Different orders of one day: every start wins, each with a number of its own.
    QTest::newRow("number draws")
        << QStringList{"start 20240305901", "start 20240305902", "start 20240305903"} << QStringList{"", "", ""} << 3
        << QStringLiteral("SELECT group_concat(Op_Seq, ' ') FROM (SELECT Op_Seq FROM P_SANGSAN_MASTER "
                          "WHERE Op_Seq LIKE '20240305%' ORDER BY Op_Seq)")
        << QStringList{"start=20240305001 20240305002 20240305003"};
    QTest::newRow("two saves of one inspection record")
        << QStringList{"inspect", "inspect"}
        << QStringList(2, "저장되지 않았습니다.\n다른 곳에서 이 검사를 먼저 저장했습니다. 다시 열어 확인하십시오.") << 1
        << kInspection << QStringList{"inspect=records:1 items:2"};
}

void ConflictingActionsTest::race() {
    QFETCH(QStringList, terminals);
    QFETCH(QStringList, lost);
    QFETCH(int, winners);
    QFETCH(QString, state);
    QFETCH(QStringList, expected);

    testenv::Sandbox sandbox;
    Clock::pin(kNow);
    QVERIFY(testenv::openFixtureDatabase(openRunFixture()));
    QCOMPARE(unbalancedLedgerRows(), QStringList());
    const QString dataDir = QFileInfo(Connection::sqliteFilePath()).absolutePath();

    std::vector<std::unique_ptr<TerminalProcess>> racing;
    for (const QString& command : terminals) racing.push_back(std::make_unique<TerminalProcess>(dataDir, command));
    for (const auto& terminal : racing) QVERIFY2(terminal->ready(), qPrintable(terminal->errors()));
    // The start signal reaches the waiting terminals within microseconds of each other.
    for (const auto& terminal : racing) terminal->go();
    for (const auto& terminal : racing) terminal->flush();

    QStringList winning;
    for (std::size_t i = 0; i < racing.size(); ++i) {
        TerminalProcess& terminal = *racing[i];
        QVERIFY2(terminal.finished(), qPrintable(terminal.errors()));
        const QString outcome = terminal.outcome();
        if (outcome == kWon.value(terminal.action()))
            winning << terminal.action();
        else
            QCOMPARE(outcome, lost.at(qsizetype(i)));
    }
    QCOMPARE(winning.size(), winners);

    const QString now = winning.first() + QLatin1Char('=') + testenv::scalar(state).toString();
    QVERIFY2(expected.contains(now), qPrintable(now));
    QCOMPARE(unbalancedLedgerRows(), QStringList());
}

QTEST_GUILESS_MAIN(ConflictingActionsTest)
#include "tst_conflicting_actions.moc"
