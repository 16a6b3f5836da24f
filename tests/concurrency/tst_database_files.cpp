// A terminal process whose database files change under it, or whose file-size limit its save
// crosses. The terminal says so and saves nothing, or saves and goes on; it never reports a
// save that is not in the file, never dies at a write, and no database gets another's pages. A
// terminal started afterwards works on a sound file or says what is wrong.
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/db/database.h"
#include "open_run.h"
#include "support/testenv.h"
#include "terminal_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(17, 45, 0));

const QString kSaved = QStringLiteral("저장이 완료되었습니다.");
const QString kNotSaved = QStringLiteral("저장 실패");
const QString kMoved = QStringLiteral(
    "데이터베이스 파일이 지워졌거나 다른 파일로 바뀌었습니다. 저장하지 않았습니다. 프로그램을 다시 시작하여 주십시요.");
const QString kFull = QStringLiteral("디스크가 가득 차서 데이터베이스에 쓸 수 없습니다.");
const QString kCannotOpen = QStringLiteral("데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ");
const QString kForeignWal = kCannotOpen + QStringLiteral(
    "데이터베이스 파일 옆의 -wal 파일이 이 데이터베이스의 것이 아닙니다: %1-wal\n데이터베이스 파일이 바뀌었거나 "
    "옮겨졌습니다. 모든 터미널을 끝낸 뒤 데이터 폴더의 파일을 확인하여 주십시요.");
const QString kWalGone = kCannotOpen + QStringLiteral(
    "데이터베이스의 -wal 파일이 지워졌거나 바뀌었습니다. 모든 터미널을 끝낸 뒤 다시 시작하여 주십시요.");

// Presses the terminal's button once more and waits for what it is told.
bool press(TerminalProcess& terminal) {
    terminal.go();
    terminal.flush();
    return terminal.answered();
}

// A file-size limit on a running process (ulimit -f), as the installation or a session sets it.
bool limitFileSize(const TerminalProcess& terminal, rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    return ::prlimit(pid_t(terminal.processId()), RLIMIT_FSIZE, &limit, nullptr) == 0;
}

}  // namespace

class DatabaseFilesTest : public QObject {
    Q_OBJECT
private slots:
    void filesChangedUnderARunningTerminal_data();
    void filesChangedUnderARunningTerminal();
    void anotherProgramWritesTheUserVersion_data();
    void anotherProgramWritesTheUserVersion();
    void aFileSizeLimitRefusesTheSaveNotTheTerminal_data();
    void aFileSizeLimitRefusesTheSaveNotTheTerminal();
};

void DatabaseFilesTest::filesChangedUnderARunningTerminal_data() {
    QTest::addColumn<QString>("fault");
    // "older databases": the database and the other one made before databases carried an
    // identity; "a link": the database's path a link to the file on another disk; "a terminal
    // started since": a terminal connects, and ends, between the change and the running
    // terminal's press.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("runningSaves");          // the running terminal presses 작업종료 before it ends
    QTest::addColumn<QString>("startedMeanwhile");   // told a terminal that ends the run while the first runs
    QTest::addColumn<QString>("startedAfterwards");  // told a terminal that starts once both ended
    // The run in the file at the path at last (empty: as before the change), or "another plant"
    // when that file must be the other plant's database exactly as it was put there.
    QTest::addColumn<QString>("inTheEnd");
    // Whether the save made before the change is in this plant's file at last.
    QTest::addColumn<bool>("saveKept");

    // The -wal keeps the saves of the database before: the new one must not get its pages.
    QTest::newRow("replaced by another database") << "replaced by another database" << "" << true << kForeignWal
                                                  << kForeignWal << "another plant" << true;
    QTest::newRow("another database copied over it") << "another database copied over it" << "" << true
                                                     << kForeignWal << kForeignWal << "another plant" << true;
    // Not even when the running terminal ends without another save, which would copy its -wal.
    QTest::newRow("another database copied over it, the terminal ends without a save")
        << "another database copied over it" << "" << false << kForeignWal << kForeignWal << "another plant" << true;
    // Given an identity by the first terminal that opened it, the older database is guarded too.
    QTest::newRow("another older database copied over an older one")
        << "another database copied over it" << "older databases" << true << kForeignWal << kForeignWal
        << "another plant" << true;
    // The terminals started since share an index of their own: the later one saves soundly.
    QTest::newRow("-shm deleted") << "-shm deleted" << "" << true << kSaved << "connected" << kEndBooked << true;
    // The running terminal copies the saves the -wal held into the file, through the -wal it
    // holds open, before it refuses further saves: the next terminal starts on them.
    QTest::newRow("-wal deleted") << "-wal deleted" << "" << true << kSaved << "connected" << kEndBooked << true;
    QTest::newRow("-wal deleted, the terminal ends without a save")
        << "-wal deleted" << "" << false << kSaved << "connected" << kEndBooked << true;
    // The checks look where SQLite keeps the -wal and -shm: beside the file the link names.
    QTest::newRow("-wal deleted, the database's path a link") << "-wal deleted" << "a link" << true << kSaved
                                                              << "connected" << kEndBooked << true;
    // The index went too, and a terminal started since shares a new one: the -wal the running
    // terminal holds open no longer belongs with what the terminals share, and copying it into
    // the file would write its pages under the other terminals'. Its saves are lost.
    QTest::newRow("-wal and -shm deleted, a terminal started since")
        << "-wal and -shm deleted" << "a terminal started since" << true << kSaved << "connected" << kEndBooked
        << false;
}

