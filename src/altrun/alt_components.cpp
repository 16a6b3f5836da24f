// Multi-machine run screen: its input grid's layout, its bill-of-materials list (every child of
// the product, no process rules) and its input quantities. The clicks, the lot pickers, the
// split of a row and the automatic lots are the run screens' shared ones (RunScreen).
#include "altrun/frm_S_dayReport_QRM.h"

#include "grid/clsSpread.h"
#include "run/component_grid.h"
#include "run/logic/component_statements.h"

namespace {
const componentgrid::Kind kMultiMachineGrid{false, QStringLiteral("입력순서 오류"), autolot::Stores::FinishedGoodsByType};
}  // namespace

const componentgrid::Kind& frm_S_dayReport_QRM::gridKind() const { return kMultiMachineGrid; }

void frm_S_dayReport_QRM::lsGridInit() { componentgrid::layout(*clsSS, components::Target::PlainGrid); }

void frm_S_dayReport_QRM::lsBottomQuery() {
    gnSpreadRows = clsSS->SetbindRS(components::allChildren(run_.productCode), kLocation);
}

void frm_S_dayReport_QRM::lsTuip_Sum() { computeInputs(nullptr); }
