#pragma once
// Where a standard's picture lies on this terminal. The plant stores the picture's full name
// on its file share ("\\server\share\folder\part.jpg"); the terminal reaches the share through
// a configured local mount root instead of connecting to it with a user and password. The
// server part of a share name is dropped and the rest is taken below the root; a name without
// a server is taken below the root as it stands.
#include <QString>
#include <optional>

// The local file of a stored picture name, or nothing when the name leads outside the root
// (parent steps, a drive or an absolute path, a link pointing elsewhere) or there is no root.
std::optional<QString> resolvePicturePath(const QString& root, const QString& stored);
