/*
 * Exercises the program's database layer on an SQLite fixture. init gives each test a fresh
 * sandbox, a pinned clock and a database holding T_ITEM and T_LOG, and the tests call the global
 * helpers, then check the rows, the boxes msgbox::script recorded and the month's error log.
 * initTestCase registers db_test_fault() for every SQLite connection opened later; a temporary
 * trigger on T_LOG calls it to run plantedFault once, so a test can change the database files in
 * the middle of a batch. Other tests break the data folder or the file to check the connect
 * messages, and the last checks the ODBC connection string.
 */
#include "core/apppath.h"
#include "core/clock.h"
#include "core/db/database.h"
#include "core/errorlog.h"
#include "core/settings.h"
#include "platform/messagebox.h"
#include "support/testenv.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <sqlite3.h>

#include <functional>
#include <utility>

namespace {

// Box texts, compared whole against what msgbox::script recorded. In kNoTables and kForeignWal, %1
// is replaced by the database file path before the comparison.
const QString kMoved = QStringLiteral(
    "데이터베이스 파일이 지워졌거나 다른 파일로 바뀌었습니다. 저장하지 않았습니다. 프로그램을 다시 시작하여 주십시요.");
const QString kReadOnly =
    QStringLiteral("데이터베이스 파일에 쓸 수 없습니다(읽기 전용). 파일과 폴더의 권한을 확인하여 주십시요.");
const QString kLocked = QStringLiteral("다른 프로그램이 데이터베이스를 잠그고 있습니다. 잠시 후 다시 시도하여 주십시요.");
const QString kNotADatabase = QStringLiteral("데이터베이스 파일이 손상되었거나 데이터베이스 파일이 아닙니다.");
const QString kFull = QStringLiteral("디스크가 가득 차서 데이터베이스에 쓸 수 없습니다.");
const QString kNoTables =
    QStringLiteral("데이터베이스 파일에 테이블이 없습니다: %1\n빈 데이터베이스로는 시작하지 않습니다.");
const QString kForeignWal = QStringLiteral(
    "데이터베이스 파일 옆의 -wal 파일이 이 데이터베이스의 것이 아닙니다: %1-wal\n데이터베이스 파일이 바뀌었거나 "
    "옮겨졌습니다. 모든 터미널을 끝낸 뒤 데이터 폴더의 파일을 확인하여 주십시요.");

// T_ITEM's code compares without letter case (COLLATE NOCASE), which is why 'a' and 'b' find the
// rows 'A' and 'B' below. Row A's note is NULL and T_LOG starts empty, so a count of T_LOG shows
// what a write left.
const QString kFixture = QStringLiteral(
    "CREATE TABLE T_ITEM (code TEXT COLLATE NOCASE PRIMARY KEY, qty INTEGER, note TEXT);\n"
    "CREATE TABLE T_LOG (line TEXT);\n"
    "INSERT INTO T_ITEM VALUES ('A', 1, NULL), ('B', 2, 'b');\n");

// The log file is named from Clock::today(), which init pins, so every test reads the same month's
// file. An absent file gives an empty array, which is how a test checks that nothing was logged.
QByteArray monthLog() {
    QFile file(AppPath::file(errorlog::fileName(Clock::today())));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The table name is pasted into the SQL, so it must be a plain name such as the fixture's.
int count(const QString& table) { return testenv::scalar("SELECT COUNT(*) FROM " + table).toInt(); }

// Runs one statement on the program's connection as it is, past the dialect step.
void execDirect(const QString& sql) { QVERIFY2(QSqlQuery(gCon->database()).exec(sql), qPrintable(sql)); }

// Another plant's database: the same tables, its own rows and identity.
QByteArray anotherDatabase() {
    // Built from the real SQLite schema, the fixture and one extra T_LOG row, so both its bytes
    // and its rows differ from the sandbox database's.
    return testenv::databaseFileOf({testenv::readSource("db/sqlite/schema.sql"), kFixture,
                                    "INSERT INTO T_LOG (line) VALUES ('another');"});
}

// What the trigger a test puts on T_LOG does while a batch runs: db_test_fault() runs the fault
// planted here once.
std::function<void()> plantedFault;

// std::exchange empties plantedFault before the fault runs. A trigger firing again then does
// nothing, and a test can check for an empty plantedFault to know the fault ran. The SQL call
// itself always yields NULL.
void runPlantedFault(sqlite3_context* context, int, sqlite3_value**) {
    if (const std::function<void()> fault = std::exchange(plantedFault, {})) fault();
    sqlite3_result_null(context);
}

// Has the signature of an SQLite extension entry point, so sqlite3_auto_extension can call it on
// each new connection. It adds the zero-argument db_test_fault and returns SQLite's result code.
int registerTestFault(sqlite3* db, char**, const sqlite3_api_routines*) {
    return sqlite3_create_function_v2(db, "db_test_fault", 0, SQLITE_UTF8, nullptr, runPlantedFault, nullptr, nullptr,
                                      nullptr);
}

// A batch of one insert under the location "fault test", which the log checks below look for;
// returns whether the batch succeeded.
bool insert(const QString& line) {
    Batch batch;
    batch << Statement{QStringLiteral("INSERT INTO T_LOG (line) VALUES (?)"), {line}};
    return gfEXECUTE_BATCH(batch, QStringLiteral("fault test"));
}

// The lines of T_LOG in the file now at path, read through a connection of its own.
QStringList linesInFileAt(const QString& path) {
    QStringList lines;
    {
        // The inner block destroys the query and the handle before removeDatabase, which Qt
        // otherwise warns about as a connection still in use. A file that will not open gives an
        // empty list.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT line FROM T_LOG ORDER BY rowid"), db);
            while (q.next()) lines << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return lines;
}

}  // namespace

class DatabaseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

private slots:
    // The pinned clock fixes both the log file's name and the time stamp its entries start with,
    // which the log checks compare byte for byte.
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QVERIFY(testenv::openFixtureDatabase({kFixture}));
    }
    // Resetting the unique_ptr destroys this test's Sandbox before the next init makes another.
    void cleanup() { sandbox.reset(); }

