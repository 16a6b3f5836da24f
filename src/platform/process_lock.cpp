#include "platform/process_lock.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

ProcessLock::ProcessLock(const QString& path) : path_(path) {}

ProcessLock::~ProcessLock() { unlock(); }

#ifndef Q_OS_WIN

namespace {

// Whether the open file is still the one at path: a holder removes its lock file before it lets
// go, so a file opened just before lies nowhere any more.
bool stillAt(int fd, const QByteArray& path) {
    struct stat open {};
    struct stat there {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &there) == 0 && open.st_dev == there.st_dev &&
           open.st_ino == there.st_ino;
}

}  // namespace

ProcessLock::Outcome ProcessLock::tryLock() {
    if (handle_ >= 0) return Outcome::Taken;
    const QByteArray name = QFile::encodeName(path_);
    for (;;) {
        // Not handed to the programs this one starts: the lock ends with this process. Readable
        // by every account, which is all a file lock needs: a terminal started by another
        // account then finds a live lock held and takes over one its holder left behind.
        const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            reason_ = qt_error_string(errno);
            return Outcome::Unavailable;
        }
        // Whoever holds the file lock holds the lock, whatever the file says: what a power cut or
        // a killed process left in it names no holder.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return Outcome::HeldByAnother;
            reason_ = qt_error_string(error);
            return Outcome::Unavailable;
        }
        if (stillAt(fd, name)) {
            handle_ = fd;
            return Outcome::Taken;
        }
        // Its holder let go of it and removed it meanwhile: try the file at the path now.
        ::close(fd);
    }
}

void ProcessLock::unlock() {
    if (handle_ < 0) return;
    // Removed while still held, so that nobody takes a file that is about to go.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(int(handle_));
    handle_ = -1;
}

#else

// The system keeps others out of a file opened without sharing, closes it when the process ends
// and then removes it.
ProcessLock::Outcome ProcessLock::tryLock() {
    if (handle_ != -1) return Outcome::Taken;
    const HANDLE file = ::CreateFileW(reinterpret_cast<const wchar_t*>(path_.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION) return Outcome::HeldByAnother;
        reason_ = qt_error_string(int(error));
        return Outcome::Unavailable;
    }
    handle_ = qintptr(file);
    return Outcome::Taken;
}

void ProcessLock::unlock() {
    if (handle_ == -1) return;
    ::CloseHandle(HANDLE(handle_));
    handle_ = -1;
}

#endif
