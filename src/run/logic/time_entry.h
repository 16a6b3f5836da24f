#pragma once
// The "HH:MM" entry of the start and end time dialogs, built key by key on a digit pad.
#include <QString>

namespace timeentry {

// The entry after a digit key: the colon comes in front of the third digit; a key beyond the
// fifth character is ignored.
QString withDigit(const QString& entry, int digit);

// The entry after the erase key: its last character goes, so "12:3" becomes "12:" and "12:"
// becomes "12"; an empty entry stays empty.
QString withoutLast(const QString& entry);

// A complete time from 00:00 to 23:59: five characters, the hour below "24" and the minute
// below 60.
bool isValid(const QString& entry);

}  // namespace timeentry