    // The second statement names a table that does not exist. The first insert is undone, the
    // third never lands, and one box plus a location line in the log report the failure.
    void aBatchStopsAtTheFailingStatementAndRollsBack() {
        Batch batch;
        batch << Statement{"INSERT INTO T_LOG (line) VALUES (?)", {"first"}}
              << Statement{"INSERT INTO T_NOWHERE (line) VALUES (?)", {"second"}}
              << Statement{"INSERT INTO T_LOG (line) VALUES (?)", {"third"}};
        QVERIFY(!gfEXECUTE_BATCH(batch, "batch test"));
        QCOMPARE(count("T_LOG"), 0);
        QCOMPARE(msgbox::script::shown().size(), 1);
        QVERIFY(msgbox::script::texts().first().contains("T_NOWHERE"));
        QVERIFY(monthLog().contains("ERR LOCATION : batch test / "));
    }

    // With a count of 1, each statement must touch exactly one row. Deleting 'NOPE' touches none,
    // so A's increment is undone and B stays. This failure shows no box and logs only the location
    // line, with empty text after it.
    void aCountedBatchMissingARowRollsBackSilently() {
        Batch batch;
        // DELETE without FROM, which SQLite on its own rejects, goes through the connection's
        // dialect step that execDirect skips.
        batch << Statement{"UPDATE T_ITEM SET qty = qty + 1 WHERE code = ?", {"A"}}
              << Statement{"DELETE T_ITEM WHERE code = ?", {"NOPE"}}
              << Statement{"DELETE T_ITEM WHERE code = ?", {"B"}};
        QVERIFY(!gfEXECUTE_BATCH_COUNT(batch, "count test", 1));
        QCOMPARE(testenv::scalar("SELECT qty FROM T_ITEM WHERE code = 'A'").toInt(), 1);
        QCOMPARE(count("T_ITEM"), 2);
        QVERIFY(msgbox::script::shown().isEmpty());
        QCOMPARE(monthLog(), QByteArray("ERR LOCATION : count test / \r\n\r\n\r\n"));
    }

    void aCountedBatchCommitsWhenEveryStatementTouchesOneRow() {
        Batch batch;
        // Binding 'a' still updates A through the NOCASE column, so both statements touch one row
        // each and the batch commits.
        batch << Statement{"UPDATE T_ITEM SET qty = ? WHERE code = ?", {7, "a"}}
              << Statement{"DELETE T_ITEM WHERE code = ?", {"B"}};
        QVERIFY(gfEXECUTE_BATCH_COUNT(batch, "count test", 1));
        QCOMPARE(testenv::scalar("SELECT qty FROM T_ITEM WHERE code = 'A'").toInt(), 7);
        QCOMPARE(count("T_ITEM"), 1);
    }

