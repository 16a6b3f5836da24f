/*
 * Keypad editing over KeyEntry's text. Each key first checks whether a verdict stands in the entry
 * and whether one more character fits, so a verdict is wiped before typing and a number stops at
 * longest_ characters.
 */
#include "inspection/inspection_value_entry.h"

bool InspectionValueEntry::holdsVerdict() const {
    return text() == QLatin1String("OK") || text() == QLatin1String("NG");
}

bool InspectionValueEntry::roomForOneMore() const { return holdsVerdict() || text().size() < longest_; }

bool InspectionValueEntry::digit(QChar d) {
    if (!roomForOneMore()) return false;
    if (holdsVerdict()) erase();
    append(d);
    return true;
}

bool InspectionValueEntry::point() {
    if (!roomForOneMore()) return false;
    if (holdsVerdict()) erase();
    // A point on an empty entry still returns true: the key is accepted, but nothing is appended.
    if (!isEmpty()) append(QLatin1Char('.'));
    return true;
}

void InspectionValueEntry::verdict(const QString& word) {
    erase();
    for (const QChar c : word) append(c);
}

void InspectionValueEntry::backspace() {
    if (holdsVerdict())
        erase();
    else
        removeLast();
}

std::optional<QString> InspectionValueEntry::confirm() const {
    if (isEmpty()) return std::nullopt;
    return text();
}
