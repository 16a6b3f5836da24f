#pragma once
// Helper processes of a test run as another account of the machine (`nobody`), as a terminal of
// another user on the same computer: only a test run as root can start them. They run from
// copies of the helper programs in a folder every account can reach, wherever the build lies (a
// build under root's home is out of the other account's reach).
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace testenv {

class AnotherAccount {
public:
    AnotherAccount();
    AnotherAccount(const AnotherAccount&) = delete;
    AnotherAccount& operator=(const AnotherAccount&) = delete;

    // Why no process can be started as another account here (the test does not run as root, or
    // the machine has no account `nobody`), for the test's skip; empty when one can.
    QString unavailable() const { return unavailable_; }

    // A copy of the program that the account can run, made on the first call for the program
    // and removed with this object; empty when it cannot be made.
    QString reachableCopy(const QString& program);

    // Makes the process start as the account, from the program's reachable copy.
    void start(QProcess& process, const QString& program, const QStringList& arguments);

private:
    QString unavailable_;
    uid_t user_ = 0;
    gid_t group_ = 0;
    QTemporaryDir copies_;
};

}  // namespace testenv
