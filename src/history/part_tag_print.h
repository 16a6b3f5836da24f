#pragma once
// Printing the part identification tag of one run: checks the run, writes the terminal's
// scratch row and shows the report from it in the print preview, where the operator prints it.
#include "history/part_tag.h"

#include <QString>

namespace parttag {

// The whole print, with its messages; location names the calling screen for the error log.
void print(const Source& source, const QString& location);

}  // namespace parttag
