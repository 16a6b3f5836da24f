#include "run/frm_S_bigadong2.h"

#include "core/settings.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "run/logic/run_counters.h"

#include <QLabel>

namespace {

const QString kRun = QStringLiteral("생산실적순번");
const QString kCode = QStringLiteral("비가동코드");
const QString kMinutes = QStringLiteral("분");

// Every downtime code, by code, with this run's saved minutes.
const QString kList = QStringLiteral(
    "select p_bi.idx As [idx],\n"
    "   ? as [생산실적순번],\n"
    "    ? As [제품코드],\n"
    "    b_bi1.bigadong_code As [비가동코드],\n"
    "    b_bi.bigadong_name As [비가동명],\n"
    "    ISNULL(p_bi.min,0) As [비가동시간]\n"
    "from B_BIGADONG b_bi1\n"
    "left join B_BIGADONG b_bi on b_bi.bigadong_code = b_bi1.bigadong_code\n"
    "left join P_BIGADONG p_bi on p_bi.Bigadong_Code = b_bi.bigadong_code AND p_bi.op_seq_sub= ?\n"
    "order by  b_bi1.bigadong_code");

QLabel* contextLabel(QWidget* form, const char* name, int left) {
    auto* label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(look::twips(QRect(left, 7320, 1335, 615)));
    label->setFont(look::gulim(12));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: white; }"));
    return label;
}

}  // namespace

frm_S_bigadong2::frm_S_bigadong2(const RunContext& run)
    : CodeQuantityDialog(run, {QSize(7815, 9060), QRect(120, 240, 7560, 6840), 7320, 3000, 5400}, kMinutes, kLocation) {
    lblequipment_code = contextLabel(this, "lblequipment_code", 120);
    lblEmployee_su = contextLabel(this, "lblEmployee_su", 1500);
    Form_Load();
}

void frm_S_bigadong2::open(const RunContext& run) { modal::show(Forms::load<frm_S_bigadong2>(run)); }

void frm_S_bigadong2::Form_Load() {
    lblequipment_code->setText(run_.machineCode);
    lblEmployee_su->setText(runcontext::shownHeadcount(run_));
    lsGridInit();
    lsQuery();
}

void frm_S_bigadong2::lsGridInit() {
    using Type = clsSpread::CellType;
    using Align = clsSpread::HAlign;
    setUpGrid({
        {kIdx, 0, Type::Edit, Align::Left, true, true},
        {kRun, 15, Type::Edit, Align::Left, true, true},
        {QStringLiteral("제품코드"), 8, Type::Edit, Align::Left, true, true},
        {kCode, 10, Type::Edit, Align::Center, true, true},
        {QStringLiteral("비가동명"), 25, Type::Edit, Align::Left, false, true},
        {kMinutes, 15, Type::Number, Align::Right, false, false},
    });
}

void frm_S_bigadong2::lsQuery() {
    bindList({kList, {text(run_.runKey), text(run_.productCode), run_.runKey}});
}

// The headcount label holds the run's whole number; anything else counts as nobody.
qint32 frm_S_bigadong2::headcount() const { return runcount::toCount(lblEmployee_su->text()).value_or(0); }

Statement frm_S_bigadong2::rowStatement(int row, codeqty::RowAction action, qint32 minutes) const {
    switch (action) {
    case codeqty::RowAction::Insert: return lsInsertBigadong(row, minutes);
    case codeqty::RowAction::Update: return lsUpdateBigadong(row, minutes);
    case codeqty::RowAction::Delete: break;
    }
    return lsDeleteBigadong(row);
}

// The list has no remark column: the remark is saved empty.
Statement frm_S_bigadong2::lsInsertBigadong(int row, qint32 minutes) const {
    const QString run = cell(kRun, row);
    const QString day = today();
    return {QStringLiteral("INSERT INTO P_BIGADONG\n"
                           "(\n"
                           "    Prod_No, Seq, Op_seq, Op_seq_sub, bigadong_code, employee_su, Min,\n"
                           "    EquipMent_Code, Bigo, Biga_date, Last_Date, Last_Time, User_Id\n"
                           ")\n"
                           "Values\n"
                           "(\n"
                           "    '', '', ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?\n"
                           ")"),
            {text(run.left(11)), text(run), text(cell(kCode, row)), headcount(), minutes,
             text(lblequipment_code->text()), day, day, timeNow(), text(gsUserID)}};
}

// Every update moves the row to the day of saving.
Statement frm_S_bigadong2::lsUpdateBigadong(int row, qint32 minutes) const {
    const QString day = today();
    return {QStringLiteral("    UPDATE  P_BIGADONG\n"
                           "    SET\n"
                           "        min = ?,\n"
                           "        BIGO = '',\n"
                           "        employee_su = ?,\n"
                           "        biga_date = ?, \n"
                           "        User_id = ?,\n"
                           "        last_date = ?,\n"
                           "        last_time = ?\n"
                           "    WHERE op_seq_sub = ?\n"
                           "    and bigadong_code = ?"),
            {minutes, headcount(), day, text(gsUserID), day, timeNow(), cell(kRun, row), cell(kCode, row)}};
}

Statement frm_S_bigadong2::lsDeleteBigadong(int row) const {
    return {QStringLiteral("    DELETE  P_BIGADONG\n"
                           "    WHERE op_seq_sub = ?\n"
                           "    and bigadong_code = ?"),
            {cell(kRun, row), cell(kCode, row)}};
}
