// The background LibreOffice. With a stand-in helper: how the terminal reads the helper's
// answers, allows for a start of LibreOffice, gets over a helper that fails, talks nonsense,
// hangs or dies, and takes one job at a time. For real: a LibreOffice or helper that died is
// started anew by the next print, a LibreOffice that hangs is ended with its helper, and no
// LibreOffice or profile outlives the terminal, however the terminal ends.
#include "platform/office.h"
#include "platform/program.h"
#include "platform/spreadsheet.h"
#include "support/office_stand_in.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <signal.h>
#include <sys/stat.h>

namespace {

const QString kTicketTemplate = QStringLiteral("update-source/EXCEL/QRM_GongJung_JunPyo(Barcode).xls");

// The processes that have not ended, with their process groups (an ended one may linger as a
// zombie until whoever inherited it reaps it).
QHash<qint64, qint64> livingProcesses() {
    QHash<qint64, qint64> groupOf;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(0) != "Z" && fields.at(0) != "X") groupOf.insert(pid, fields.at(2).toLongLong());
    }
    return groupOf;
}

bool groupLives(qint64 group) { return !livingProcesses().keys(group).isEmpty(); }

bool groupGone(qint64 group, int withinMs) {
    return QTest::qWaitFor([group] { return !groupLives(group); }, withinMs);
}

// Whether every one of the processes has ended, waiting for them at most withinMs.
bool allGone(const QSet<qint64>& pids, int withinMs) {
    return QTest::qWaitFor(
        [&pids] {
            const QHash<qint64, qint64> living = livingProcesses();
            return std::none_of(pids.begin(), pids.end(), [&living](qint64 pid) { return living.contains(pid); });
        },
        withinMs);
}

// The living processes whose command line names the path: the LibreOffices with a profile in
// it, whatever their process group.
QList<qint64> processesNaming(const QString& path) {
    QList<qint64> found;
    const QByteArray name = QFile::encodeName(path);
    for (const qint64 pid : livingProcesses().keys()) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(name)) found.append(pid);
    }
    return found;
}

// The folder of LibreOffice profiles the running helper was given: its last argument.
QString profilesOf(qint64 helper) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(helper));
    if (!cmdline.open(QIODevice::ReadOnly)) return QString();
    const QList<QByteArray> arguments = cmdline.readAll().split('\0');
    return arguments.size() > 1 ? QFile::decodeName(arguments.at(arguments.size() - 2)) : QString();
}

// Prints a filled ticket template into the PDF through the background LibreOffice.
bool printTicket(const QString& pdf, QString* error) {
    Spreadsheet sheet;
    if (!sheet.open(testenv::sourcePath(kTicketTemplate), error)) return false;
    sheet.setCell(2, 2, QStringLiteral("쏘나타"));
    return sheet.print(1, pdf, error);
}

bool officeMissing() { return QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(); }

// The terminal as a child process: prints once, says its LibreOffice's process group on its
// output, then ends as asked: "program end" (the terminal's own end), "return from main" or
// "killed" (it waits for the test to kill it).
int printThenEnd(const QString& how, const QString& pdf) {
    QString error;
    if (!printTicket(pdf, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    std::printf("%lld\n", office::helperProcessId());
    std::fflush(stdout);
    if (how == QLatin1String("program end")) program::end(0);
    if (how == QLatin1String("killed")) QThread::sleep(600);
    return 0;
}

}  // namespace

class TestOffice : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void oneJobAtATime();
    void aTicketPrintHasTwoMinutes();
    void restartsAfterDeath_data();
    void restartsAfterDeath();
    void hungOfficeEnds_data();
    void hungOfficeEnds();
    void endsWithTheTerminal_data();
    void endsWithTheTerminal();
};

void TestOffice::answers_data() {
    QTest::addColumn<bool>("warmUp");  // a start was handed in first, which the stand-in refuses
    QTest::addColumn<double>("seconds");  // before the stand-in answers
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");  // empty: the job succeeds
    QTest::newRow("done") << false << 0.2 << "ok" << "";
    QTest::newRow("failed") << false << 0.2 << "error" << "paper jam";
    QTest::newRow("nonsense") << false << 0.2 << "nonsense" << "the spreadsheet helper answered nonsense: PC LOAD LETTER";
    QTest::newRow("helper dies") << false << 0.2 << "die" << "helper broke down";
    QTest::newRow("helper hangs") << false << 0.2 << "hang" << "printing took longer than 1 seconds";
    // The start's own answer is not taken for the job's.
    QTest::newRow("done after a failed start") << true << 0.2 << "ok" << "";
    QTest::newRow("failed after a failed start") << true << 0.2 << "error" << "paper jam";
    // One time for the whole job, whatever the helper does before it answers (a start of
    // LibreOffice included): a slow answer fails as a hung one does.
    QTest::newRow("answer after the time") << false << 1.5 << "ok" << "printing took longer than 1 seconds";
}

