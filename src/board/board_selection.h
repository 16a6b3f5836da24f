#pragma once
// What the work-order board has chosen: the condition that narrows its list, and the order of
// the list row the operator tapped.
#include "core/db/statement.h"

#include <QString>

// The list's narrowing: the whole list, one process (after a process button), or one machine
// on one process (after a machine button).
struct ListFilter {
    enum class Kind { All, Process, Machine };
    Kind kind = Kind::All;
    QString processCode;
    QString machineCode;

    static ListFilter all() { return {}; }
    static ListFilter process(const QString& processCode) { return {Kind::Process, processCode, {}}; }
    static ListFilter machine(const QString& machineCode, const QString& processCode) {
        return {Kind::Machine, processCode, machineCode};
    }

    // The condition lines appended to the list query, with their values appended to params.
    QString condition(QVariantList& params) const;
};

// The order a list row shows, to find it again when the list is read again: its work order and
// its mold (an order whose product has two molds stands in two rows).
struct ListedOrder {
    QString seq;
    QString moldNo;
    bool operator==(const ListedOrder&) const = default;
};
