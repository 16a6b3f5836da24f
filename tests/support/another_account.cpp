#include "support/another_account.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace testenv {

namespace {
constexpr QFile::Permissions kEveryoneRuns = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
}  // namespace

AnotherAccount::AnotherAccount() {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0) {
        unavailable_ = QStringLiteral("needs root to run a process as another account");
    } else if (nobody == nullptr) {
        unavailable_ = QStringLiteral("needs the account nobody");
    } else {
        user_ = nobody->pw_uid;
        group_ = nobody->pw_gid;
    }
}

QString AnotherAccount::reachableCopy(const QString& program) {
    // The folder is made private to this account: every account may run the copies in it, and
    // none other change them.
    if (!copies_.isValid() || !QFile::setPermissions(copies_.path(), kEveryoneRuns)) return {};
    const QString copy = QDir(copies_.path()).filePath(QFileInfo(program).fileName());
    if (!QFileInfo::exists(copy) && (!QFile::copy(program, copy) || !QFile::setPermissions(copy, kEveryoneRuns)))
        return {};
    return copy;
}

void AnotherAccount::start(QProcess& process, const QString& program, const QStringList& arguments) {
    const uid_t user = user_;
    const gid_t group = group_;
    process.setChildProcessModifier([user, group] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) ::_exit(3);
    });
    const QString copy = reachableCopy(program);
    if (copy.isEmpty()) qWarning("no copy of %s that another account can run", qPrintable(program));
    process.start(copy, arguments);
}

}  // namespace testenv
