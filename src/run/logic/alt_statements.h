#pragma once
// The statements of the multi-machine run screen's machine band and run context.
#include "core/db/statement.h"

#include <QString>

namespace altrun {

// The machines of one process that this terminal serves (by the address column of the machine
// master), one row each: "설비코드", "설비명".
Statement machinesOfProcess(const QString& terminalAddress, const QString& processCode);

// The running run of a machine: the newest run record of a running work order on it, with its
// work order, product, car model, worker, process and machine.
Statement runningRunOfMachine(const QString& machineCode);

// The process name of the machine's work centre.
Statement workCentreProcess(const QString& machineCode);

}  // namespace altrun
