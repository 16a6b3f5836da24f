#pragma once
// Files that hold secrets (the database password, the workers' passwords) are kept from every
// account but the terminal's own.
#include <QString>

namespace privatefile {

// Creates a new empty file that only its owner may read and write; false when the path exists
// or the file cannot be made so.
bool create(const QString& path);

// Takes every right of the group and of other accounts from an existing file. True when none
// is left (also when there was none); a missing file is left missing and counts as private.
bool restrictToOwner(const QString& path);

}  // namespace privatefile
