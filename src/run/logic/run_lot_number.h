#pragma once
// The run lot number RunLot: the lot of a run's output, and the lot its process-move ticket
// names, so that a scan of the ticket finds the output's stock.
#include <QDate>
#include <QString>

namespace runlot {

// The process code as lots and lot links carry it: "Empty" for a run without one.
QString processCode(const QString& code);

// The day as "yyyymmdd", "/", and the process code ("Empty" when there is none), on the
// booked lot as on its ticket.
QString number(const QDate& day, const QString& processCode);

}  // namespace runlot
