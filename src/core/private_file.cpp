#include "core/private_file.h"

#include <QFile>
#include <QFileInfo>

namespace privatefile {

namespace {
const QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::WriteOther | QFile::ExeOther;
}  // namespace

bool create(const QString& path) {
    QFile file(path);
    // Made private while still empty, before a secret goes in.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool restrictToOwner(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    const QFile::Permissions now = QFile::permissions(path);
    return (now & kOthers) == QFile::Permissions() || QFile::setPermissions(path, now & ~kOthers);
}

}  // namespace privatefile
