// Terminals starting at the same moment on one data folder, as after the installation of an
// embedded plant or a power cut of the whole hall: each is a process of its own that connects
// at the common start signal. Every one of them connects, and the data folder holds one
// complete database in WAL mode, with nothing half-made beside it.
#include "core/db/connection.h"
#include "core/db/database.h"
#include "support/testenv.h"
#include "terminal_process.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <vector>

namespace {

}  // namespace

class FirstStartsTest : public QObject {
    Q_OBJECT
private slots:
    void startsAtOnce_data();
    void startsAtOnce();
};

void FirstStartsTest::startsAtOnce_data() {
    QTest::addColumn<bool>("databaseExists");
    QTest::addColumn<int>("terminals");
    // One of them builds the demo plant while the others wait for it.
    QTest::newRow("a first start of many on a missing data folder") << false << 16;
    // Each finds the file in another mode; one switches it while the others wait and try again.
    QTest::newRow("many starts on a database in rollback-journal mode") << true << 16;
}

void FirstStartsTest::startsAtOnce() {
    QFETCH(bool, databaseExists);
    QFETCH(int, terminals);

    testenv::Sandbox sandbox;
    testenv::installDemoPlant();
    const QString path = Connection::sqliteFilePath();
    if (databaseExists) {
        QVERIFY(testenv::openFixtureDatabase());
        gCon.clear();
        testenv::useRollbackJournal(path);
    }
    const QString dataDir = QFileInfo(path).absolutePath();

    std::vector<std::unique_ptr<TerminalProcess>> starting;
    for (int i = 0; i < terminals; ++i) starting.push_back(std::make_unique<TerminalProcess>(dataDir, QStringLiteral("connect")));
    for (const auto& terminal : starting) QVERIFY2(terminal->ready(), qPrintable(terminal->errors()));
    for (const auto& terminal : starting) terminal->go();
    for (const auto& terminal : starting) terminal->flush();
    for (const auto& terminal : starting) {
        QVERIFY2(terminal->finished(), qPrintable(terminal->errors()));
        QCOMPARE(terminal->outcome(), QStringLiteral("connected"));
    }

    // One database, complete, in WAL mode; nothing half-made beside the data folder or in it
    // (a -wal and a -shm stay where two terminals ended at the same moment).
    QCOMPARE(testenv::journalModeBytes(path), testenv::kWalMode);
    QCOMPARE(QDir(QFileInfo(dataDir).absolutePath()).entryList({QFileInfo(dataDir).fileName() + QStringLiteral("*")},
                                                                QDir::AllEntries | QDir::Hidden),
             QStringList{QFileInfo(dataDir).fileName()});
    const QString name = QFileInfo(path).fileName();
    for (const QString& file : QDir(dataDir).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(QStringList({name, name + QStringLiteral("-wal"), name + QStringLiteral("-shm")}).contains(file),
                 qPrintable(file));
    QVERIFY(gfDB_CONNECT());
    if (!databaseExists)
        QVERIFY(testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER")).toInt() > 0);
}

QTEST_GUILESS_MAIN(FirstStartsTest)
#include "tst_first_starts.moc"
