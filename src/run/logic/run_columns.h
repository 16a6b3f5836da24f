#pragma once
// The select-list columns both run screens' run statements share: the quantities, the worker
// and the start of the run, as RunScreen's context loading reads them. The statement around
// them names B_JAKUPJISI_MASTER B_JAK, P_SangSan_Master P_SAN and B_EMPLOYEE B_EM.
#include <QString>

namespace runcolumns {

inline QString countsWorkerAndStart() {
    return QStringLiteral(
        "    CASE WHEN B_JAK.ORDER_QTY - B_JAK.Qty >= 0 then B_JAK.ORDER_QTY - B_JAK.Qty - B_JAK.bad_Qty else '0' end AS [지시수량],\n"
        "    ISNULL(P_SAN.QTY,0) AS [양품수량],\n"
        "    ISNULL(P_SAN.bad_qty,0) AS [불량수량],\n"
        "    P_SAN.EMPLOYEE_Su AS [작업인원],\n"
        "    ISNULL(B_EM.employee_name,'') AS [작업자],\n"
        "    P_SAN.EMPLOYEE_No AS [작업자사번],\n"
        "    P_SAN.sdate AS [시작일자],\n"
        "    P_SAN.stime AS [시작시간],\n");
}

}  // namespace runcolumns
