#include "history/frm_S_Report_badqty.h"

#include "core/localip.h"

using Type = clsSpread::CellType;
using Align = clsSpread::HAlign;

frm_S_Report_badqty::frm_S_Report_badqty()
    : HistoryScreen(navigation::Screen::DefectHistory, QStringLiteral("불량내역"), QStringLiteral("불량내역 전체조회"),
                    QStringLiteral("frm_S_Report_badqty")) {
    lsGridInit();
    lsQuery();
}

void frm_S_Report_badqty::lsGridInit() {
    // Row mode: a click selects the whole defect row.
    setUpGrid(2, {
                     {QStringLiteral("작업지시번호"), QStringLiteral("작업지시번호"), 15, Type::Edit, Align::Left, false},
                     {QStringLiteral("생산실적순번"), QStringLiteral("생산실적순번"), 14, Type::Edit, Align::Left, true},
                     {QStringLiteral("공정코드"), QStringLiteral("공정코드"), 6, Type::Edit, Align::Left, true},
                     {QStringLiteral("공정명"), QStringLiteral("공정명"), 10, Type::Edit, Align::Left, false},
                     {QStringLiteral("품번"), QStringLiteral("품번"), 32, Type::Edit, Align::Left, false},
                     {QStringLiteral("Rev.No"), QStringLiteral("Rev.No"), 8, Type::Edit, Align::Left, true},
                     {QStringLiteral("품명"), QStringLiteral("품명"), 25, Type::Edit, Align::Left, false},
                     {QStringLiteral("불량코드"), QStringLiteral("불량코드"), 13, Type::Edit, Align::Left, false},
                     {QStringLiteral("불량명"), QStringLiteral("불량명"), 30, Type::Edit, Align::Left, false},
                     {QStringLiteral("불량 수량"), QStringLiteral("불량수량"), 10, Type::Edit, Align::Right, false},
                     {QStringLiteral("종료시간"), QStringLiteral("종료시간"), 6, Type::Edit, Align::Left, true},
                     {QStringLiteral("사번"), QStringLiteral("사번"), 8, Type::Edit, Align::Left, true},
                     {QStringLiteral("성명"), QStringLiteral("성명"), 15, Type::Edit, Align::Left, true},
                     {QStringLiteral("비고"), QStringLiteral("비고"), 15, Type::Edit, Align::Left, false},
                 });
}

QString frm_S_Report_badqty::filteredColumn() const { return QStringLiteral("B_PRO.process_code"); }

Statement frm_S_Report_badqty::listStatement() {
    return {QStringLiteral("SELECT\n"
                           "    ISNULL(P_SM.prod_no,''),\n"
                           "    ISNULL(P_SM.op_seq_sub,''),\n"
                           "    P_BAD.process_code,\n"
                           "    B_PRO.process_name,\n"
                           "    B_PM.pumbun,\n"
                           "    B_PM.eono,\n"
                           "    B_PM.product_name,\n"
                           "    P_BAD.ProcessBad_code,\n"
                           "    B_BAD.processbad_name,\n"
                           "    P_BAD.Bad_Qty,\n"
                           "    P_BAD.Last_Time,\n"
                           "    P_BAD.Employee_no,\n"
                           "    P_BAD.User_Id,\n"
                           "    P_BAD.bigo\n"
                           "from P_BADQTY P_BAD\n"
                           "JOIN B_PROCESSBAD B_BAD ON B_BAD.ProcessBad_code = P_BAD.ProcessBad_code\n"
                           "JOIN B_PROCESS B_PRO ON B_PRO.process_code = P_BAD.process_code\n"
                           "JOIN P_SangSan_Master P_SM ON P_SM.Op_Seq_SUB = P_BAD.Op_Seq_SUB\n"
                           "LEFT JOIN B_EQUIPMENT B_EQ On B_EQ.equipment_code = P_SM.Equipment_Code\n"
                           "JOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = P_SM.product_code\n"
                           "JOIN B_PRODUCT_TYPE B_PT ON B_PT.product_type_code = B_PM.product_type_code\n"
                           "JOIN B_CAR B_C ON B_C.car_code = B_PM.car_code\n"
                           "join B_JAKUPJISI_MASTER b_jak on b_jak.seq = P_SM.Seq\n"
                           "Where 1 = 1\n"
                           "AND P_SM.Jakup_Date = ?\n"
                           "and  B_EQ.ipaddress = ?"),
            {listDay(), gfGET_LOCAL_IP()}};
}
