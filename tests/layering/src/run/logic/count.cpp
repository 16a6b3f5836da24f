/*
 * Defines count(), which returns the result of the core database() call unchanged.
 */
#include "run/logic/count.h"

#include "core/db.h"

#include <QString>

QString count() { return database(); }
