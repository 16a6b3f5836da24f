#pragma once
// One terminal of a test of several terminal processes: the helper program race_terminal on a
// data folder (its first lines say what it does and prints).
#include <QByteArray>
#include <QProcess>
#include <QString>

#include <optional>

namespace testenv {
class AnotherAccount;
}

class TerminalProcess {
public:
    // Runs as the other account when one is given.
    TerminalProcess(const QString& dataDir, const QString& command, testenv::AnotherAccount* account = nullptr);
    // A terminal left behind by a failed check is stopped.
    ~TerminalProcess();
    TerminalProcess(const TerminalProcess&) = delete;
    TerminalProcess& operator=(const TerminalProcess&) = delete;

    QString action() const { return action_; }
    qint64 processId() const { return process_.processId(); }

    // Whether the terminal has loaded its screen and waits for the start signal; false also
    // when it ended without.
    bool ready();

    // Whether the terminal has printed the line (waits for it); false when it ended without.
    bool printed(const QString& line);

    // The start signal: the terminal presses its button once more.
    void go();
    // Waits until the start signals are on their way.
    void flush();
    // Waits until the terminal has answered every press so far.
    bool answered();

    // Closes the terminal's input, which ends it, and waits for its end: its exit code, nothing
    // when it did not end by itself (killed by a signal, or still running at the time-out).
    std::optional<int> exitCode();
    // Ended with exit code 0.
    bool finished() { return exitCode() == 0; }

    // What the terminal was told so far, " / " between the texts.
    QString outcome();

    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    bool readUntil(const QByteArray& line, int count);

    QString action_;
    QProcess process_;
    QByteArray output_;
    int presses_ = 0;
};
