#pragma once
// Helper processes of a test run as another account of the machine (`nobody`), as a terminal of
// another user on the same computer: only a test run as root can start them. They run from
// copies of the helper programs in a folder every account can reach, wherever the build lies (a
// build under root's home is out of the other account's reach).
#include <QProcess>
#include <QString>
#include <QStringList>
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

    // Starts the program as the account, from a copy of it that the account can reach (made at
    // the first start of the program and removed with this object).
    void start(QProcess& process, const QString& program, const QStringList& arguments);

private:
    // Empty when the copy cannot be made.
    QString reachableCopy(const QString& program);

    QString unavailable_;
    uid_t user_ = 0;
    gid_t group_ = 0;
    QTemporaryDir copies_;
};

}  // namespace testenv
