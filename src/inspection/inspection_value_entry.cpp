#include "inspection/inspection_value_entry.h"

bool InspectionValueEntry::holdsVerdict() const {
    return text() == QLatin1String("OK") || text() == QLatin1String("NG");
}

void InspectionValueEntry::digit(QChar d) {
    if (holdsVerdict()) erase();
    append(d);
}

void InspectionValueEntry::point() {
    if (holdsVerdict()) erase();
    if (!isEmpty()) append(QLatin1Char('.'));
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
