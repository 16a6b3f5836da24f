#include "history/frm_S_Report_Sangsan.h"

#include "core/clock.h"
#include "core/localip.h"
#include "dialogs/look.h"
#include "history/box_label_grid.h"
#include "history/part_tag_print.h"

#include <QDateEdit>
#include <QPushButton>

using Type = clsSpread::CellType;
using Align = clsSpread::HAlign;

frm_S_Report_Sangsan::frm_S_Report_Sangsan()
    : HistoryScreen(navigation::Screen::ProductionHistory, QStringLiteral("실적내역"),
                    QStringLiteral("실적내역 전체조회"), QStringLiteral("frm_S_Report_Sangsan")) {
    dtpSt_date = new QDateEdit(this);
    dtpSt_date->setObjectName(QStringLiteral("dtpSt_date"));
    dtpSt_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpSt_date->setCalendarPopup(true);
    dtpSt_date->setFont(look::gulim(14));
    dtpSt_date->setGeometry(4, kGridTop, 200, 50);
    btn_gongjung = new QPushButton(QStringLiteral("공정이동표 출력"), this);
    btn_gongjung->setObjectName(QStringLiteral("btn_gongjung"));
    btn_gongjung->setFont(look::gulim(12));
    btn_gongjung->setGeometry(width() - 204, kGridTop, 200, 50);
    connect(btn_gongjung, &QPushButton::clicked, this, &frm_S_Report_Sangsan::btn_gongjung_Click);
    connect(&spread, &clsSpread::doubleClicked, this, &frm_S_Report_Sangsan::ss_DblClick);
    // The grid reports a button once it is released, its up state.
    connect(&spread, &clsSpread::buttonClicked, this, [this](int col, int row) { ss_ButtonClicked(col, row, 0); });

    dtpSt_date->setDate(Clock::today());
    lsGridInit();
    lsQuery();
}

void frm_S_Report_Sangsan::lsGridInit() {
    const auto number = Type::Number;
    setUpGrid(0, {
                     {QStringLiteral("작업지시번호"), QStringLiteral("작업지시번호"), 15, Type::Edit, Align::Left, false},
                     {QStringLiteral("생산실적순번"), QStringLiteral("생산실적순번"), 14, Type::Edit, Align::Left, true},
                     {QStringLiteral("공정코드"), QStringLiteral("공정코드"), 6, Type::Edit, Align::Left, true},
                     {QStringLiteral("공정명"), QStringLiteral("공정명"), 10, Type::Edit, Align::Left, false},
                     {QStringLiteral("설비명"), QStringLiteral("설비명"), 23, Type::Edit, Align::Left, false},
                     {QStringLiteral("product_code"), QStringLiteral("product_code"), 15, Type::Edit, Align::Center, true},
                     {QStringLiteral("품번"), QStringLiteral("품번"), 33, Type::Edit, Align::Left, false},
                     {QStringLiteral("Rev.No"), QStringLiteral("Rev.No"), 8, Type::Edit, Align::Left, true},
                     {QStringLiteral("품명"), QStringLiteral("품명"), 30, Type::Edit, Align::Left, false},
                     {QStringLiteral("계획수량"), QStringLiteral("계획수량"), 10, number, Align::Right, false},
                     {QStringLiteral("생산수량"), QStringLiteral("생산수량"), 10, number, Align::Right, false},
                     {QStringLiteral("양품수량"), QStringLiteral("양품수량"), 10, number, Align::Right, false},
                     {QStringLiteral("불량수량"), QStringLiteral("불량수량"), 10, number, Align::Right, false},
                     // The box-label columns: pack quantities, label counts and print buttons.
                     {QStringLiteral("소포장\n수량"), QStringLiteral("소포장수량"), 8, number, Align::Center, true},
                     {QStringLiteral("소포장\n출력수"), QStringLiteral("소출력수"), 8, number, Align::Center, true, false},
                     {QStringLiteral("바코드\n소포장"), QStringLiteral("바코드소포장"), 8, Type::Button, Align::Center, true, false},
                     {QStringLiteral("대포장\n수량"), QStringLiteral("대포장수량"), 8, number, Align::Center, true},
                     {QStringLiteral("대포장\n출력수"), QStringLiteral("대출력수"), 8, number, Align::Center, true, false},
                     {QStringLiteral("바코드\n대포장"), QStringLiteral("바코드대포장"), 8, Type::Button, Align::Center, true, false},
                     {QStringLiteral("사번"), QStringLiteral("사번"), 8, Type::Edit, Align::Left, true},
                     {QStringLiteral("성명"), QStringLiteral("성명"), 15, Type::Edit, Align::Left, true},
                     {QStringLiteral("차종명"), QStringLiteral("차종명"), 15, Type::Edit, Align::Left, true},
                     {QStringLiteral("종료날짜"), QStringLiteral("종료날짜"), 15, Type::Edit, Align::Left, true},
                 });
    spread.SetCellText(QStringLiteral("바코드소포장"), -1, QStringLiteral("출력"));
    spread.SetCellText(QStringLiteral("바코드대포장"), -1, QStringLiteral("출력"));
}

