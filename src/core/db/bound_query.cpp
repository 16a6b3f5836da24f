#include "core/db/bound_query.h"

#include "core/db/database.h"
#include "platform/pointer.h"

namespace boundquery {

Opened open(const Statement& sql, const QString& location) {
    pointer::hourglass();
    if (!gCon->isOpen()) {
        pointer::normal();
        return Opened::NotConnected;
    }
    gCon->useDefaultDatabase();
    gRs.close();
    DbError error;
    if (!gCon->query(sql, &gRs, &error)) {
        gRs.close();
        pointer::normal();
        reportFailure(error, location);
        return Opened::Failed;
    }
    return Opened::Rows;
}

void reportFailure(const DbError& error, const QString& location) {
    if (error.number == kErrUnspecified) gfDB_CONNECT();
    gfERR_LOG(error, error.description, location);
}

}  // namespace boundquery
