/*
 * Implements the run screen's own part: its two hidden grids, loading the running run for the
 * machine, the mold rule, and row copy and cancel. lsQuery loads the run context from the
 * running-run query and sets the process/machine text. It then applies the mold rule only when the
 * run has a mold number, and refreshes the bottom grid and the input sums. applyMoldRule reads the
 * allowed shots and the last repair date, then the shots counted with that date, stores both in
 * the run through editRun and colours lblMold_cnt. ofRunScreen gives the lot pickers this screen's
 * lotTarget.
 */
#include "run/frm_S_dayReport.h"

#include "core/db/database.h"
#include "dialogs/fill_color.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "run/logic/mold_check.h"
#include "run/logic/run_statements.h"

#include <QLabel>

namespace {

constexpr quint32 kRed = 0xFF;
constexpr quint32 kWhite = 0xFFFFFF;

// Status value passed to the run query so that only the running run is selected.
const QString kRunStatusRunning = QStringLiteral("2");

}  // namespace

// The layout comes first so that the controls exist for connectHandlers, and loadForm runs last.
frm_S_dayReport::frm_S_dayReport()
    : RunScreen({QStringLiteral("frm_S_dayReport"), runcontext::EndTimeDay::Today, true}) {
    buildLayout();
    connectHandlers();
    loadForm();
}

frm_S_dayReport::~frm_S_dayReport() = default;

void frm_S_dayReport::bindOwnGrids() {
    clsSS2->Spr(ss2);
    clsSS3->Spr(ss3);
}

void frm_S_dayReport::lsQuery() {
    const Statement run = runstatements::runOfMachine(kRunStatusRunning, run_.machineCode, run_.runKey);
    // The callback reads gRs, so it relies on running while gRs holds the run's row; it builds
    // "process/machine" from the two name columns.
    loadRunContext(run, [this] {
        run_.processMachine = gRs[QStringLiteral("공정명")].toString() + QLatin1Char('/') +
                              gRs[QStringLiteral("설비명")].toString();
    });

    // With no mold number the rule is skipped, so the mold fields and lblMold_cnt's colour stay as
    // they were.
    if (!run_.moldNo.isEmpty()) applyMoldRule();

    lsBottomQuery();
    lsTuip_Sum();
}

void frm_S_dayReport::applyMoldRule() {
    const QString mold = run_.moldNo;
    const QString product = run_.productCode;

    QString repairDate;
    runcount::Count allowed = 0;
    // If the interval query fails, allowed stays 0 and repairDate stays empty, and the shots query
    // below still runs with them.
    if (gfOPEN_RS(moldrule::interval(mold, product), false, kLocation)) {
        allowed = runcount::countOf(gRs[QStringLiteral("점검타수")]);
        repairDate = gRs[QStringLiteral("수리날짜")].toString();
    }
    // gRs is one shared recordset, so it is closed before the next query reuses it.
    if (gRs.isOpen()) gRs.close();

    runcount::Count shots = 0;
    if (gfOPEN_RS(moldrule::shots(mold, product, repairDate), false, kLocation))
        shots = runcount::countOf(gRs[QStringLiteral("누적타수")]);
    if (gRs.isOpen()) gRs.close();

    // Both counts go into the run through editRun rather than by writing run_ directly.
    editRun([&allowed, &shots](RunContext& r) {
        r.moldAllowedShots = allowed;
        r.moldShots = shots;
    });
    setFillColor(lblMold_cnt, moldInspectionDue(allowed, shots) ? kRed : kWhite);
}

void frm_S_dayReport::cmdRowCopy_Click() {
    // Only board process code "003" may copy rows; any other code gets a message and nothing
    // changes.
    if (run_.boardProcessCode != QLatin1String("003")) {
        frm_MSG_001::showMessage(QStringLiteral("코일이 아닙니다."));
        return;
    }
    // Always the grid's last row, whichever row is selected.
    const int last = clsSS->MaxRows();
    if (last < 1) return;
    const QString lotColumn = QStringLiteral("LOT NO");
    // A lot of "0" is the state a fresh copy is given below, so a last row still at "0" has no lot
    // yet and cannot be copied.
    if (clsSS->TextWithColID(lotColumn, last).toString() == QLatin1String("0")) {
        frm_MSG_001::showMessage(QStringLiteral("LOT를 먼저 선택하세요."));
        return;
    }
    // The copy is appended, so MaxRows afterwards is its row; its lot, lot stock and input
    // quantity are then reset.
    clsSS->CopyRow(last, clsSS->GetColFromID(lotColumn));
    const int copy = clsSS->MaxRows();
    clsSS->SetTextWithColID(lotColumn, copy, QStringLiteral("0"));
    clsSS->SetValueWithColID(QStringLiteral("LOT재고"), copy, 0);
    clsSS->SetValueWithColID(QStringLiteral("투입수량"), copy, 0);
}

void frm_S_dayReport::CmdCancel_Click() { clsSS->CancelRow(); }

lotpick::Target lotpick::ofRunScreen() { return Forms::get<frm_S_dayReport>().lotTarget(); }
