// The background LibreOffice. With a stand-in helper: how the terminal reads the helper's
// answers, gets over a helper that fails, talks nonsense, hangs or dies, and takes one job at a
// time. For real: a LibreOffice or helper that died is started anew by the next print, and no
// LibreOffice outlives the terminal, however the terminal ends.
#include "platform/office.h"
#include "platform/program.h"
#include "platform/spreadsheet.h"
#include "support/office_stand_in.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <signal.h>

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
    std::printf("%lld\n", office::officeProcessGroup());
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
    void restartsAfterDeath_data();
    void restartsAfterDeath();
    void endsWithTheTerminal_data();
    void endsWithTheTerminal();
};

void TestOffice::answers_data() {
    QTest::addColumn<bool>("warmUp");  // a start was handed in first, which the stand-in refuses
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");  // empty: the job succeeds
    QTest::newRow("done") << false << "ok" << "";
    QTest::newRow("failed") << false << "error" << "paper jam";
    QTest::newRow("nonsense") << false << "nonsense" << "the spreadsheet helper answered nonsense: PC LOAD LETTER";
    QTest::newRow("helper dies") << false << "die" << "helper broke down";
    QTest::newRow("helper hangs") << false << "hang" << "printing took longer than 1 seconds";
    // The start's own answer is not taken for the job's.
    QTest::newRow("done after a failed start") << true << "ok" << "";
    QTest::newRow("failed after a failed start") << true << "error" << "paper jam";
}

void TestOffice::answers() {
    QFETCH(bool, warmUp);
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    {
        const standin::Office helper(0.2, answer);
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
    const qint64 group = office::officeProcessGroup();
    QVERIFY(groupLives(group));

    // Killed itself, or taken along by its killed helper, LibreOffice goes.
    ::kill(pid_t(killed == QLatin1String("helper") ? office::helperProcessId() : -group), SIGKILL);
    QVERIFY(groupGone(group, 10000));
    const QString pdf = sandbox.path(QStringLiteral("second.pdf"));
    QVERIFY2(printTicket(pdf, &error), qPrintable(error));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(office::officeProcessGroup() != group);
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
    if (how == QLatin1String("shut down")) {
        QString error;
        QVERIFY2(printTicket(pdf, &error), qPrintable(error));
        group = office::officeProcessGroup();
        office::shutDown();
        QCOMPARE(office::helperProcessId(), 0);
    } else {
        QProcess terminal;
        terminal.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-then"), how, pdf});
        QVERIFY(terminal.waitForReadyRead(240000));
        group = terminal.readLine().trimmed().toLongLong();
        if (how == QLatin1String("killed")) terminal.kill();
        QVERIFY(terminal.waitForFinished(60000));
    }
    QVERIFY(group > 0);
    QVERIFY(groupGone(group, 60000));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--print-then")
        return printThenEnd(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestOffice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_office.moc"
