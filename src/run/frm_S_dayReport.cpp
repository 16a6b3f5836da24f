#include "run/frm_S_dayReport.h"

#include "core/db/database.h"
#include "dialogs/fill_color.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "run/logic/mold_check.h"
#include "run/logic/run_columns.h"

#include <QLabel>

namespace {

constexpr quint32 kRed = 0xFF;
constexpr quint32 kWhite = 0xFFFFFF;

QString text(const QLabel* label) { return label->text(); }

// The run of the machine by its key, with its work order (still running), product, car model,
// worker, process and machine.
QString runQuery() {
    return QStringLiteral(
        "SELECT Top 1\n"
        "    B_JAK.seq AS [작업지시번호],\n"
        "    B_JAK.jisi_date AS [지시일자],\n"
        "    P_SAN.op_seq_sub AS [생산실적번호],\n"
        "    CASE WHEN B_JAK.juya_gubun = '0' THEN '야간' ELSE '주간' END AS [주야구분],\n"
        "    B_PR.process_code AS [공정코드],\n"
        "    B_PR.process_name AS [공정명],\n"
        "    P_SAN.equipment_code AS [설비코드],\n"
        "    b_eq.equipment_name AS [설비명],\n"
        "    B_JAK.PRODUCT_CODE AS [제품코드],\n"
        "    B_C.car_code AS [차종코드],\n"
        "    B_C.car_name AS [차종명],\n"
        "    B_PM.PUMBUN AS [품번],\n"
        "    B_PM.EONO AS [Rev.No],\n"
        "    B_PM.PRODUCT_NAME AS [품명],\n"
        "    B_PM.standard AS [규격],\n"
        ) + runcolumns::countsWorkerAndStart() + QStringLiteral(
        "    P_SAN.Edate AS [종료일자],\n"
        "    P_SAN.Etime AS [종료시간],\n"
        "    ISNULL(B_EMP1.employee_Name,'') AS [작업자1],\n"
        "    '' AS [작업자2],\n"
        "    '' AS [작업자3],\n"
        "    B_PM.type AS [제품구분],\n"
        "    B_PM.product_type_code AS [제품유형코드],\n"
        "    P_SAN.employee_no AS [작업자사번]\n"
        "FROM B_JAKUPJISI_MASTER B_JAK\n"
        "JOIN P_SangSan_Master P_SAN ON B_JAK.seq = P_SAN.Seq\n"
        "LEFT JOIN B_PRODUCT_MASTER B_PM ON B_JAK.PRODUCT_CODE = B_PM.PRODUCT_CODE\n"
        "Join B_CAR B_C On B_PM.car_code = B_C.car_code\n"
        "left Join B_EMPLOYEE B_EM On P_SAN.employee_no = B_EM.employee_no\n"
        "LEFT JOIN B_EMPLOYEE B_EMP1 On P_SAN.employee_no = B_EMP1.employee_no\n"
        "left Join B_PROCESS B_PR On B_JAK.process_code = B_PR.process_code\n"
        "left join b_equipment b_eq on b_eq.equipment_code = b_jak.equipment_code\n"
        "WHERE 1 = 1\n"
        "AND B_JAK.END_YN = ?\n"
        "AND P_SAN.equipment_code = ?\n"
        "AND P_SAN.op_seq_sub = ?\n"
        "Order by P_SAN.idx desc");
}

// The mold's inspection interval and the date of its last repair for this product.
const QString kMoldIntervalQuery = QStringLiteral(
    "SELECT B_M.mold_no AS [금형번호],\n"
    "    B_MT.Test_Su AS [점검타수],\n"
    "    ISNULL(B_MR.repair_date,'') AS [수리날짜]\n"
    "FROM B_METALLIC B_M\n"
    "JOIN B_METALLIC_TYPE B_MT ON B_M.Metallic_Type_Code = B_MT.Metallic_Type_Code\n"
    "JOIN (SELECT mold_no, MAX(repair_date) As repair_date\n"
    "      FROM B_METALLIC_REPAIR\n"
    "      WHERE mold_no = ?\n"
    "      AND product_code = ?\n"
    "      GROUP BY mold_no) B_MR ON B_M.mold_no = B_MR.mold_no");

const QString kRunStatusRunning = QStringLiteral("2");

}  // namespace

frm_S_dayReport::frm_S_dayReport()
    : RunScreen({QStringLiteral("frm_S_dayReport"), Differences::EndTimeDay::Today, true}) {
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
    const Statement run{runQuery(), {kRunStatusRunning, text(lblequipment_code), text(lblOp_seq_sub)}};
    loadRunContext(run, [this] {
        lblWC_name->setText(gRs[QStringLiteral("공정명")].toString() + QLatin1Char('/') +
                            gRs[QStringLiteral("설비명")].toString());
    });

    if (!text(lblMold_No).isEmpty()) applyMoldRule();

    lsBottomQuery();
    lsTuip_Sum();
}

void frm_S_dayReport::applyMoldRule() {
    const QString mold = text(lblMold_No);
    const QString product = text(lblProduct_code);

    QString repairDate;
    if (gfOPEN_RS(Statement{kMoldIntervalQuery, {mold, product}}, false, kLocation)) {
        lblMold_chk->setText(gRs[QStringLiteral("점검타수")].toString());
        repairDate = gRs[QStringLiteral("수리날짜")].toString();
    } else {
        lblMold_chk->setText(QStringLiteral("0"));
    }
    if (gRs.isOpen()) gRs.close();

    // Shots are counted from the day after the last repair.
    Statement shots{QStringLiteral("SELECT mold_no AS [금형번호],\n"
                                   "    SUM(ISNULL(Qty,0)) AS [누적타수]\n"
                                   "FROM B_METALLIC_COUNT\n"
                                   "WHERE mold_no = ?\n"
                                   "AND product_code = ?\n"),
                    {mold, product}};
    if (!repairDate.isEmpty()) {
        shots.text += QStringLiteral("AND jakup_date > ? \n");
        shots.params << repairDateText(repairDate);
    }
    shots.text += QStringLiteral("GROUP BY mold_no");
    if (gfOPEN_RS(shots, false, kLocation))
        lblMold_cnt->setText(gRs[QStringLiteral("누적타수")].toString());
    else
        lblMold_cnt->setText(QStringLiteral("0"));
    if (gRs.isOpen()) gRs.close();

    setFillColor(lblMold_cnt, moldInspectionDue(text(lblMold_chk), text(lblMold_cnt)) ? kRed : kWhite);
}

void frm_S_dayReport::cmdRowCopy_Click() {
    if (text(lblProcess_code) != QLatin1String("003")) {
        frm_MSG_001::showMessage(QStringLiteral("코일이 아닙니다."));
        return;
    }
    // Always the grid's last row, whichever row is selected.
    const int last = clsSS->MaxRows();
    if (last < 1) return;
    const QString lotColumn = QStringLiteral("LOT NO");
    if (clsSS->TextWithColID(lotColumn, last).toString() == QLatin1String("0")) {
        frm_MSG_001::showMessage(QStringLiteral("LOT를 먼저 선택하세요."));
        return;
    }
    clsSS->CopyRow(last, clsSS->GetColFromID(lotColumn));
    const int copy = clsSS->MaxRows();
    clsSS->SetTextWithColID(lotColumn, copy, QStringLiteral("0"));
    clsSS->SetValueWithColID(QStringLiteral("LOT재고"), copy, 0);
    clsSS->SetValueWithColID(QStringLiteral("투입수량"), copy, 0);
}

void frm_S_dayReport::CmdCancel_Click() { clsSS->CancelRow(); }
