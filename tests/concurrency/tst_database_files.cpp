// A terminal process whose file-size limit its save crosses. The terminal says so and saves
// nothing, or saves and goes on; it never reports a save that is not in the file, and never
// dies at a write.
#include "core/clock.h"
#include "core/db/connection.h"
#include "core/db/database.h"
#include "open_run.h"
#include "support/testenv.h"
#include "terminal_process.h"

#include <QFileInfo>
#include <QTest>

#include <sys/resource.h>

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(17, 45, 0));

const QString kSaved = QStringLiteral("저장이 완료되었습니다.");
const QString kNotSaved = QStringLiteral("저장 실패");
const QString kFull = QStringLiteral("디스크가 가득 차서 데이터베이스에 쓸 수 없습니다.");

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
    void aFileSizeLimitRefusesTheSaveNotTheTerminal_data();
    void aFileSizeLimitRefusesTheSaveNotTheTerminal();
};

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
