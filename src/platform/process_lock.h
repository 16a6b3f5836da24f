#pragma once
// A lock file held by a running process of this boot. The system itself holds the lock for the
// process (a file lock on the open file) and lets go of it when the process ends, however it
// ends: killed, crashed or cut off by a power cut. A lock file that no running process holds -
// left empty or half-written when a start was cut short, naming a process that has ended or a
// number another process took after a reboot - is no lock, and the next process takes it over
// at once; of several taking it over at the same moment, one gets it.
#include <QString>
#include <QtGlobal>

class ProcessLock {
public:
    explicit ProcessLock(const QString& path);
    // Lets go of the lock, when held.
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    enum class Outcome {
        Taken,          // this process holds the lock until it lets go or ends
        HeldByAnother,  // a running process holds it
        Unavailable,    // the lock file cannot be made or opened there; reason() says why
    };
    // One try, without waiting.
    Outcome tryLock();
    // Removes the lock file and lets go of it.
    void unlock();

    QString path() const { return path_; }
    // The system's reason after Unavailable.
    QString reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
    qintptr handle_ = -1;  // the open lock file while held
};
