#pragma once
// Opening the query of a control that shows its rows (the grid and the chart wrappers). Both
// answer "not connected" without touching the connection, run the query on the default
// database into gRs with the hourglass pointer, and report a failure the same way.
#include "core/db/connection.h"
#include "core/db/statement.h"

#include <QString>

namespace boundquery {

// Error number of the provider's unspecified failure, which follows a lost connection.
constexpr long kErrUnspecified = -2147467259L;

enum class Opened { NotConnected, Failed, Rows };

// NotConnected: the connection is closed, nothing ran, the pointer is normal again.
// Failed: the query failed and was reported (reportFailure); gRs is closed, the pointer normal.
// Rows: gRs holds the rows; the hourglass stays on until the caller has loaded them.
Opened open(const Statement& sql, const QString& location);

// Reports a failure of such a query or of its rows: a reconnection at once after the
// provider's unspecified failure, then the error log with the error's description.
void reportFailure(const DbError& error, const QString& location);

}  // namespace boundquery
