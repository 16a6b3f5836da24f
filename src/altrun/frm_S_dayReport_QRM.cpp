/*
 * Builds the multi-machine run screen and loads the run of the machine chosen in its band. The
 * constructor places and wires the controls before loadForm. lsQuery reads the machine's running
 * run into the run context, rebinds the input grid to the product's children, then rewrites the
 * caption.
 */
#include "altrun/frm_S_dayReport_QRM.h"

#include "core/db/database.h"
#include "grid/clsSpread.h"
#include "run/logic/alt_statements.h"


frm_S_dayReport_QRM::frm_S_dayReport_QRM()
    : RunScreen({QStringLiteral("frm_S_dayReport_QRM"), runcontext::EndTimeDay::StartDate, false}) {
    buildLayout();
    connectHandlers();
    // The machine band stays hidden and no machine is chosen until the band is filled and a
    // button pressed.
    loadForm();
}

frm_S_dayReport_QRM::~frm_S_dayReport_QRM() = default;

void frm_S_dayReport_QRM::lsQuery() {
    QString machineName;
    loadRunContext(altrun::runningRunOfMachine(lsEquipmentCode), [this, &machineName] {
        run_.processMachine = gRs[QStringLiteral("공정명")].toString();
        run_.boxQuantity = gRs[QStringLiteral("박스단위수량")].toString();
        run_.unitCode = gRs[QStringLiteral("단위")].toString();
        machineName = gRs[QStringLiteral("설비명")].toString();
    });

    lsBottomQuery();

    const QString process = gfGET_VALUE(altrun::workCentreProcess(lsEquipmentCode), kLocation).toString();
    // Overwrites the process name set while loading with the work centre's process followed by the
    // machine name in parentheses, as "process (machine)".
    editRun([&](RunContext& r) { r.processMachine = process + QStringLiteral(" (") + machineName + QLatin1Char(')'); });
}
