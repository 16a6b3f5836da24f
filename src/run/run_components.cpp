// Input grids of the run screens: what both share (the input quantities from the counts, the
// split of a row its lot does not cover, the temporary lot table, the automatic lots), then the
// run screen's own grid layout, bill-of-materials list, lot allocation and BOM check.
#include "run/frm_S_dayReport.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "run/component_grid.h"
#include "run/logic/bom_rules.h"
#include "run/logic/input_quantity.h"
#include "run/logic/run_statements.h"

using namespace componentgrid;

// ---- Shared by both run screens ----

void RunScreen::computeInputs(clsSpread* list) {
    editRun([](RunContext& r) {
        if (!r.defects) r.defects = 0;
    });
    const autolot::RunCounts counts = runcontext::countsSinceLoad(run_);
    const double worked = quantity::worked(counts.good, counts.goodAtLoad, counts.defects);
    for (int row = 1; row <= clsSS->MaxRows(); ++row) {
        if (!run_.production) {
            frm_MSG_001::showMessage(QStringLiteral("작업수량이 없습니다."));
            continue;
        }
        const double input = quantity::input(clsSS->TextWithColID(kUsage, row).toString(), worked);
        setInputQuantity(*clsSS, row, input);
        if (list) setInputQuantity(*list, row, input);
    }
}

void RunScreen::lsChk_Lot() {
    const int row = clsSS->ActiveRow();
    if (row < 1) return;
    // The chosen lot supplies its stock; the excess waits on a row without a lot, whose lot
    // cell the operator clicks to choose the next lot.
    const std::optional<quantity::Split> split = quantity::splitOverStock(
        clsSS->ValueWithColID(kInput, row).toDouble(), clsSS->ValueWithColID(kLotStock, row).toDouble());
    if (split) splitRow(*clsSS, row, split->kept, split->moved);
}

void RunScreen::lsDeleteTempDB() {
    // The scratch table is a server-wide temporary table of SQL Server; the embedded database
    // has no such tables, so there is nothing to clear there.
    if (gCon->dialect() != Connection::Dialect::SqlServer) return;
    if (!gfEXECUTE(runstatements::clearScratchLots(run_.runKey), kLocation))
        frm_MSG_001::showMessage(QStringLiteral("저장 실패"));
}

void RunScreen::lsAutoLot(int row) {
    autolot::lsAutoLot(*clsSS, row, runcontext::countsSinceLoad(run_), Clock::today(), kLocation, gridKind().autoStores);
}

void RunScreen::lsAutoLotCopy(int row) {
    lotWalker_.lsAutoLotCopy(*clsSS, row, runcontext::countsSinceLoad(run_), Clock::today(), kLocation, gridKind().autoStores);
}

// ---- The run screen's own ----

namespace {
const Kind kRunScreenGrid{true, QStringLiteral("입력오류"), autolot::Stores::WorkInProcess};
}  // namespace

const Kind& frm_S_dayReport::gridKind() const { return kRunScreenGrid; }

void frm_S_dayReport::lsGridInit() {
    componentgrid::layout(*clsSS, components::Target::InputGrid);
    componentgrid::layout(*clsSS2, components::Target::HiddenList);
    componentgrid::layout(*clsSS3, components::Target::HiddenList);
}

void frm_S_dayReport::lsBottomQuery() {
    loadComponents(*clsSS, *clsSS2, run_.boardProcessCode, run_.productCode, kLocation);
}

void frm_S_dayReport::lsTuip_Sum() {
    computeInputs(clsSS2);
    const autolot::RunCounts counts = runcontext::countsSinceLoad(run_);
    if (!bom::allocatesLots(run_.boardProcessCode, counts.good, counts.defects)) return;
    allocateLots(*clsSS, *clsSS2, *clsSS3, run_.productCode, Clock::today(), kLocation);
}

bool frm_S_dayReport::lsBomChk(const QString& productCode) {
    // A failing query counts as a pass: the check only warns.
    const bool childless = gfOPEN_RS(components::childlessNodes(productCode), false, kLocation);
    if (gRs.isOpen()) gRs.close();
    return !childless;
}