void DatabaseFilesTest::filesChangedUnderARunningTerminal() {
    QFETCH(QString, fault);
    QFETCH(QString, setting);
    QFETCH(bool, runningSaves);
    QFETCH(QString, startedMeanwhile);
    QFETCH(QString, startedAfterwards);
    QFETCH(QString, inTheEnd);
    QFETCH(bool, saveKept);

    testenv::Sandbox sandbox;
    Clock::pin(kNow);
    QVERIFY(testenv::openFixtureDatabase(openRunFixture()));
    const QString path = Connection::sqliteFilePath();
    const QString dataDir = QFileInfo(path).absolutePath();
    const QString before = testenv::scalar(kRunState).toString();
    QByteArray another = testenv::databaseFileOf({testenv::readSource(QStringLiteral("db/sqlite/schema.sql"))});
    // The files as the terminals find them; faults are done to the file itself.
    QString file = path;
    gCon.clear();
    if (setting == QLatin1String("older databases")) {
        testenv::writeFile(path, testenv::withoutIdentity(testenv::readFile(path)));
        another = testenv::withoutIdentity(another);
    } else if (setting == QLatin1String("a link")) {
        file = sandbox.path(QStringLiteral("other-disk/TEST.db"));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(QFile::rename(path, file));
        QVERIFY(QFile::link(file, path));
    }

    TerminalProcess running(dataDir, QStringLiteral("end"));
    QVERIFY2(running.ready(), qPrintable(running.errors()));
    // A save, so that the -wal holds saves when the files change.
    QVERIFY(gfEXECUTE(Statement{QStringLiteral("INSERT INTO B_CAR (car_code, car_name) VALUES (?, ?)"),
                                {QStringLiteral("SAVED"), QStringLiteral("a save before")}},
                      QStringLiteral("before")));
    gCon.clear();
    testenv::changeDatabaseFiles(fault, file, another);
    if (QTest::currentTestFailed()) return;
    if (setting == QLatin1String("a terminal started since")) {
        TerminalProcess since(dataDir, QStringLiteral("connect"));
        QVERIFY2(since.ready(), qPrintable(since.errors()));
        QVERIFY(press(since));
        QVERIFY2(since.finished(), qPrintable(since.errors()));
        QCOMPARE(since.outcome(), QStringLiteral("connected"));
    }

    if (runningSaves) {
        QVERIFY(press(running));
        // What the run screen reads after the refusal comes from whatever the file holds now.
        const QString told = running.outcome();
        QVERIFY2(told.startsWith(kNotSaved) && told.endsWith(QStringLiteral(" / ") + kMoved), qPrintable(told));
    } else {
        QVERIFY2(running.finished(), qPrintable(running.errors()));
    }

    TerminalProcess meanwhile(dataDir, QStringLiteral("end"));
    if (meanwhile.ready()) QVERIFY(press(meanwhile));
    QCOMPARE(meanwhile.outcome(), QString(startedMeanwhile).replace(QStringLiteral("%1"), file));
    QVERIFY2(running.finished(), qPrintable(running.errors()));
    QCOMPARE(meanwhile.exitCode(), startedMeanwhile == kSaved ? 0 : 3);

    TerminalProcess afterwards(dataDir, QStringLiteral("connect"));
    QVERIFY2(afterwards.ready(), qPrintable(afterwards.errors()));
    QVERIFY(press(afterwards));
    QVERIFY2(afterwards.finished(), qPrintable(afterwards.errors()));
    QCOMPARE(afterwards.outcome(), QString(startedAfterwards).replace(QStringLiteral("%1"), file));

    if (inTheEnd == QLatin1String("another plant")) {
        QCOMPARE(testenv::readFile(file), another);
    } else {
        QVERIFY(gfDB_CONNECT());
        QCOMPARE(testenv::scalar(kRunState).toString(), inTheEnd.isEmpty() ? before : inTheEnd);
        // No save a terminal confirmed is lost, but where no terminal could copy it in.
        QCOMPARE(testenv::scalar(QStringLiteral("SELECT car_name FROM B_CAR WHERE car_code = 'SAVED'")).toString(),
                 saveKept ? QStringLiteral("a save before") : QString());
    }
}

// Another program (a tool, a terminal of an older version) writes SQLite's user version, where the
// database keeps its identity, while a terminal runs: the -wal then holds a header with that
// value. Only another identity there is evidence of another database's -wal; a terminal started
// meanwhile on a header without one starts, and every terminal saves.
void DatabaseFilesTest::anotherProgramWritesTheUserVersion_data() {
    QTest::addColumn<int>("userVersion");
    QTest::addColumn<QString>("startedMeanwhile");  // told a terminal that connects meanwhile
    QTest::newRow("0: no identity, no evidence") << 0 << "connected";
    QTest::newRow("another identity: evidence") << 20240305 << kForeignWal;
}

