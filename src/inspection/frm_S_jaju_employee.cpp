#include "inspection/frm_S_jaju_employee.h"

#include "core/db/database.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/forms.h"
#include "platform/vbcolor.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace {
const QString kNumber = QStringLiteral("사번");
const QString kName = QStringLiteral("작업자명");
}  // namespace

frm_S_jaju_employee::frm_S_jaju_employee() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(vb::px(7440), vb::px(8400));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vb::color(0xE39613));
    setPalette(pal);
    setAutoFillBackground(true);
    move(screen()->availableGeometry().center() - rect().center());

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(QRect(120, 120, 7200, 6360)));
    clsSS = new clsSpread(this);
    cmdSave = look::button(this, QStringLiteral("cmdSave"), QStringLiteral("확인"), QRect(2760, 6720, 2220, 1500),
                           look::faces::confirm());
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("닫기"),
                             QRect(5100, 6720, 2220, 1500), look::faces::cancel());
    connect(cmdSave, &QPushButton::clicked, this, &frm_S_jaju_employee::cmdSave_Click);
    connect(Command14, &QPushButton::clicked, this, &frm_S_jaju_employee::Command14_Click);

    Form_Load();
}

void frm_S_jaju_employee::Form_Load() {
    clsSS->Spr(ss);
    lsGridInit();
    lsQuery();
}

void frm_S_jaju_employee::lsGridInit() {
    // A touch chooses the whole row.
    clsSS->SetInit(0, 3, 40, 2, 16, true, true, false, QStringLiteral("1"), true);
    const auto column = [this](int col, const QString& id, int width, bool hidden) {
        clsSS->SetColType(col, id, id, width, QString(), clsSpread::CellType::Edit, 60, 0, false,
                          clsSpread::HAlign::Left, clsSpread::VAlign::Center, hidden, true, false, false, 0,
                          QStringLiteral("-1000"));
    };
    column(1, QStringLiteral("idx"), 0, true);
    column(2, kNumber, 18, false);
    column(3, kName, 18, false);
}

void frm_S_jaju_employee::lsQuery() {
    gnSpreadRows = clsSS->SetbindRS(Statement{QStringLiteral("SELECT B_EMP.idx,employee_no, employee_Name\n"
                                                             "From B_EMPLOYEE B_EMP\n"
                                                             "Where address = '1'\n"
                                                             "ORDER BY employee_Name"),
                                              {}},
                                    kLocation);
}

void frm_S_jaju_employee::cmdSave_Click() {
    const int row = clsSS->ActiveRow();
    frm_S_jajutest& screen = Forms::get<frm_S_jajutest>();
    screen.lbl_employee->setText(clsSS->TextWithColID(kName, row).toString());
    screen.lblemployee_no->setText(clsSS->TextWithColID(kNumber, row).toString());
    Forms::unload(this);
}

void frm_S_jaju_employee::Command14_Click() { Forms::unload(this); }
