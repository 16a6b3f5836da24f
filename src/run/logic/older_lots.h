#pragma once
// The older lot picker's rules: reading its "lot/product" label, the lots of a component in
// the work-in-process store, the first-in-first-out question and the check of a scanned lot.
// Every value is bound; the dialog shows the answers.
#include "core/db/connection.h"
#include "core/db/statement.h"

#include <QDate>
#include <QString>
#include <QVariantList>

namespace olderlots {

struct Label {
    QString lot;
    QString product;
};

enum class ScanFault {
    None,     // a label
    Empty,    // nothing left once the stars, carriage returns and tabs are gone
    NoSlash,  // no "/": no product part, so nothing the lot could be checked against
};

struct ScanReading {
    ScanFault fault = ScanFault::None;
    Label label;  // filled only when fault is None
};

// The label's text split at every "/": the first part is the lot, the second the product;
// further parts are ignored.
ScanReading read(const QString& scanned);

// The component's lots in the work-in-process store with stock above 0 up to today, for a
// product in use with a car model, ordered by the lot's first two characters, then by
// whether its third is a digit, then by lot number. Fields: lot, stock, product, the two
// ordering keys. A lot is listed once however many material receipts it has. As the server is
// asked for them.
Statement lotList(const QString& product, const QDate& today, Connection::Dialect server);

// What the first-in-first-out check answers for a chosen lot.
enum class Fifo {
    Oldest,        // no older lot of the product still has stock
    OlderWaiting,  // olderLot came in first and still has stock
    Unknown,       // the chosen lot has no row in the store (or the store could not be read)
};

struct FifoCheck {
    Fifo result = Fifo::Unknown;
    QString olderLot;
};

// The chosen lot's first registration (date and row) against the product's other lots with
// stock up to the work date: the earliest lot registered no later and in an earlier row.
// Rows without a lot (NULL or "0") are no lot that could be taken first and never answer.
FifoCheck checkFirstInFirstOut(const QString& product, const QString& lot, const QString& workDate,
                               const QString& location);

// The statements of the check, for the tests that run them on fixture stores.
Statement firstRegistration(const QString& product, const QString& lot);
Statement olderLotWithStock(const QString& product, const QString& workDate, const QString& firstDate,
                            qint64 firstRow, Connection::Dialect server);

// The scanned lot of the product with a non-zero balance up to today, for a product with a
// car model and an ABC class. Fields: received, product, lot (as the store spells it), issued.
Statement scannedLot(const QString& product, const QString& lot, const QDate& today);

enum class ScanStock {
    Unknown,  // no such lot of the product (or the store could not be read)
    UsedUp,   // the lot's balance is 0 or below: nothing left to feed in
    InStock,
};

// The lookup's first row as the database functions return it (one empty text for no row).
ScanStock scanStock(const QVariantList& row);

}  // namespace olderlots
