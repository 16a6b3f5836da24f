/*
 * Builds the parameterised queries of the multi-machine run screen: the machines of one process at
 * this terminal's address, the newest running run on a machine, and the process name of a
 * machine's entry in B_EQUIPMENT_time. Each returns a Statement whose "?" placeholders take its
 * argument list in order.
 */
#include "run/logic/alt_statements.h"

#include "run/logic/run_columns.h"

namespace altrun {

namespace {
// Bound to B_JAK.END_YN in runningRunOfMachine to select running work orders.
const QString kRunStatusRunning = QStringLiteral("2");
}  // namespace

Statement machinesOfProcess(const QString& terminalAddress, const QString& processCode) {
    // DISTINCT drops repeated machine rows that the join may give, and a null machine code comes
    // back as ''.
    return {QStringLiteral("SELECT DISTINCT ISNULL(B_EQ.equipment_code,'') AS [설비코드], "
                           "B_EQ.equipment_name AS [설비명]\n"
                           "FROM B_PROCESS B_PR\n"
                           "JOIN B_EQUIPMENT B_EQ ON B_PR.process_code = B_EQ.process_code\n"
                           "WHERE 1=1\n"
                           "AND B_EQ.ipaddress = ?\n"
                           "AND B_PR.process_code = ?"),
            {terminalAddress, processCode}};
}

// Keyed on the machine alone: the run a machine button brings up is whatever runs on that
// machine now, whichever run the screen showed before.
Statement runningRunOfMachine(const QString& machineCode) {
    // When several runs are running on the machine, Top 1 with Order by P_SAN.idx desc keeps the
    // one with the highest idx. The day/night case maps '1' and null to 주간 and '0' to 야간, and with
    // no ELSE any other value gives null. The inner join on B_CAR drops a run whose product has no
    // car row.
    return {QStringLiteral(
                "SELECT Top 1\n"
                "    B_JAK.seq AS [작업지시번호],\n"
                "    B_JAK.jisi_date AS [지시일자],\n"
                "    P_SAN.op_seq_sub AS [생산실적번호],\n"
                "    case when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='1' then '주간'\n"
                "    when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='0' then '야간'\n"
                "    when B_JAK.juya_gubun is  null then '주간' end AS [주야구분],\n"
                "    B_PR.process_code AS [공정코드],\n"
                "    B_PR.process_name AS [공정명],\n"
                "    P_SAN.equipment_code AS [설비코드],\n"
                "    B_JAK.PRODUCT_CODE AS [제품코드],\n"
                "    B_C.car_name AS [차종명],\n"
                "    B_PM.PUMBUN AS [품번],\n"
                "    B_PM.PRODUCT_NAME AS [품명],\n"
                "    B_PM.standard AS [규격],\n"
                // The quantity per box as a text, '' when the product has none: ISNULL takes the
                // type of its first argument, so the int column itself would give 0 for none.
                "    ISNULL(CONVERT(varchar(11), B_PM.Box_Ea),'') AS [박스단위수량],\n"
                "    B_PM.unit_Code AS [단위],\n"
                ) + runcolumns::countsWorkerAndStart() + QStringLiteral(
                "    P_SAN.Etime AS [종료시간],\n"
                "    B_PM.type AS [제품구분],\n"
                "    B_PM.product_type_code AS [제품유형코드],\n"
                "    B_E.equipment_name AS [설비명]\n"
                "FROM B_JAKUPJISI_MASTER B_JAK\n"
                "JOIN P_SangSan_Master P_SAN ON B_JAK.seq = P_SAN.Seq\n"
                "LEFT JOIN B_PRODUCT_MASTER B_PM On B_JAK.product_code = B_PM.product_code\n"
                "Join B_CAR B_C On B_PM.car_code = B_C.car_code\n"
                "left Join B_EMPLOYEE B_EM On B_EM.EMPLOYEE_NO = P_SAN.EMPLOYEE_NO\n"
                "left Join B_PROCESS B_PR On B_JAK.process_code = B_PR.process_code\n"
                "left Join B_EQUIPMENT B_E On B_JAK.equipment_code = B_E.equipment_code\n"
                "WHERE 1=1\n"
                "AND B_JAK.END_YN = ?\n"
                "AND P_SAN.equipment_code = ?\n"
                "Order by P_SAN.idx desc"),
            {kRunStatusRunning, machineCode}};
}

Statement workCentreProcess(const QString& machineCode) {
    // A machine with several rows in B_EQUIPMENT_time gives several process names.
    return {QStringLiteral("SELECT B_PR.process_name\n"
                           "FROM B_EQUIPMENT_time B_EQ\n"
                           "JOIN B_PROCESS B_PR ON B_PR.process_code = B_EQ.process_code\n"
                           "WHERE B_EQ.equipment_code = ?"),
            {machineCode}};
}

}  // namespace altrun
