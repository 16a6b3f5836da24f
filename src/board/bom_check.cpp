#include "board/bom_check.h"

#include "core/db/database.h"
#include "run/logic/component_statements.h"

bool bomStructureComplete(const QString& productCode, const QString& location) {
    const bool broken = gfOPEN_RS(components::childlessNodes(productCode), false, location);
    if (gRs.isOpen()) gRs.close();
    return !broken;
}