void TestOffice::answers() {
    QFETCH(bool, warmUp);
    QFETCH(double, seconds);
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    {
        const standin::Office helper(seconds, answer);
        if (warmUp) office::startInBackground();
        QString error;
        QCOMPARE(office::run(QJsonObject{{QStringLiteral("copies"), 1}}, 1000, &error), reason.isEmpty());
        QCOMPARE(error, reason);
    }
    // Nothing of the failed job stays behind: the next job goes through.
    const standin::Office helper(0, QStringLiteral("ok"));
    QString error;
    QVERIFY2(office::run(QJsonObject{{QStringLiteral("copies"), 1}}, 5000, &error), qPrintable(error));
}

void TestOffice::oneJobAtATime() {
    const standin::Office helper(1, QStringLiteral("ok"));
    QString secondError;
    bool second = true;
    QTimer::singleShot(200, [&] { second = office::run(QJsonObject{{QStringLiteral("copies"), 1}}, 5000, &secondError); });
    QString error;
    QVERIFY2(office::run(QJsonObject{{QStringLiteral("copies"), 1}}, 5000, &error), qPrintable(error));
    QVERIFY(!second);
    QCOMPARE(secondError, QStringLiteral("another print is still running"));
}

// The ticket print's own time: a helper that never answers fails the print after two minutes
// (here a thousand times faster).
void TestOffice::aTicketPrintHasTwoMinutes() {
    const standin::Office helper(0, QStringLiteral("hang"));
    office::script::speedUpTime(1000);
    testenv::Sandbox sandbox;
    QString error;
    QVERIFY(!printTicket(sandbox.path(QStringLiteral("ticket.pdf")), &error));
    QCOMPARE(error, QStringLiteral("printing took longer than 120 seconds"));
}

void TestOffice::restartsAfterDeath_data() {
    QTest::addColumn<QString>("killed");
    QTest::newRow("LibreOffice") << "LibreOffice";
    QTest::newRow("helper") << "helper";
}

void TestOffice::restartsAfterDeath() {
    QFETCH(QString, killed);
    if (officeMissing()) QSKIP("LibreOffice (soffice) is not installed");
    testenv::Sandbox sandbox;
    QString error;
    QVERIFY2(printTicket(sandbox.path(QStringLiteral("first.pdf")), &error), qPrintable(error));
    const qint64 helper = office::helperProcessId();
    const QList<qint64> officePids = livingProcesses().keys(helper);
    QVERIFY(officePids.size() > 1);

    // Killed itself, or taken along by its killed helper, LibreOffice goes.
    if (killed == QLatin1String("helper")) {
        ::kill(pid_t(helper), SIGKILL);
        QVERIFY(groupGone(helper, 10000));
    } else {
        for (const qint64 pid : officePids)
            if (pid != helper) ::kill(pid_t(pid), SIGKILL);
        QVERIFY(QTest::qWaitFor([helper] { return livingProcesses().keys(helper) == QList<qint64>{helper}; }, 10000));
    }
    const QString pdf = sandbox.path(QStringLiteral("second.pdf"));
    QVERIFY2(printTicket(pdf, &error), qPrintable(error));
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The helper starts a LibreOffice anew; a new helper does so for a killed one.
    QCOMPARE(office::helperProcessId() == helper, killed == QLatin1String("LibreOffice"));
}

void TestOffice::hungOfficeEnds_data() {
    QTest::addColumn<bool>("restarted");  // the job finds LibreOffice dead and starts it anew
    // LibreOffice is stopped (SIGSTOP: alive, never answering), a LibreOffice started meanwhile
    // too; otherwise it waits for a picture that never comes.
    QTest::addColumn<bool>("stopped");
    QTest::newRow("running LibreOffice") << false << false;
    QTest::newRow("restarted LibreOffice") << true << false;
    QTest::newRow("stopped LibreOffice") << false << true;
    QTest::newRow("LibreOffice stopped while it starts") << true << true;
}