    void aValueNeverChangesWhatAStatementDoes() {
        // A value holding a quote, a semicolon and a comment marker. Bound as a parameter, it is
        // stored as written and T_ITEM keeps both rows.
        const QString hostile = "x'); DROP TABLE T_ITEM; --";
        QVERIFY(gfEXECUTE(Statement{"INSERT INTO T_LOG (line) VALUES (?)", {hostile}}, "bind"));
        QCOMPARE(testenv::scalar("SELECT line FROM T_LOG").toString(), hostile);
        QCOMPARE(count("T_ITEM"), 2);
    }

    // Bound values reach the database alike through either driver.
    void boundValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Hangul") << QVariant(QStringLiteral("코일 슬리팅")) << "코일 슬리팅";
        QTest::newRow("empty text") << QVariant(QString()) << "";
        QTest::newRow("null") << QVariant() << "NULL";
        QTest::newRow("64-bit number") << QVariant(qlonglong(5000000000)) << "5000000000";
        QTest::newRow("decimal") << QVariant(2.5) << "2.5";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "2024-03-05";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123))) << "2024-03-05 14:07:09.123";
        QTest::newRow("time") << QVariant(QTime(14, 7, 9)) << "14:07:09";
    }
    void boundValues() {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QVERIFY(gfEXECUTE(Statement{"INSERT INTO T_LOG (line) VALUES (?)", {value}}, "bind"));
        // "NULL" in the data stands for a null QVariant. The one-column row read back must be null
        // in that case and equal the stored text otherwise.
        QCOMPARE(gfGET_ROW(Statement{"SELECT line FROM T_LOG", {}}, "bind"), QVariantList{stored == "NULL" ? QVariant() : stored});
    }

    void aColumnIsFoundByItsHangulName() {
        // Square brackets quote the Hangul aliases. fieldNames keeps them in select order, so gRs
        // can find a value by either one.
        QVERIFY(gfOPEN_RS(Statement{"SELECT qty AS [수량], code AS [제품코드] FROM T_ITEM WHERE code = 'B'", {}}, false, "names"));
        QCOMPARE(gRs.fieldNames(), (QStringList{"수량", "제품코드"}));
        QCOMPARE(gRs[QStringLiteral("제품코드")].toString(), QStringLiteral("B"));
        gRs.close();
    }

    void values_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("a value") << "SELECT qty FROM T_ITEM WHERE code = 'B'" << QVariant(2);
        // For an empty result and for a NULL alike, the value's text is empty.
        QTest::newRow("no row gives empty text") << "SELECT qty FROM T_ITEM WHERE code = 'Z'" << QVariant(QString());
        QTest::newRow("null gives empty text") << "SELECT note FROM T_ITEM WHERE code = 'A'" << QVariant(QString());
        QTest::newRow("case-insensitive equality") << "SELECT qty FROM T_ITEM WHERE code = 'b'" << QVariant(2);
    }
    void values() {
        QFETCH(QString, sql);
        QFETCH(QVariant, expected);
        // Comparing as text lets the number 2 match whatever variant type the value comes back in.
        QCOMPARE(gfGET_VALUE(Statement{sql, {}}, "values").toString(), expected.toString());
        QVERIFY(msgbox::script::shown().isEmpty());
        // gfGET_VALUE must leave the shared gRs closed once it has read the value.
        QVERIFY(!gRs.isOpen());
    }

    // A misspelt column gives two boxes: the driver's error naming qtty, then the reconnect's own
    // box. The log entry starts with the pinned time stamp, and the connection is open again
    // afterwards.
    void aMisspeltColumnReportsAndReconnects() {
        QVERIFY(gfGET_VALUE(Statement{"SELECT qtty FROM T_ITEM", {}}, "misspelt").toString().isEmpty());
        const QStringList texts = msgbox::script::texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].contains("qtty"));
        QCOMPARE(texts[1], QStringLiteral("재연결성공"));
        QVERIFY(monthLog().startsWith("[2024년03월05일 14시07분09초]\r\nERR NO("));
        QVERIFY(monthLog().contains("ERR LOCATION : misspelt / "));
        QVERIFY(gCon->isOpen());
    }

    // The three outcomes are told apart by size. A row gives one element per column, no row gives
    // a single empty text, and an error gives an empty list.
    void rows_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("first row in column order") << "SELECT code, qty, note FROM T_ITEM ORDER BY code"
                                                    << QVariantList{"A", 1, QVariant()};
        QTest::newRow("no row gives one empty text") << "SELECT code FROM T_ITEM WHERE 1 = 0"
                                                     << QVariantList{QString()};
        QTest::newRow("an error gives no elements") << "SELECT nope FROM T_ITEM" << QVariantList{};
    }
    void rows() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, expected);
        const QVariantList row = gfGET_ROW(Statement{sql, {}}, "rows");
        QCOMPARE(row.size(), expected.size());
        for (int i = 0; i < row.size(); ++i) {
            // Nullness is compared separately, because a null and an empty text both turn into
            // empty strings.
            QCOMPARE(row[i].isNull(), expected[i].isNull());
            QCOMPARE(row[i].toString(), expected[i].toString());
        }
    }

    // gRs stays open after gfOPEN_RS with false. Looking up "CODE" finds the column code, so field
    // names match without case, and moveNext past the last row sets eof. With true on an empty
    // result, the call gives false and gRs is closed.
    void openLeavesTheResultForTheCaller() {
        QVERIFY(gfOPEN_RS(Statement{"SELECT code FROM T_ITEM ORDER BY code", {}}, false, "open"));
        QVERIFY(gRs.isOpen());
        QCOMPARE(gRs.recordCount(), 2);
        QCOMPARE(gRs["CODE"].toString(), QStringLiteral("A"));
        gRs.moveNext();
        QCOMPARE(gRs.field(0).toString(), QStringLiteral("B"));
        gRs.moveNext();
        QVERIFY(gRs.eof());
        QVERIFY(!gfOPEN_RS(Statement{"SELECT code FROM T_ITEM WHERE 1 = 0", {}}, true, "open"));
        QVERIFY(!gRs.isOpen());
    }

    void anUnopenableDatabaseShowsTheConnectBox() {
        // Dropping the connection first makes gfDB_CONNECT build a new one. A plain file where the
        // data folder should be makes it fail, with a box that names that path.
        gCon.clear();
        gPlatform.dataDir = AppPath::file("conf-is-a-file");
        QFile blocker(gPlatform.dataDir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!gfDB_CONNECT());
        QVERIFY(gCon.isEmpty());
        QCOMPARE(msgbox::script::texts(),
                 QStringList{"데이타베이스를 OPEN 할수 없습니다.\nCAUSE - 데이터 폴더 자리에 폴더가 아닌 파일이 있습니다: " +
                             gPlatform.dataDir});
        QCOMPARE(msgbox::script::shown().first().icon, msgbox::Icon::Exclamation);
    }

    // The statement finds no connection, and a silent reconnect fails on the blocked data folder.
    // The scripted Ok and Cancel answer the failure box and then the retry prompt, so the
    // statement gives up and returns false after three boxes.
    void anErrorOnAClosedConnectionAsksToRetry() {
        gCon.clear();
        gPlatform.dataDir = AppPath::file("conf-is-a-file");
        QFile blocker(gPlatform.dataDir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        msgbox::script::answerNext(msgbox::Answer::Ok);      // the silent reconnect's failure box
        msgbox::script::answerNext(msgbox::Answer::Cancel);  // the retry prompt
        QVERIFY(!gfEXECUTE(Statement{"DELETE T_ITEM", {}}, "closed"));
        const QStringList texts = msgbox::script::texts();
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts[0].startsWith("데이타베이스를 OPEN 할수 없습니다."));
        QCOMPARE(texts[1], QStringLiteral("데이터베이스와의 접속이 끊여졌습니다.\n재시도 하시겠습니까?"));
        QCOMPARE(msgbox::script::shown()[1].buttons, msgbox::Buttons::RetryCancel);
    }

    // gfOPEN_RECORDSET's second argument closes gRs after a successful open. An empty result still
    // counts as opened.
    void theRecordsetOpenerReportsWithoutLocationOrReconnect_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("discard");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("leftOpen");
        QTest::newRow("left for the caller") << "SELECT code FROM T_ITEM" << false << true << true;
        QTest::newRow("discarded") << "SELECT code FROM T_ITEM" << true << true << false;
        QTest::newRow("an empty result still opens") << "SELECT code FROM T_ITEM WHERE 1 = 0" << false << true << true;
        QTest::newRow("a failing query") << "SELECT nope FROM T_ITEM" << false << false << false;
    }
    void theRecordsetOpenerReportsWithoutLocationOrReconnect() {
        QFETCH(QString, sql);
        QFETCH(bool, discard);
        QFETCH(bool, opened);
        QFETCH(bool, leftOpen);
        QCOMPARE(gfOPEN_RECORDSET(Statement{sql, {}}, discard), opened);
        QCOMPARE(gRs.isOpen(), leftOpen);
        if (opened) {
            QVERIFY(msgbox::script::shown().isEmpty());
            QVERIFY(monthLog().isEmpty());
            return;
        }
        // Only the driver's description: no "재연결성공", no location line.
        QCOMPARE(msgbox::script::texts().size(), 1);
        QVERIFY(msgbox::script::texts().first().contains("nope"));
        const QByteArray log = monthLog();
        QVERIFY(log.startsWith("[2024년03월05일 14시07분09초]\r\nERR NO("));
        QVERIFY(log.endsWith("     \r\n"));
        QVERIFY(!log.contains("ERR LOCATION"));
    }

    // after holds the start of each box shown after the prompt. icons lists the icon of every box,
    // the prompt's first.
    void theReconnectPromptSaysHowTheRetryWent_data() {
        QTest::addColumn<msgbox::Answer>("answer");
        QTest::addColumn<bool>("databaseOpens");
        QTest::addColumn<QStringList>("after");  // the boxes after the prompt, by how they begin
        QTest::addColumn<QList<msgbox::Icon>>("icons");
        using I = msgbox::Icon;
        QTest::newRow("retry connects") << msgbox::Answer::Retry << true << QStringList{"접속되었습니다."}
                                        << QList<I>{I::Question, I::Information};
        QTest::newRow("retry fails") << msgbox::Answer::Retry << false
                                     << QStringList{"데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ",
                                                    "접속실패!!! 전산실에 문의하여 주십시요..."}
                                     << QList<I>{I::Question, I::Exclamation, I::Exclamation};
        QTest::newRow("cancel") << msgbox::Answer::Cancel << false << QStringList{} << QList<I>{I::Question};
    }
    void theReconnectPromptSaysHowTheRetryWent() {
        QFETCH(msgbox::Answer, answer);
        QFETCH(bool, databaseOpens);
        QFETCH(QStringList, after);
        QFETCH(QList<msgbox::Icon>, icons);
        // A plain file where the data folder should be makes the retry fail. Otherwise the
        // fixture's folder is left in place and the retry connects.
        if (!databaseOpens) {
            gPlatform.dataDir = AppPath::file("conf-is-a-file");
            QFile blocker(gPlatform.dataDir);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        msgbox::script::answerNext(answer);

        gfDB_RECONNECT_ASK();

        const QList<msgbox::Shown> boxes = msgbox::script::shown();
        // One prompt plus one box for each expected text, no more.
        QCOMPARE(boxes.size(), after.size() + 1);
        QCOMPARE(boxes[0].text, QStringLiteral("데이터베이스와의 접속이 끊여졌습니다.\n재시도 하시겠습니까?"));
        QCOMPARE(boxes[0].buttons, msgbox::Buttons::RetryCancel);
        for (qsizetype i = 0; i < after.size(); ++i)
            QVERIFY2(boxes[i + 1].text.startsWith(after[i]), qPrintable(boxes[i + 1].text));
        QList<msgbox::Icon> shownIcons;
        for (const msgbox::Shown& box : boxes) shownIcons << box.icon;
        QCOMPARE(shownIcons, icons);
        // Only a retry changes the connection: gCon is empty exactly when the retried connect
        // failed.
        if (answer == msgbox::Answer::Retry) QCOMPARE(gCon.isEmpty(), !databaseOpens);
    }

    // Runs once before the first init, so every connection the sandboxes open afterwards carries
    // db_test_fault().
    void initTestCase() {
        // SQLite takes the entry point in the type of its loadable extensions.
        using Entry = void (*)();
        // The cast only fits the pointer to the type the function declares; SQLite calls it with
        // the entry-point arguments.
        QCOMPARE(sqlite3_auto_extension(reinterpret_cast<Entry>(&registerTestFault)), SQLITE_OK);
    }

    // Faults of the embedded database's files while the terminal runs, found before a batch or
    // while it runs: a write is refused and leaves nothing behind; the box names the cause in
    // the operator's words and the log keeps the driver's own text.
    void aWriteIsRefusedWhenTheFileIsNoLongerTheOneOpened_data() {
        // fault names a change that testenv::changeDatabaseFiles makes to the files.
        // whileTheBatchRuns makes it happen inside the second batch instead of before it.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("whileTheBatchRuns");
        QTest::newRow("deleted") << "deleted" << false;
        QTest::newRow("renamed away") << "renamed away" << false;
        QTest::newRow("replaced by a copy") << "replaced by a copy" << false;
        QTest::newRow("another database copied over it") << "another database copied over it" << false;
        QTest::newRow("-wal deleted") << "-wal deleted" << false;
        QTest::newRow("-wal renamed away") << "-wal renamed away" << false;
        QTest::newRow("-shm deleted") << "-shm deleted" << false;
        // Between the batch's first statement and its commit.
        QTest::newRow("renamed away while the batch runs") << "renamed away" << true;
        QTest::newRow("another database copied over it while the batch runs") << "another database copied over it" << true;
        QTest::newRow("-wal deleted while the batch runs") << "-wal deleted" << true;
        QTest::newRow("-shm deleted while the batch runs") << "-shm deleted" << true;
    }
    void aWriteIsRefusedWhenTheFileIsNoLongerTheOneOpened() {
        QFETCH(QString, fault);
        QFETCH(bool, whileTheBatchRuns);
        // A first save puts the row 'before' into the database, so each fault has saved data to
        // act on.
        QVERIFY(insert(QStringLiteral("before")));
        const QString path = Connection::sqliteFilePath();
        const QByteArray another = anotherDatabase();
        QByteArray atPath;  // what lies at the path once the fault is done
        // atPath is read right after the fault, so the end of the test can show that the refused
        // write did not touch the file now at the path.
        const auto doFault = [&] {
            testenv::changeDatabaseFiles(fault, path, another);
            atPath = testenv::readFile(path);
        };
        if (whileTheBatchRuns) {
            // The TEMP trigger lives only on this connection and fires after the batch's insert,
            // so the fault happens between that insert and the commit. execDirect sends it as
            // written, past the dialect step.
            execDirect("CREATE TEMP TRIGGER fault_in_batch AFTER INSERT ON main.T_LOG BEGIN SELECT db_test_fault(); END");
            plantedFault = doFault;
        } else {
            doFault();
        }
        // A failed QVERIFY inside a helper returns only from that helper, so the test stops here
        // instead of going on.
        if (QTest::currentTestFailed()) return;

        QVERIFY(!insert(QStringLiteral("after")));

        // An empty plantedFault shows the trigger fired during the batch. In the other rows it was
        // never set.
        QVERIFY(!plantedFault);
        QCOMPARE(msgbox::script::texts(), QStringList{kMoved});
        const QByteArray log = monthLog();
        // The log keeps SQLite's own message for a database file that was deleted or replaced,
        // with its extended code.
        QVERIFY2(log.contains("ERR NO(1032) : The database file ") && log.contains("was deleted or replaced"),
                 log.constData());
        QVERIFY(log.contains(("ERR LOCATION : fault test / " + kMoved).toUtf8()));
        // Nothing reached the lost file, nor the file now at the path, nor a -wal beside it; the
        // saves of a -wal that went were copied into the file first.
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM T_LOG WHERE line = 'after'").toInt(), 0);
        // After a -wal fault, the program's saves are expected in the file itself, so a fresh
        // connection reads only 'before'. For the other faults, the bytes at the path must be just
        // as the fault left them.
        if (fault.startsWith(QLatin1String("-wal")))
            QCOMPARE(linesInFileAt(path), QStringList{QStringLiteral("before")});
        else
            QCOMPARE(testenv::readFile(path), atPath);
        QVERIFY(!linesInFileAt(path).contains(QStringLiteral("after")));
    }

    void theBoxNamesTheCauseAndTheLogKeepsTheDriversText_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("logged");
        // logged is SQLite's message with its code, as the log writes it.
        QTest::newRow("read-only") << "read-only" << kReadOnly << QByteArray("ERR NO(8) : attempt to write a readonly database");
        QTest::newRow("locked by another connection") << "locked" << kLocked << QByteArray("ERR NO(5) : database is locked");
        // The database may grow no further, as on a full disk.
        QTest::newRow("disk full") << "full" << kFull << QByteArray("ERR NO(13) : database or disk is full");
    }
    void theBoxNamesTheCauseAndTheLogKeepsTheDriversText() {
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        QFETCH(QByteArray, logged);
        QSqlDatabase other;
        if (fault == QLatin1String("read-only")) {
            // query_only makes the connection it runs on refuse every write.
            testenv::exec(QStringLiteral("PRAGMA query_only = 1"));
        } else if (fault == QLatin1String("full")) {
            // Capping max_page_count at the current page count leaves the database no room for a
            // new page.
            testenv::exec(QStringLiteral("PRAGMA max_page_count = ") + testenv::scalar("PRAGMA page_count").toString());
        } else {
            // The other terminal holds the write lock for longer than this one waits.
            testenv::exec(QStringLiteral("PRAGMA busy_timeout = 50"));
            // A second connection named "other" takes the write lock with BEGIN IMMEDIATE and
            // holds it until the checks are done.
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(Connection::sqliteFilePath());
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
        }

        // Longer than a page holds: the write needs room.
        QVERIFY(!insert(QString(10000, QLatin1Char('x'))));

        QCOMPARE(msgbox::script::texts(), QStringList{shown});
        QVERIFY2(monthLog().contains(logged), monthLog().constData());
        // T_LOG stays empty, because the refused insert left nothing.
        QCOMPARE(count("T_LOG"), 0);
        // The lock is given up and the connection closed. Assigning an empty handle then drops the
        // last reference before removeDatabase, as Qt expects.
        if (other.isOpen()) {
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    // A file the terminal does not start on; it stays as it was.
    void aDatabaseFileItCannotUseNamesItsCauseOnConnect_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("besideTheWalOfTheOneBefore");  // the -wal of a save into the database there before
        QTest::addColumn<QString>("cause");                    // %1: the database file
        // 4096 bytes of plain text.
        QTest::newRow("text") << QByteArray(4096, 'x') << false << kNotADatabase;
        // The 16-byte file header SQLite writes, then filler bytes: the start looks right but the
        // rest does not.
        QTest::newRow("a database's start, then garbage")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xFF') << false << kNotADatabase;
        // As SQLite leaves a database file it was asked to open where there was none.
        QTest::newRow("an empty file") << QByteArray() << false << kNoTables;
        // A real database file made from no statements, holding no tables.
        QTest::newRow("a database without tables") << testenv::databaseFileOf({}) << false << kNoTables;
        // The database was replaced while a -wal still held saves of the one before: those pages
        // must not go into another plant's database.
        QTest::newRow("another database beside the -wal of the one before") << anotherDatabase() << true << kForeignWal;
        // Both made before databases carried an identity: the one before was given its identity
        // when the terminal first opened it, and its -wal carries it.
        QTest::newRow("another older database beside the -wal of an older one")
            << testenv::withoutIdentity(anotherDatabase()) << true << kForeignWal;
    }
    void aDatabaseFileItCannotUseNamesItsCauseOnConnect() {
        QFETCH(QByteArray, content);
        QFETCH(bool, besideTheWalOfTheOneBefore);
        QFETCH(QString, cause);
        const QString path = Connection::sqliteFilePath();
        QByteArray wal;
        // Beside an older database, the one before was older too.
        if (content.mid(60, 4) == QByteArray(4, '\0')) {
            gCon.clear();
            testenv::writeFile(path, testenv::withoutIdentity(testenv::readFile(path)));
        }
        // A save through the current connection leaves a -wal. More than 32 bytes means it holds
        // more than the WAL header.
        if (besideTheWalOfTheOneBefore) {
            QVERIFY(insert(QStringLiteral("saved")));
            wal = testenv::readFile(path + "-wal");
            QVERIFY(wal.size() > 32);
        }
        // The connection goes before the files are removed. The -wal and -shm may not exist, so
        // those removals are not checked.
        gCon.clear();
        QVERIFY(QFile::remove(path));
        QFile::remove(path + "-wal");
        QFile::remove(path + "-shm");
        testenv::writeFile(path, content);
        // The old -wal goes back beside the new file, as if the file had been swapped while saves
        // were still in the -wal.
        if (besideTheWalOfTheOneBefore) testenv::writeFile(path + "-wal", wal);

        // Connecting must refuse the file, name the cause in the open-failure box, and leave both
        // the file and the -wal byte for byte as written.
        QVERIFY(!gfDB_CONNECT());
        QCOMPARE(msgbox::script::texts(), QStringList{"데이타베이스를 OPEN 할수 없습니다.\nCAUSE - " + cause.replace("%1", path)});
        QCOMPARE(testenv::readFile(path), content);
        if (besideTheWalOfTheOneBefore) QCOMPARE(testenv::readFile(path + "-wal"), wal);
    }

    void theOdbcConnectionStringFollowsTheSettings_data() {
        QTest::addColumn<PlatformSettings::OdbcDialect>("dialect");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("dataDir");  // beside the program
        QTest::addColumn<QString>("expected");  // empty: no string can carry the values
        QTest::newRow("SQL Server") << PlatformSettings::OdbcDialect::SqlServer << "FreeTDS" << "db1,1433" << "pw" << "data"
                                    << "DRIVER={FreeTDS};Server=db1,1433;UID=sa;PWD=pw; database =MES_QRM;";
        // A value that would end its attribute and add another is quoted as ODBC quotes it.
        QTest::newRow("SQL Server, values with the string's own signs")
            << PlatformSettings::OdbcDialect::SqlServer << "Free}TDS" << "db1;Database=other" << " p}w{ " << "data"
            << "DRIVER={Free}}TDS};Server={db1;Database=other};UID=sa;PWD={ p}}w{ }; database =MES_QRM;";
        // An opening brace alone would begin a braced value that never ends.
        QTest::newRow("SQL Server, a value opening with a brace")
            << PlatformSettings::OdbcDialect::SqlServer << "FreeTDS" << "db1,1433" << "{pw" << "data"
            << "DRIVER={FreeTDS};Server=db1,1433;UID=sa;PWD={{pw}; database =MES_QRM;";
        // A driver trims the blanks around a plain value.
        QTest::newRow("SQL Server, values with a blank at an end")
            << PlatformSettings::OdbcDialect::SqlServer << "FreeTDS" << " db1,1433" << "pw " << "data"
            << "DRIVER={FreeTDS};Server={ db1,1433};UID=sa;PWD={pw }; database =MES_QRM;";
        // The embedded file through the SQLite ODBC driver: 64-bit whole numbers, the busy time-out.
        QTest::newRow("SQLite file") << PlatformSettings::OdbcDialect::Sqlite << "/odbc/libsqlite3odbc.so" << "" << ""
                                     << "data" << "DRIVER={/odbc/libsqlite3odbc.so};Database=%1;Timeout=100000;BigInt=1;";
        // That driver reads a value up to the next semicolon, braces or not.
        QTest::newRow("SQLite file in a folder with a semicolon")
            << PlatformSettings::OdbcDialect::Sqlite << "/odbc/libsqlite3odbc.so" << "" << "" << "data;Database=other"
            << "";
    }
    // Sets the settings globals the connection string is read from, with dataDir made absolute
    // under the sandbox. No string must come back exactly when expected is empty.
    void theOdbcConnectionStringFollowsTheSettings() {
        QFETCH(PlatformSettings::OdbcDialect, dialect);
        QFETCH(QString, driver);
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, dataDir);
        QFETCH(QString, expected);
        gPlatform.odbcDialect = dialect;
        gPlatform.odbcDriver = driver;
        gPlatform.dataDir = sandbox->path(dataDir);
        gsServer = server;
        gsDBUser = "sa";
        gsDBPwd = password;
        gsDBName = "MES_QRM";
        const std::optional<QString> connection = Connection::odbcConnectionString();
        QCOMPARE(connection.has_value(), !expected.isEmpty());
        // For the SQLite row, %1 becomes the path of data/MES_QRM.db under the sandbox.
        if (connection) QCOMPARE(*connection, expected.replace("%1", sandbox->path("data/MES_QRM.db")));
    }
};

QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
