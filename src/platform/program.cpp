#include "platform/program.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace program {
namespace {

struct State {
    std::unique_ptr<QLockFile> lock;
    bool scripted = false;
    QList<int> ends;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

CopyCheck claimSingleCopy(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("terminal.lock")));
    // Only a holder that has ended frees the lock: a copy that runs for days keeps it.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError ? CopyCheck::AnotherRunning : CopyCheck::LockUnavailable;
    state().lock = std::move(lock);
    return CopyCheck::Only;
}

bool startDetached(const QString& path) {
    const QFileInfo program(path);
    return QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath());
}

void end(int code) {
    State& s = state();
    if (s.scripted) {
        s.ends << code;
        return;
    }
    s.lock.reset();
    std::fflush(nullptr);
    // At once, as the operator expects: no window or handler runs after the end.
    std::_Exit(code);
}

namespace script {
void begin() {
    State& s = state();
    s.scripted = true;
    s.ends.clear();
}
void end() {
    State& s = state();
    s.scripted = false;
    s.ends.clear();
    s.lock.reset();
}
bool active() { return state().scripted; }
QList<int> ends() { return state().ends; }
}  // namespace script

}  // namespace program