void TestOffice::hungOfficeEnds() {
    QFETCH(bool, restarted);
    QFETCH(bool, stopped);
    if (officeMissing()) QSKIP("LibreOffice (soffice) is not installed");
    testenv::Sandbox sandbox;
    QString error;
    QVERIFY2(office::run(QJsonObject{{QStringLiteral("start"), true}}, 240000, &error), qPrintable(error));
    const qint64 helper = office::helperProcessId();
    const QString profiles = profilesOf(helper);
    QVERIFY(QFileInfo(profiles).isDir());
    QVERIFY(processesNaming(profiles).size() > 1);  // the helper and its LibreOffice
    if (restarted) {
        for (const qint64 pid : livingProcesses().keys(helper))
            if (pid != helper) ::kill(pid_t(pid), SIGKILL);
        QVERIFY(QTest::qWaitFor([helper] { return livingProcesses().keys(helper) == QList<qint64>{helper}; }, 10000));
    }

    // Every process the helper's group holds while the job waits, a LibreOffice it starts
    // meanwhile included (stopped as soon as it shows where the row says so).
    QSet<qint64> members;
    const auto watch = [&] {
        for (const qint64 pid : livingProcesses().keys(helper)) {
            members.insert(pid);
            if (stopped && pid != helper) ::kill(pid_t(pid), SIGSTOP);
        }
    };
    watch();
    QTimer watching;
    QObject::connect(&watching, &QTimer::timeout, watch);
    watching.start(20);

    const QString workbook = sandbox.path(QStringLiteral("workbook.xls"));
    QVERIFY(QFile::copy(testenv::sourcePath(kTicketTemplate), workbook));
    QJsonObject job{{QStringLiteral("workbook"), workbook},
                    {QStringLiteral("copies"), 1},
                    {QStringLiteral("pdf"), sandbox.path(QStringLiteral("hung.pdf"))}};
    if (!stopped) {
        // LibreOffice waits for a picture that never comes: a pipe nobody writes to.
        const QString picture = sandbox.path(QStringLiteral("picture.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
        job[QStringLiteral("pictures")] = QJsonArray{
            QJsonObject{{QStringLiteral("row"), 7}, {QStringLiteral("col"), 2}, {QStringLiteral("image"), picture}}};
    }
    // One time for the job, a start of LibreOffice included; the message says that time.
    QVERIFY(!office::run(job, 3000, &error));
    watching.stop();
    QCOMPARE(error, QStringLiteral("printing took longer than 3 seconds"));

    // The helper and every process of its group are gone, their profiles too.
    QVERIFY(members.size() > 1);  // the helper and its LibreOffice
    QVERIFY(allGone(members, 10000));
    QVERIFY(groupGone(helper, 10000));
    QVERIFY(processesNaming(profiles).isEmpty());
    QVERIFY(!QFileInfo::exists(profiles));

    // The next print starts them anew; shut down, they go as well.
    const QString pdf = sandbox.path(QStringLiteral("after.pdf"));
    QVERIFY2(printTicket(pdf, &error), qPrintable(error));
    QVERIFY(QFileInfo(pdf).size() > 0);
    const qint64 next = office::helperProcessId();
    const QString nextProfiles = profilesOf(next);
    const QList<qint64> nextMembers = livingProcesses().keys(next);
    QVERIFY(nextMembers.size() > 1);
    office::shutDown();
    QVERIFY(allGone(QSet<qint64>(nextMembers.begin(), nextMembers.end()), 60000));
    QVERIFY(groupGone(next, 10000));
    QVERIFY(!QFileInfo::exists(nextProfiles));
}

void TestOffice::endsWithTheTerminal_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("shut down") << "shut down";
    QTest::newRow("program end") << "program end";
    QTest::newRow("return from main") << "return from main";
    QTest::newRow("killed") << "killed";
}

void TestOffice::endsWithTheTerminal() {
    QFETCH(QString, how);
    if (officeMissing()) QSKIP("LibreOffice (soffice) is not installed");
    testenv::Sandbox sandbox;
    const QString pdf = sandbox.path(QStringLiteral("ticket.pdf"));
    qint64 group = 0;
    QString profiles;
    if (how == QLatin1String("shut down")) {
        QString error;
        QVERIFY2(printTicket(pdf, &error), qPrintable(error));
        group = office::helperProcessId();
        profiles = profilesOf(group);
        office::shutDown();
        QCOMPARE(office::helperProcessId(), 0);
    } else {
        QProcess terminal;
        terminal.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-then"), how, pdf});
        QVERIFY(terminal.waitForReadyRead(240000));
        group = terminal.readLine().trimmed().toLongLong();
        profiles = profilesOf(group);
        if (how == QLatin1String("killed")) terminal.kill();
        QVERIFY(terminal.waitForFinished(60000));
    }
    QVERIFY(group > 0);
    QVERIFY(!profiles.isEmpty());
    QVERIFY(groupGone(group, 60000));
    QVERIFY(!QFileInfo::exists(profiles));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--print-then")
        return printThenEnd(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestOffice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_office.moc"
