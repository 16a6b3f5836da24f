#pragma once
// What the multi-machine run screen's tests do: open a fixture run on a machine as its machine
// button does, set the good count and the input grid as the screen's own entries would, and
// read back what was written (with the readers of the run screen's end-of-run tests).
#include "altrun/frm_S_dayReport_QRM.h"
#include "grid/clsSpread.h"
#include "run/component_grid.h"
#include "run/end_of_run_steps.h"

namespace altsteps {

// The open runs of the run screen's end tests (plant.sql, endrun_runs.sql) with the ledger
// history and lot-history entries of altrun_end.sql, and the ticket template in place.
inline void openRuns(const QStringList& more = {}) {
    endsteps::openRuns(QStringList{testenv::readSource(QStringLiteral("tests/fixtures/altrun_end.sql"))} + more);
}

// The run on the machine, as the machine button shows it, then the good count typed and one
// tick of the clock. The fixture's other work orders are set back to not started first, so
// that the run is its machine's running run.
inline frm_S_dayReport_QRM& openRun(const QString& runKey, const QString& machine, const QString& good) {
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '1' WHERE end_yn = '2' AND seq <> "
                                 "(SELECT Seq FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = ?)"),
                  {runKey});
    auto& f = Forms::get<frm_S_dayReport_QRM>();
    steps::editRun(f, [&runKey](RunContext& r) { r.runKey = runKey; });
    f.lsEquipmentCode = machine;
    f.lsQuery();
    endsteps::typeGood(f, good);
    f.Timer1_Timer();
    return f;
}

// The input grid: rows "type|component|lot|lot stock|input".
inline void setInputs(frm_S_dayReport_QRM& f, const QStringList& rows) {
    endsteps::fillInputs(*f.clsSS,
                         {componentgrid::kType, componentgrid::kProductCode, componentgrid::kLotNo,
                          componentgrid::kLotStock, componentgrid::kInput},
                         rows);
}

// The input grid as rows "mark|component|lot|lot stock|input".
inline QStringList inputs(const frm_S_dayReport_QRM& f) {
    QStringList out;
    for (int row = 1; row <= f.clsSS->MaxRows(); ++row)
        out << QStringList{f.clsSS->GetText(0, row), f.clsSS->TextWithColID(componentgrid::kProductCode, row).toString(),
                           f.clsSS->TextWithColID(componentgrid::kLotNo, row).toString(),
                           f.clsSS->ValueWithColID(componentgrid::kLotStock, row).toString(),
                           f.clsSS->ValueWithColID(componentgrid::kInput, row).toString()}
                   .join(QLatin1Char('|'));
    return out;
}

// The work order of the run: order_qty|Qty|Bad_Qty|end_yn.
inline QString workOrder(const QString& runKey) {
    return endsteps::rendered(QStringLiteral("SELECT order_qty, Qty, Bad_Qty, end_yn FROM B_JAKUPJISI_MASTER WHERE seq = "
                                             "(SELECT Seq FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = '%1')")
                                  .arg(runKey))
        .value(0);
}

}  // namespace altsteps
