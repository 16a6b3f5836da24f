#include "platform/office.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace office {
namespace {

// LibreOffice ends in well under a second; the helper waits longer only for one that hangs, and
// then ends it by force.
constexpr int kEndWaitMs = 40000;

struct Command {
    QString program;
    QStringList arguments;
};

struct State {
    QProcess* helper = nullptr;
    // The folder of the helper's LibreOffice profiles. The helper removes it when it ends; this
    // removes it when the helper was killed or died.
    std::unique_ptr<QTemporaryDir> profiles;
    int unanswered = 0;  // jobs written to the helper (a start included) whose answer is unread
    qint64 group = 0;    // the helper's process group, which its LibreOffices share
    bool waiting = false;
    bool endsWithApplication = false;
    std::optional<Command> scripted;
    int timeFactor = 1;
};

State& state() {
    static State s;
    return s;
}

bool failWith(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

QString findOffice() {
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!onPath.isEmpty()) return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("soffice"),
                                          {QStringLiteral("/usr/lib/libreoffice/program"),
                                           QStringLiteral("/opt/libreoffice/program"),
                                           QStringLiteral("C:/Program Files/LibreOffice/program")});
}

// The Python that carries LibreOffice's UNO bridge: the office's own where it brings one,
// otherwise the system's (Debian's python3-uno), otherwise the first on the path.
QString findPython(const QString& office) {
    const QString bundled = QStandardPaths::findExecutable(QStringLiteral("python"), {QFileInfo(office).absolutePath()});
    if (!bundled.isEmpty()) return bundled;
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (!system.isEmpty()) return system;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString helperPath() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("spreadsheet_uno.py")); }

// A scripted helper gets no profile folder.
std::optional<Command> helperCommand(const QTemporaryDir* profiles, QString* error) {
    if (state().scripted) return state().scripted;
    const QString soffice = findOffice();
    if (soffice.isEmpty()) {
        failWith(error, QStringLiteral("LibreOffice (soffice) is not installed"));
        return std::nullopt;
    }
    const QString python = findPython(soffice);
    if (python.isEmpty()) {
        failWith(error, QStringLiteral("no Python for LibreOffice's UNO bridge"));
        return std::nullopt;
    }
    if (!QFileInfo::exists(helperPath())) {
        failWith(error, QStringLiteral("%1 is missing").arg(helperPath()));
        return std::nullopt;
    }
    if (!profiles || !profiles->isValid()) {
        failWith(error, QStringLiteral("no room for LibreOffice's profile: %1").arg(profiles ? profiles->errorString() : QString()));
        return std::nullopt;
    }
    return Command{python, {helperPath(), soffice, profiles->path()}};
}

bool endedCleanly(const QProcess& helper) {
    return helper.state() == QProcess::NotRunning && helper.exitStatus() == QProcess::NormalExit &&
           helper.exitCode() == 0;
}

// Kills the helper's process group: the helper, if it still runs, and every LibreOffice it
// started, which would otherwise run on with nobody to end it.
void killGroup() {
    State& s = state();
#ifdef Q_OS_UNIX
    if (s.group > 0) ::kill(pid_t(-s.group), SIGKILL);
#endif
    s.group = 0;
}

// Ends what is left of a helper that died: its LibreOffice and its profiles.
void clearAfterDeath() {
    State& s = state();
    killGroup();
    if (s.profiles) s.profiles->remove();
}

// Lets go of the helper; one that has not ended cleanly (it died, hangs or still runs) is killed
// together with its LibreOffice.
void dropHelper() {
    State& s = state();
    if (!s.helper) return;
    if (!endedCleanly(*s.helper)) {
        if (s.helper->state() != QProcess::NotRunning) {
            // Killed while it has not been waited for, the group is surely still the helper's.
            killGroup();
            s.helper->kill();
            s.helper->waitForFinished();
        }
        clearAfterDeath();
    }
    delete s.helper;
    s.helper = nullptr;
    s.profiles.reset();
    s.unanswered = 0;
    s.group = 0;
}

// The helper runs; one that died while the terminal was idle is noticed here, before a job is
// written to it, and let go.
bool helperAlive() {
    State& s = state();
    if (!s.helper) return false;
    if (s.helper->state() == QProcess::NotRunning || s.helper->waitForFinished(0)) {
        dropHelper();
        return false;
    }
    return true;
}

bool startHelper(QString* error) {
    State& s = state();
    if (helperAlive()) return true;
    auto profiles = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("terminal-office-XXXXXX")));
    const std::optional<Command> command = helperCommand(profiles.get(), error);
    if (!command) return false;
    auto* helper = new QProcess;
    helper->setProgram(command->program);
    helper->setArguments(command->arguments);
#ifdef Q_OS_UNIX
    // The helper leads a process group of its own, which its LibreOffices join: killing the group
    // ends them all, and nothing else.
    helper->setChildProcessModifier([] { ::setsid(); });
