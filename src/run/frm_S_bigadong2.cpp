/*
 * Builds the downtime dialog on CodeQuantityDialog, with minutes as its quantity column. The
 * constructor adds two white context labels under the grid. Form_Load fills them from the run's
 * machine code and shown headcount, then sets up the grid and binds the downtime list for the
 * run's key and product. rowStatement maps the base's row action to a downtime:: insert, update or
 * delete: insert and update also carry the headcount from headcount(), and only insert carries the
 * machine code. open shows the dialog modally and returns no answer.
 */
#include "run/frm_S_bigadong2.h"

#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "run/logic/downtime_statements.h"
#include "run/logic/run_counters.h"

#include <QLabel>

namespace {

// Column IDs shared by lsGridInit and the cell() reads in listedRow.
const QString kRun = QStringLiteral("생산실적순번");
const QString kCode = QStringLiteral("비가동코드");
const QString kMinutes = QStringLiteral("분");

// Both labels share the same top and size in twips; only left differs.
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

// The labels are created before Form_Load, which writes into them.
frm_S_bigadong2::frm_S_bigadong2(const RunContext& run)
    : CodeQuantityDialog(run, {QSize(7815, 9060), QRect(120, 240, 7560, 6840), 7320, 3000, 5400}, kMinutes, kLocation) {
    lblequipment_code = contextLabel(this, "lblequipment_code", 120);
    lblEmployee_su = contextLabel(this, "lblEmployee_su", 1500);
    Form_Load();
}

void frm_S_bigadong2::open(const RunContext& run) { modal::show(Forms::load<frm_S_bigadong2>(run)); }

void frm_S_bigadong2::Form_Load() {
    lblequipment_code->setText(run_.machineCode);
    // The label shows runcontext::shownHeadcount's text, while the rows are saved with the number
    // that headcount() parses from run_.headcount.
    lblEmployee_su->setText(runcontext::shownHeadcount(run_));
    lsGridInit();
    lsQuery();
}

// Six columns, and only 분 is a Number cell; the list has no process column.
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

// Unlike the defect list, the downtime list is bound by the run key and product only, with no
// process code.
void frm_S_bigadong2::lsQuery() { bindList(downtime::list(run_.runKey, run_.productCode)); }

// The run's headcount as the dialog shows it; anything but a whole number counts as nobody.
qint32 frm_S_bigadong2::headcount() const { return runcount::toCount(run_.headcount).value_or(0); }

Statement frm_S_bigadong2::rowStatement(int row, codeqty::RowAction action, qint32 minutes,
                                        const codeqty::Stamp& stamp) const {
    // Delete breaks to the return below, so any action other than Insert or Update yields a
    // delete.
    switch (action) {
    case codeqty::RowAction::Insert: return lsInsertBigadong(row, minutes, stamp);
    case codeqty::RowAction::Update: return lsUpdateBigadong(row, minutes, stamp);
    case codeqty::RowAction::Delete: break;
    }
    return lsDeleteBigadong(row);
}

// The key is the run number with the downtime code; a delete uses it alone.
codeqty::RowKey frm_S_bigadong2::listedRow(int row) const { return {cell(kRun, row), cell(kCode, row)}; }

// Insert also stores the machine code; the update below does not.
Statement frm_S_bigadong2::lsInsertBigadong(int row, qint32 minutes, const codeqty::Stamp& stamp) const {
    return downtime::insertRow(listedRow(row), minutes, headcount(), run_.machineCode, stamp);
}

Statement frm_S_bigadong2::lsUpdateBigadong(int row, qint32 minutes, const codeqty::Stamp& stamp) const {
    return downtime::updateRow(listedRow(row), minutes, headcount(), stamp);
}

Statement frm_S_bigadong2::lsDeleteBigadong(int row) const { return downtime::deleteRow(listedRow(row)); }
