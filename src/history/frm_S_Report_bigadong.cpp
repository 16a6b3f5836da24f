#include "history/frm_S_Report_bigadong.h"

#include "core/localip.h"

#include <QPushButton>

using Type = clsSpread::CellType;
using Align = clsSpread::HAlign;

frm_S_Report_bigadong::frm_S_Report_bigadong()
    : HistoryScreen(navigation::Screen::DowntimeHistory, QStringLiteral("비가동내역"),
                    QStringLiteral("비가동내역 전체조회"), QStringLiteral("frm_S_Report_bigadong")) {
    fpBtn1 = new QPushButton(QStringLiteral("비가동 저장"), this);
    fpBtn1->setObjectName(QStringLiteral("fpBtn1"));
    fpBtn1->setGeometry(width() - 164, kGridTop, 160, 50);
    fpBtn1->setVisible(false);

    lsGridInit();
    lsQuery();
}

void frm_S_Report_bigadong::lsGridInit() {
    setUpGrid(0, {
                     {QStringLiteral("idx"), QStringLiteral("idx"), 20, Type::Edit, Align::Center, true},
                     {QStringLiteral("생산실적번호"), QStringLiteral("생산실적번호"), 20, Type::Edit, Align::Center, true},
                     {QStringLiteral("공정명"), QStringLiteral("공정명"), 30, Type::Edit, Align::Left, false},
                     {QStringLiteral("설비코드"), QStringLiteral("설비코드"), 20, Type::Edit, Align::Center, true},
                     {QStringLiteral("설비명"), QStringLiteral("설비명"), 40, Type::Edit, Align::Left, false},
                     {QStringLiteral("시작시각"), QStringLiteral("시작시간"), 20, Type::Edit, Align::Center, true},
                     {QStringLiteral("종료시각"), QStringLiteral("종료시각"), 20, Type::Edit, Align::Center, true},
                     {QStringLiteral("공정코드"), QStringLiteral("공정코드"), 6, Type::Edit, Align::Left, true},
                     {QStringLiteral("비가동코드"), QStringLiteral("비가동코드"), 15, Type::Edit, Align::Left, false},
                     {QStringLiteral("비가동명"), QStringLiteral("비가동명"), 20, Type::Edit, Align::Left, false},
                     {QStringLiteral("경과시간(분)"), QStringLiteral("경과시간"), 20, Type::Edit, Align::Right, false},
                 });
}

// The run's process: a downtime record carries none of its own.
QString frm_S_Report_bigadong::filteredColumn() const { return QStringLiteral("P_SM.process_code"); }

Statement frm_S_Report_bigadong::listStatement() {
    return {QStringLiteral("SELECT\n"
                           "    P_BI.idx,\n"
                           "    P_BI.OP_SEQ_SUB,\n"
                           "    B_PR.process_name,\n"
                           "    B_E.EquipMent_Code,\n"
                           "    B_E.EquipMent_name,\n"
                           "    P_BI.Stime,\n"
                           "    P_BI.Etime,\n"
                           "    B_PR.process_code,\n"
                           "    P_BI.Bigadong_Code,\n"
                           "    B_BI.bigadong_name,\n"
                           "    P_BI.Min\n"
                           "FROM P_BIGADONG P_BI\n"
                           "LEFT join B_BIGADONG B_BI on B_BI.bigadong_code = P_BI.Bigadong_Code\n"
                           "left join P_SangSan_Master p_sm on p_sm.OP_SEQ_SUB = P_BI.OP_SEQ_SUB \n"
                           "JOIN B_EQUIPMENT B_E on B_E.equipment_code = P_BI.equipment_code\n"
                           "JOIN B_PROCESS B_PR ON B_PR.process_code = p_sm.process_code\n"
                           "join B_JAKUPJISI_MASTER b_jak on b_jak.seq = P_SM.Seq\n"
                           "WHERE P_BI.Biga_Date = ?\n"
                           "AND B_E.ipaddress = ?"),
            {listDay(), gfGET_LOCAL_IP()}};
}
