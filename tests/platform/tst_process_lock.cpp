// The lock files of the single copy and of a first start: a running process holds one until it
// ends, however it ends; a lock file no running process holds, as a power cut or a killed start
// leaves it, is taken over at once, by one process of several.
#include "platform/process_lock.h"
#include "support/another_account.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Another process of the test program: takes the lock once when "go" comes on its input (at
// once without "--on-go"), prints "taken", "held" or why the lock is unavailable, and keeps what
// it took until its input closes.
int holder(const QString& path, bool onGo) {
    std::string line;
    if (onGo) std::getline(std::cin, line);
    ProcessLock lock(path);
    switch (lock.tryLock()) {
    case ProcessLock::Outcome::Taken: std::puts("taken"); break;
    case ProcessLock::Outcome::HeldByAnother: std::puts("held"); break;
    case ProcessLock::Outcome::Unavailable: std::puts(qPrintable(lock.reason())); break;
    }
    std::fflush(stdout);
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

struct Holder {
    // account: the account the holder runs as; none: this process's.
    Holder(const QString& path, bool onGo, testenv::AnotherAccount* account = nullptr) {
        QStringList arguments{QStringLiteral("--hold"), path};
        if (onGo) arguments << QStringLiteral("--on-go");
        if (account)
            account->start(process, QCoreApplication::applicationFilePath(), arguments);
        else
            process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    ~Holder() {
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) process.kill();
        process.waitForFinished(10000);
    }
    QByteArray answer() {
        if (!process.canReadLine() && !process.waitForReadyRead(30000)) return "no answer";
        return process.readLine().trimmed();
    }
    QProcess process;
};

}  // namespace

class ProcessLockTest : public QObject {
    Q_OBJECT
private slots:
    void aLockFileNoRunningProcessHoldsIsTakenOver_data() {
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("empty, as a power cut early in a start leaves it") << QByteArray();
        QTest::newRow("naming a process that has ended") << QByteArray("2147483647\nterminal\nhost\n");
        // After a reboot the number may belong to any process, of any account.
        QTest::newRow("naming a live process of another boot") << QByteArray("1\nterminal\nhost\n");
        QTest::newRow("bytes that name nothing") << QByteArray("\xFF\x00\x13garbage", 10);
    }
    void aLockFileNoRunningProcessHoldsIsTakenOver() {
        QFETCH(QByteArray, left);
        const QString path = dir.filePath(QStringLiteral("data.lock"));
        writeFile(path, left);

        ProcessLock lock(path);
        QCOMPARE(lock.tryLock(), ProcessLock::Outcome::Taken);
        ProcessLock another(path);
        QCOMPARE(another.tryLock(), ProcessLock::Outcome::HeldByAnother);
        lock.unlock();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(another.tryLock(), ProcessLock::Outcome::Taken);
    }

    // A running holder keeps its lock, and gives it up by ending, whichever way it ends.
    void aRunningHolderKeepsItsLockUntilItEnds_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("the holder ends") << false;
        QTest::newRow("the holder is killed") << true;
    }
    void aRunningHolderKeepsItsLockUntilItEnds() {
        QFETCH(bool, killed);
        const QString path = dir.filePath(QStringLiteral("terminal.lock"));
        auto running = std::make_unique<Holder>(path, false);
        QCOMPARE(running->answer(), QByteArray("taken"));

        ProcessLock lock(path);
        QCOMPARE(lock.tryLock(), ProcessLock::Outcome::HeldByAnother);
        if (killed) {
            running->process.kill();
            QVERIFY(running->process.waitForFinished(10000));
        }
        running.reset();
        QCOMPARE(lock.tryLock(), ProcessLock::Outcome::Taken);
    }

    // Several starts after a power cut find the same lock file left over at once.
    void oneOfManyTakesOverALeftLockFile() {
        const QString path = dir.filePath(QStringLiteral("data.lock"));
        writeFile(path, QByteArray());
        std::vector<std::unique_ptr<Holder>> starts;
        for (int i = 0; i < 12; ++i) starts.push_back(std::make_unique<Holder>(path, true));
        for (const auto& start : starts) QVERIFY(start->process.waitForStarted(30000));
        for (const auto& start : starts) start->process.write("go\n");

        QByteArrayList answers;
        for (const auto& start : starts) answers << start->answer();
        QCOMPARE(answers.count("taken"), 1);
        QCOMPARE(answers.count("held"), starts.size() - 1);
    }

    // A terminal of another account shares the program folder: it finds this account's lock file
    // held while its holder runs, and takes it over once the holder has gone, however it went.
    void anotherAccountSeesTheLock_data() {
        QTest::addColumn<bool>("holderRuns");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("its holder runs: held") << true << QByteArray("held");
        QTest::newRow("its holder was killed: taken over") << false << QByteArray("taken");
    }
    void anotherAccountSeesTheLock() {
        QFETCH(bool, holderRuns);
        QFETCH(QByteArray, answer);
        testenv::AnotherAccount nobody;
        if (!nobody.unavailable().isEmpty()) QSKIP(qPrintable(nobody.unavailable()));
        QTemporaryDir shared;
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 0777) == 0);
        const QString path = QDir(shared.path()).filePath(QStringLiteral("terminal.lock"));
        auto running = std::make_unique<Holder>(path, false);
        QCOMPARE(running->answer(), QByteArray("taken"));
        if (!holderRuns) {
            running->process.kill();
            QVERIFY(running->process.waitForFinished(10000));
            QVERIFY(QFile::exists(path));
        }

        Holder other(path, false, &nobody);
        if (!other.process.waitForStarted(30000))
            QSKIP(qPrintable(QStringLiteral("the account nobody cannot run this program (%1)").arg(other.process.errorString())));
        QCOMPARE(other.answer(), answer);
    }

    void aLockFileThatCannotBeMadeSaysWhy_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder in its place") << "taken/by/a/folder" << "Is a directory";
        QTest::newRow("its folder missing") << "missing/data.lock" << "No such file or directory";
    }
    void aLockFileThatCannotBeMadeSaysWhy() {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken/by/a/folder")));
        ProcessLock lock(dir.filePath(place));
        QCOMPARE(lock.tryLock(), ProcessLock::Outcome::Unavailable);
        QCOMPARE(lock.reason(), reason);
    }

private:
    QTemporaryDir dir;
};

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], "--hold") == 0)
        return holder(QString::fromLocal8Bit(argv[2]), argc > 3 && qstrcmp(argv[3], "--on-go") == 0);
    QCoreApplication app(argc, argv);
    ProcessLockTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_process_lock.moc"
