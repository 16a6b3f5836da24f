#pragma once
// The entry of the inspection value keypad: a decimal number typed digit by digit, or the
// verdict "OK" or "NG" set by one key. The keypad checks nothing beyond that: "1.2." or "0012"
// reach the caller as typed, and the caller judges what is not a number as text. The entry
// never grows longer than the column that keeps a reading.
#include "dialogs/key_entry.h"

#include <optional>

class InspectionValueEntry : public KeyEntry {
public:
    // longest: the characters a reading may have.
    explicit InspectionValueEntry(int longest) : longest_(longest) {}

    // A verdict in the entry is replaced by the digit. Refused (false, the entry unchanged)
    // when the entry would grow past the longest reading.
    [[nodiscard]] bool digit(QChar d);
    // A verdict in the entry is dropped first; a point on an empty entry is ignored. Refused as
    // a digit is.
    [[nodiscard]] bool point();
    // "OK" or "NG" replaces whatever stood in the entry.
    void verdict(const QString& word);
    // A verdict goes as a whole, otherwise the last character.
    void backspace();
    void clear() { erase(); }
    // Enter: the entry, or nothing while it is empty (the keypad then stays open).
    std::optional<QString> confirm() const;

private:
    bool holdsVerdict() const;
    // Whether one more character stays within the longest reading, once a verdict is dropped.
    bool roomForOneMore() const;

    int longest_;
};
