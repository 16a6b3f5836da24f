/*
 * Drives one race_terminal child process. The constructor starts it with the data folder followed
 * by the command's words, go() writes one line per press and counts it, and the reading methods
 * add its standard output to output_ until a line has appeared often enough. exitCode() closes the
 * child's input to end it, and outcome() turns the gathered lines into the texts the terminal was
 * told.
 */
#include "terminal_process.h"

#include "support/another_account.h"

#include <QStringList>

namespace {
// Every wait, whether for output, a write or the process's end, gives up after 120 s.
constexpr int kWait = 120000;
}  // namespace

TerminalProcess::TerminalProcess(const QString& dataDir, const QString& command, testenv::AnotherAccount* account)
    : action_(command.section(QLatin1Char(' '), 0, 0)) {
    const QStringList arguments = QStringList{dataDir} + command.split(QLatin1Char(' '));
    if (account)
        account->start(process_, QStringLiteral(RACE_TERMINAL), arguments);
    else
        process_.start(QStringLiteral(RACE_TERMINAL), arguments);
}

TerminalProcess::~TerminalProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(kWait);
}

bool TerminalProcess::readUntil(const QByteArray& line, int count) {
    // Counts run over all output gathered so far, so lines read earlier still count, and
    // answered() waits for one "done" per press.
    while (output_.count(line) < count) {
        if (!process_.waitForReadyRead(kWait)) return false;
        output_ += process_.readAllStandardOutput();
    }
    return true;
}

bool TerminalProcess::ready() { return readUntil("ready\n", 1); }

bool TerminalProcess::printed(const QString& line) { return readUntil((line + QLatin1Char('\n')).toUtf8(), 1); }

void TerminalProcess::go() {
    process_.write("go\n");
    ++presses_;
}

void TerminalProcess::flush() { process_.waitForBytesWritten(kWait); }

bool TerminalProcess::answered() { return readUntil("done\n", presses_); }

std::optional<int> TerminalProcess::exitCode() {
    process_.closeWriteChannel();
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(kWait)) return std::nullopt;
    if (process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process_.exitCode();
}

QString TerminalProcess::outcome() {
    output_ += process_.readAllStandardOutput();
    QStringList told;
    // "ready" and "done" are dropped, "told " is stripped and its "\n" escapes restored, and other
    // lines such as "run screen" are kept as they are.
    for (const QString& line : QString::fromUtf8(output_).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line == QLatin1String("ready") || line == QLatin1String("done")) continue;
        told << (line.startsWith(QLatin1String("told ")) ? line.mid(5).replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                                                          : line);
    }
    return told.join(QStringLiteral(" / "));
}