void DatabaseFilesTest::anotherProgramWritesTheUserVersion() {
    QFETCH(int, userVersion);
    QFETCH(QString, startedMeanwhile);

    testenv::Sandbox sandbox;
    Clock::pin(kNow);
    QVERIFY(testenv::openFixtureDatabase(openRunFixture()));
    const QString path = Connection::sqliteFilePath();
    const QString dataDir = QFileInfo(path).absolutePath();
    const QVariant identity = testenv::scalar(QStringLiteral("PRAGMA user_version"));
    gCon.clear();

    TerminalProcess running(dataDir, QStringLiteral("end"));
    QVERIFY2(running.ready(), qPrintable(running.errors()));
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, QByteArray("PRAGMA user_version = " + QByteArray::number(userVersion)).constData(),
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(other);

    TerminalProcess meanwhile(dataDir, QStringLiteral("connect"));
    QVERIFY2(meanwhile.ready(), qPrintable(meanwhile.errors()));
    QVERIFY(press(meanwhile));
    QVERIFY2(meanwhile.finished(), qPrintable(meanwhile.errors()));
    QCOMPARE(meanwhile.outcome(), QString(startedMeanwhile).replace(QStringLiteral("%1"), path));
    // The running terminal saves into the file it opened, which holds its identity still.
    QVERIFY(press(running));
    QVERIFY2(running.finished(), qPrintable(running.errors()));
    QCOMPARE(running.outcome(), kSaved);

    QVERIFY(gfDB_CONNECT());
    QCOMPARE(testenv::scalar(kRunState).toString(), kEndBooked);
    QCOMPARE(testenv::scalar(QStringLiteral("PRAGMA user_version")), identity);
}

void DatabaseFilesTest::aFileSizeLimitRefusesTheSaveNotTheTerminal_data() {
    QTest::addColumn<bool>("checkpointDue");  // the save brings the -wal to the size SQLite copies it back at
    QTest::addColumn<QStringList>("told");    // per press of 작업종료; the limit is lifted after the first
    // The -wal cannot grow: nothing is written, and the end works once the limit is lifted.
    QTest::newRow("the save crosses the limit") << false << QStringList{kNotSaved + " / " + kFull, kSaved};
    // The save fits into the -wal; copying it back into the database file does not.
    QTest::newRow("the checkpoint after the save crosses the limit") << true << QStringList{kSaved};
}

void DatabaseFilesTest::aFileSizeLimitRefusesTheSaveNotTheTerminal() {
    QFETCH(bool, checkpointDue);
    QFETCH(QStringList, told);

    testenv::Sandbox sandbox;
    Clock::pin(kNow);
    QVERIFY(testenv::openFixtureDatabase(openRunFixture()));
    const QString path = Connection::sqliteFilePath();
    const QString before = testenv::scalar(kRunState).toString();
    if (checkpointDue) {
        // 8 MB in the file, then over 1000 pages more in the -wal alone, where SQLite copies the
        // -wal back after the next save; the copy writes far beyond the limit.
        testenv::exec(QStringLiteral("CREATE TABLE pad (x BLOB)"));
        testenv::exec(QStringLiteral("INSERT INTO pad VALUES (zeroblob(8000000))"));
        testenv::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        testenv::exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        testenv::exec(QStringLiteral("INSERT INTO pad VALUES (zeroblob(4200000))"));
    } else {
        testenv::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    TerminalProcess terminal(QFileInfo(path).absolutePath(), QStringLiteral("end"));
    QVERIFY2(terminal.ready(), qPrintable(terminal.errors()));
    // Room for the end's save in the -wal only where a checkpoint is due.
    const qint64 wal = QFileInfo(path + QStringLiteral("-wal")).size();
    QVERIFY(limitFileSize(terminal, rlim_t(checkpointDue ? wal + (1 << 20) : std::max<qint64>(wal, 4096))));

    for (qsizetype i = 0; i < told.size(); ++i) {
        if (i > 0) {
            QCOMPARE(testenv::scalar(kRunState).toString(), before);
            QVERIFY(limitFileSize(terminal, RLIM_INFINITY));
        }
        QVERIFY2(press(terminal), qPrintable(terminal.errors()));
    }
    // The terminal was not ended by the limit.
    QVERIFY2(terminal.finished(), qPrintable(terminal.errors()));
    QCOMPARE(terminal.outcome(), told.join(QStringLiteral(" / ")));
    QCOMPARE(testenv::scalar(kRunState).toString(), kEndBooked);
    // Without the limit the -wal goes into the file whole.
    QCOMPARE(testenv::rows(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).value(0).value(0).toInt(), 0);
    QCOMPARE(testenv::scalar(kRunState).toString(), kEndBooked);
}

QTEST_GUILESS_MAIN(DatabaseFilesTest)
#include "tst_database_files.moc"