QDate frm_S_Report_Sangsan::listDate() const { return dtpSt_date->date(); }

// The run's process.
QString frm_S_Report_Sangsan::filteredColumn() const { return QStringLiteral("A.process_code"); }

Statement frm_S_Report_Sangsan::listStatement() {
    // A run is listed under the date of its work order.
    return {QStringLiteral("SELECT\n"
                           "    A.PROD_NO,\n"
                           "    ISNULL(A.op_seq_sub,''),\n"
                           "    ISNULL(A.process_code,''),\n"
                           "    ISNULL(C.process_name,''),\n"
                           "    ISNULL(B_EQ.equipment_name,''),\n"
                           "    A.PRODUCT_CODE,\n"
                           "    ISNULL(B.PUMBUN,''),\n"
                           "    ISNULL(B.EONO,''),\n"
                           "    ISNULL(B.PRODUCT_NAME,''),\n"
                           "    A.Jisiqty,\n"
                           "    A.QTY + A.BAD_QTY,\n"
                           "    A.QTY,\n"
                           "    A.BAD_QTY,\n"
                           "    '' as [소포장수량],\n"
                           "    '' AS [소포장출력수량],\n"
                           "    '' AS [바코드소포장],\n"
                           "    '' as [포장단위수량],\n"
                           "    '' AS [출력수량],\n"
                           "    '' AS [바코드대포장],\n"
                           "    ISNULL(A.EMPLOYEE_NO,''),\n"
                           "    ISNULL(D.EMPLOYEE_NAME,''),\n"
                           "    CAR.car_name,\n"
                           "    A.Edate\n"
                           "FROM P_SANGSAN_MASTER A\n"
                           " JOIN B_PRODUCT_MASTER B ON A.PRODUCT_CODE = B.PRODUCT_CODE\n"
                           " JOIN B_CAR CAR ON B.car_code = CAR.car_code\n"
                           " JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = a.seq and B_JAK.prod_no=a.prod_no\n"
                           " JOIN B_PROCESS C ON A.process_code  = C.process_code\n"
                           " left JOIN B_EMPLOYEE  D ON A.EMPLOYEE_NO = D.EMPLOYEE_NO\n"
                           " JOIN B_CAR B_C  ON B_C.CAR_CODE = B.CAR_CODE\n"
                           " JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = B_JAK.equipment_code\n"
                           " where 1=1\n"
                           " AND A.JISI_DATE = ?\n"
                           "AND B_EQ.ipaddress = ?"),
            {listDay(), gfGET_LOCAL_IP()}};
}

void frm_S_Report_Sangsan::lsSum() { boxlabel::sumCounts(spread); }

void frm_S_Report_Sangsan::ss_DblClick(int col, int row) { boxlabel::enterCount(spread, col, row); }

void frm_S_Report_Sangsan::ss_ButtonClicked(int col, int /*row*/, int buttonDown) {
    // The label is that of the grid's active row.
    if (buttonDown == 0) boxlabel::printFromGrid(spread, col, location());
}

void frm_S_Report_Sangsan::btn_gongjung_Click() {
    const int row = spread.ActiveRow();
    auto text = [&](const char* id) { return spread.TextWithColID(QString::fromUtf8(id), row).toString(); };
    parttag::Source source;
    source.runNumber = text("생산실적순번");
    source.processName = text("공정명");
    source.carName = text("차종명");
    source.goodQuantity = qRound64(spread.ValueWithColID(QStringLiteral("양품수량"), row).toDouble());
    source.endDate = text("종료날짜");
    source.productCode = text("product_code");
    source.partNumber = text("품번");
    source.productName = text("품명");
    source.workerName = spread.ValueWithColID(QStringLiteral("성명"), row).toString();
    parttag::print(source, location());
}
