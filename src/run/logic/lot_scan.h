#pragma once
// Reading back the barcode of a process-move ticket: "*" lot "$" product "%" quantity "*".
// A scan is outside input: anything that does not read as a ticket is refused here, before it
// reaches a query or the input grid.
#include <QString>

namespace lotscan {

struct Ticket {
    QString lot;
    QString product;
    double quantity = 0;
};

enum class Fault {
    None,         // a ticket
    Empty,        // nothing left once the stars, carriage returns and tabs are gone
    NotATicket,   // no "$" or no "%", or the last "%" stands before the last "$"
    BadQuantity,  // the quantity is no plain decimal number (digits, optionally a fraction)
    TooLarge,     // the quantity is more than a run's good count, which a ticket prints, can be
};

struct Reading {
    Fault fault = Fault::None;
    Ticket ticket;  // filled only when fault is None
};

// The scanned text without any "*", carriage return or tab, wherever they stand.
QString strip(const QString& scanned);

// The lot is everything before the last "$", the quantity everything after the last "%" and
// the product what lies between them, so a lot holding "$" or "%" is read whole.
Reading read(const QString& scanned);

}  // namespace lotscan