#endif
    helper->start();
    if (!helper->waitForStarted()) {
        const QString reason = helper->errorString();
        delete helper;
        return failWith(error, QStringLiteral("cannot start %1: %2").arg(command->program, reason));
    }
    s.helper = helper;
    s.profiles = std::move(profiles);
    s.group = helper->processId();
    // A helper that dies while the terminal is idle takes its LibreOffice along at once.
    QObject::connect(helper, &QProcess::finished, helper, [helper] {
        if (!endedCleanly(*helper)) clearAfterDeath();
    });
    if (!s.endsWithApplication) {
        qAddPostRoutine(shutDown);
        s.endsWithApplication = true;
    }
    return true;
}

bool send(const QJsonObject& job, QString* error) {
    State& s = state();
    const QByteArray line = QJsonDocument(job).toJson(QJsonDocument::Compact) + '\n';
    if (s.helper->write(line) != line.size())
        return failWith(error, QStringLiteral("cannot hand the job to the spreadsheet helper"));
    ++s.unanswered;
    return true;
}

// Reads the answers that have come, one line each, in the order of the jobs: the one that
// leaves no job unanswered is the last job's, and goes into last.
void readAnswers(std::optional<QByteArray>& last) {
    State& s = state();
    while (s.helper->canReadLine()) {
        const QByteArray line = s.helper->readLine().trimmed();
        if (line.isEmpty()) continue;
        if (s.unanswered > 0 && --s.unanswered == 0) last = line;
    }
}

// The helper's answer as the outcome of the job.
bool outcome(const QByteArray& answer, QString* error) {
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    const QJsonValue ok = reply.value(QStringLiteral("ok"));
    if (!ok.isBool()) {
        // A helper that talks nonsense cannot be trusted with the next job.
        dropHelper();
        return failWith(error, QStringLiteral("the spreadsheet helper answered nonsense: %1")
                                   .arg(QString::fromUtf8(answer.left(200))));
    }
    if (ok.toBool()) return true;
    const QString reason = reply.value(QStringLiteral("error")).toString();
    return failWith(error, reason.isEmpty() ? QStringLiteral("the spreadsheet helper failed") : reason);
}

}  // namespace

void startInBackground() {
    State& s = state();
    if (s.waiting || helperAlive() || !startHelper(nullptr)) return;
    send(QJsonObject{{QStringLiteral("start"), true}}, nullptr);
}

bool run(const QJsonObject& job, int timeoutMs, QString* error) {
    State& s = state();
    if (s.waiting) return failWith(error, QStringLiteral("another print is still running"));
    if (!startHelper(error)) return false;
    if (!send(job, error)) {
        dropHelper();
        return false;
    }

    QProcess* helper = s.helper;
    std::optional<QByteArray> answer;
    bool timedOut = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(helper, &QProcess::readyReadStandardOutput, &loop, [&] {
        readAnswers(answer);
        if (answer) loop.quit();
    });
    QObject::connect(helper, &QProcess::finished, &loop, [&] { loop.quit(); });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    // One time for the whole job, from now: whatever the helper has to do first (finish an
    // earlier start, start LibreOffice anew) counts against it.
    if (timeoutMs >= 0) timer.start(timeoutMs / s.timeFactor);
    s.waiting = true;
    readAnswers(answer);
    if (!answer && helper->state() != QProcess::NotRunning) loop.exec();
    s.waiting = false;
    QObject::disconnect(helper, nullptr, &loop, nullptr);

    // An answer written just before the helper ended still counts.
    if (!answer) readAnswers(answer);
    if (!answer) {
        const QString said = QString::fromUtf8(helper->readAllStandardError()).trimmed();
        dropHelper();
        if (timedOut) return failWith(error, QStringLiteral("printing took longer than %1 seconds").arg(timeoutMs / 1000));
        return failWith(error, said.isEmpty() ? QStringLiteral("the spreadsheet helper ended without an answer") : said);
    }
    // What the helper said besides its answers belongs to this job; it is not kept.
    helper->readAllStandardError();
    return outcome(*answer, error);
}

void shutDown() {
    State& s = state();
    if (!s.helper) return;
    if (s.helper->state() != QProcess::NotRunning) {
        // The end of its input tells the helper to end its LibreOffice and itself.
        s.helper->closeWriteChannel();
        s.helper->waitForFinished(kEndWaitMs);
    }
    dropHelper();
}

qint64 helperProcessId() {
    const State& s = state();
    return s.helper ? s.helper->processId() : 0;
}

namespace script {
void useHelper(const QString& program, const QStringList& arguments) {
    shutDown();
    state().scripted = Command{program, arguments};
}
void speedUpTime(int factor) { state().timeFactor = qMax(1, factor); }
void end() {
    shutDown();
    state().scripted.reset();
    state().timeFactor = 1;
}
}  // namespace script

}  // namespace office
