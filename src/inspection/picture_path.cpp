/*
 * Maps a stored picture name to a file below the mount root. Backslashes become slashes, a share's
 * server part is dropped, and drive or absolute names are refused. The joined, cleaned path must
 * stay below the root as written and, when the file exists, after links resolve.
 */
#include "inspection/picture_path.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isWithin(const QString& path, const QString& root) {
    // The added slash keeps a sibling such as "/mnt/pics2" from counting as within "/mnt/pics".
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

}  // namespace

std::optional<QString> resolvePicturePath(const QString& root, const QString& stored) {
    if (root.trimmed().isEmpty()) return std::nullopt;
    QString relative = QString(stored.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1String("//"))) {
        // "//server/share/folder/file": the mount root stands for the server.
        const qsizetype afterServer = relative.indexOf(QLatin1Char('/'), 2);
        // "//server" with nothing after the server names no file.
        if (afterServer < 0) return std::nullopt;
        relative = relative.mid(afterServer + 1);
    } else if (relative.startsWith(QLatin1Char('/')) || (relative.size() >= 2 && relative[1] == QLatin1Char(':'))) {
        return std::nullopt;
    }
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + relative);
    if (relative.isEmpty() || !isWithin(path, base)) return std::nullopt;
    // A link inside the root must not lead out of it either.
    const QFileInfo file(path);
    if (file.exists()) {
        const QString canonicalRoot = QFileInfo(base).canonicalFilePath();
        if (canonicalRoot.isEmpty() || !isWithin(file.canonicalFilePath(), canonicalRoot)) return std::nullopt;
    }
    return path;
}
