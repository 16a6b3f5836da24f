#include "run/logic/run_statements.h"

#include "run/logic/run_columns.h"

namespace runstatements {

Statement runOfMachine(const QString& status, const QString& machineCode, const QString& runKey) {
    return {QStringLiteral(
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
        "Order by P_SAN.idx desc"),
            {status, machineCode, runKey}};
}

Statement orderTotals(const QString& workOrder) {
    return {QStringLiteral("SELECT ISNULL(sum(isnull(qty,0)),0) as qty, "
                           "ISNULL(sum(isnull(bad_qty,0)),0) as bad_qty\n"
                           "FROM P_sangsan_master P_SM\n"
                           "WHERE seq = ?"),
            {workOrder}};
}

Batch headcount(const runguard::Run& run, qint64 headcount) {
    Batch batch = runguard::forRun(run);
    batch << Statement{QStringLiteral("UPDATE P_SangSan_Master\n"
                                      "SET employee_su = ?\n"
                                      "WHERE op_seq_sub = ?"),
                       {headcount, run.key},
                       1};
    return batch;
}

Statement clearScratchLots(const QString& runKey) {
    return {QStringLiteral("IF OBJECT_ID(N'TEMPDB..##TEMP_REAL_LOT', N'U') IS NOT NULL\n"
                           "DELETE ##TEMP_REAL_LOT\n"
                           "WHERE op_seq_sub = ?\n"),
            {runKey}};
}

}  // namespace runstatements
