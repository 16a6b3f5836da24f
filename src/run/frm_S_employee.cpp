#include "run/frm_S_employee.h"

#include "core/db/like_pattern.h"
#include "core/db/database.h"
#include "dialogs/frmKey2_EngNum_login.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/vbcolor.h"
#include "run/run_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr quint32 kBlue = 0xE39613;
const QString kNumber = QStringLiteral("사번");
const QString kName = QStringLiteral("작업자명");

QLabel* caption(QWidget* form, const QString& text, const QRect& twips) {
    auto* label = new QLabel(text, form);
    label->setGeometry(look::twips(twips));
    label->setFont(look::gulim(16));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    return label;
}

QLineEdit* filterBox(QWidget* form, const char* name, const QRect& twips) {
    auto* box = new QLineEdit(form);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(look::twips(twips));
    box->setFont(look::gulim(18));
    box->setFrame(false);
    return box;
}

}  // namespace

frm_S_employee::frm_S_employee()
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), run_(RunScreen::dialogOpener()) {
    setFixedSize(vb::px(9240), vb::px(9060));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vb::color(kBlue));
    setPalette(pal);
    setAutoFillBackground(true);
    // Over the middle of the screen, in front of the run screen.
    move(screen()->availableGeometry().center() - rect().center());

    caption(this, QStringLiteral("작 업 자"), QRect(120, 240, 1500, 615));
    txtemployee_name = filterBox(this, "txtemployee_name", QRect(1680, 240, 2400, 615));
    caption(this, QStringLiteral("사     번"), QRect(4200, 240, 1500, 615));
    txtemployee_no = filterBox(this, "txtemployee_no", QRect(5760, 240, 1800, 615));
    cmd_query = look::button(this, QStringLiteral("cmd_query"), QStringLiteral("조회"), QRect(7680, 120, 1440, 855),
                             look::faces::enter());

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(QRect(120, 1080, 9000, 6120)));
    clsSS = new clsSpread(this);

    cmdSave = look::button(this, QStringLiteral("cmdSave"), QStringLiteral("확인"), QRect(4440, 7440, 2220, 1500),
                           look::faces::confirm());
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("닫기"),
                             QRect(6900, 7440, 2220, 1500), look::faces::cancel());
    connect(cmd_query, &QPushButton::clicked, this, &frm_S_employee::cmd_query_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frm_S_employee::cmdSave_Click);
    connect(Command14, &QPushButton::clicked, this, &frm_S_employee::Command14_Click);

    Form_Load();
}

void frm_S_employee::Form_Load() {
    clsSS->Spr(ss);
    lsGridInit();
    lsQuery();
}

void frm_S_employee::lsGridInit() {
    using Type = clsSpread::CellType;
    // A click chooses the whole row.
    clsSS->SetInit(0, 3, 40, 2, 16, true, true, false, QStringLiteral("1"), true);
    const auto column = [this](int col, const QString& id, int width, bool hidden) {
        clsSS->SetColType(col, id, id, width, QString(), Type::Edit, 60, 0, false, clsSpread::HAlign::Left,
                          clsSpread::VAlign::Center, hidden, true, false, false, 0, QStringLiteral("-1000"));
    };
    column(1, QStringLiteral("idx"), 0, true);
    column(2, kNumber, 25, false);
    column(3, kName, 25, false);
}

// The typed filters are data: quotes and LIKE wildcards in them match only themselves.
void frm_S_employee::lsQuery() {
    Statement list{QStringLiteral("SELECT B_EMP.idx,employee_no, employee_Name\n"
                                  "From B_EMPLOYEE B_EMP\n"
                                  "Where out_date = ''"),
                   {}};
    if (!txtemployee_name->text().isEmpty()) {
        list.text += QStringLiteral("\n    and  B_EMP.employee_name like ? ESCAPE '\\'");
        list.params << likeContaining(txtemployee_name->text());
    }
    if (!txtemployee_no->text().isEmpty()) {
        list.text += QStringLiteral("\n   and B_EMP.employee_no like ? ESCAPE '\\'");
        list.params << likeContaining(txtemployee_no->text());
    }
    list.text += QStringLiteral("\nORDER BY employee_Name");
    gnSpreadRows = clsSS->SetbindRS(list, kLocation);
}

void frm_S_employee::cmd_query_Click() { lsQuery(); }

void frm_S_employee::cmdSave_Click() {
    const int row = clsSS->ActiveRow();
    const QString number = row > 0 ? clsSS->TextWithColID(kNumber, row).toString() : QString();
    if (!frmKey2_EngNum_login::verify(number)) {
        frm_MSG_001::showMessage(QStringLiteral("비밀번호가 틀립니다."));
        return;
    }
    const QString name = clsSS->TextWithColID(kName, row).toString();

    // Both or neither, and only while the run is running: every run of the work order and the
    // work order name one worker.
    const runguard::Run run = run_.heldRun();
    Batch batch = runguard::forRun(run);
    batch << Statement{QStringLiteral("UPDATE P_SangSan_Master\n"
                                      "SET employee_no = ?\n"
                                      "WHERE SEQ = ?"),
                       {number, run.workOrder}}
          << Statement{QStringLiteral("UPDATE B_JAKUPJISI_MASTER\n"
                                      "SET employee_no = ?\n"
                                      "WHERE SEQ = ?"),
                       {number, run.workOrder},
                       1};
    if (runguard::saveOrTell(batch, run, kLocation) == runguard::Outcome::Failed)
        frm_MSG_001::showMessage(QStringLiteral("저장 실패"));

    // The run ends with the worker on the screen, so the choice holds for this run even when
    // it could not be saved now.
    run_.lblEmployee_name->setText(name);
    run_.lblemployee_no->setText(number);
    Forms::unload(this);
}

void frm_S_employee::Command14_Click() { Forms::unload(this); }
