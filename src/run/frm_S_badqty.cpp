/*
 * Builds the defect-quantity dialog on CodeQuantityDialog and fills it for one run. The
 * constructor places two captions and two read-only total boxes under the grid, then Form_Load
 * gives the grid its columns, binds the defect list for the run's key, process and product, and
 * writes both totals once. On saving, rowStatement turns a row and the action the base picks into
 * a defects:: insert, update or delete built from listedRow, and appendAfterRows adds the run's
 * total to the same batch. afterSave keeps that total in the static savedTotal_, which ask hands
 * back once the modal dialog closes.
 */
#include "run/frm_S_badqty.h"

#include "dialogs/look.h"
#include "platform/vbcolor.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "run/logic/defect_statements.h"
#include "run/logic/run_counters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

// Column IDs: lsGridInit names the grid's columns with them and cell() reads by them, so a renamed
// ID must change in both places.
const QString kRun = QStringLiteral("생산실적순번");
const QString kProcess = QStringLiteral("공정코드");
const QString kProduct = QStringLiteral("제품코드");
const QString kCode = QStringLiteral("부적합코드");
const QString kName = QStringLiteral("부적합명");
const QString kQuantity = QStringLiteral("수량");
const QString kRemark = QStringLiteral("비고");

// Colours in the 0xBBGGRR order that setTextColor passes to vb::color, so 0x0000FF puts the full
// value in the red byte.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlack = 0x000000;

// The label is owned by form as its Qt parent and placed in twips; the families are tried in
// order, so a missing font falls back to the next one.
QLabel* caption(QWidget* form, const QString& text, const QPoint& at) {
    auto* label = new QLabel(text, form);
    label->setGeometry(look::twips(QRect(at, QSize(1695, 615))));
    QFont font;
    font.setFamilies({QStringLiteral("맑은 고딕"), QStringLiteral("Malgun Gothic"), QStringLiteral("Noto Sans CJK KR")});
    font.setPointSizeF(14.25);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: yellow; background-color: navy; }"));
    return label;
}

// Read-only and unfocusable: only code sets these figures, so the user can neither type into the
// box nor tab onto it.
QLineEdit* totalBox(QWidget* form, const char* name, const QPoint& at) {
    auto* box = new QLineEdit(form);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(look::twips(QRect(at, QSize(1695, 765))));
    box->setFont(look::gulim(36));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Changes only the Text role of the box's own palette and leaves its other roles as they were.
void setTextColor(QLineEdit* box, quint32 bbggrr) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, vb::color(bbggrr));
    box->setPalette(pal);
}

}  // namespace

// Form_Load runs last because it writes into both total boxes, which must exist by then.
frm_S_badqty::frm_S_badqty(const RunContext& run)
    : CodeQuantityDialog(run, {QSize(13335, 9060), QRect(120, 240, 12840, 6840), 7440, 6720, 9120}, kQuantity, kLocation) {
    caption(this, QStringLiteral("미입력 불량"), QPoint(120, 7365));
    caption(this, QStringLiteral("입력 불량"), QPoint(1920, 7365));
    txtBad_cnt = totalBox(this, "txtBad_cnt", QPoint(120, 8040));
    txtBad_Total_cnt = totalBox(this, "txtBad_Total_cnt", QPoint(1920, 8040));
    Form_Load();
}

// A new form is loaded for run and shown modally; the answer is the static savedTotal_, which only
// afterSave assigns.
std::optional<qint32> frm_S_badqty::ask(const RunContext& run) {
    return modal::answerOf(Forms::load<frm_S_badqty>(run), savedTotal_);
}

// Order matters: the grid needs its columns before lsQuery binds rows, and the totals are summed
// from the bound rows.
void frm_S_badqty::Form_Load() {
    lsGridInit();
    lsQuery();

    // The boxes show the figures as they are, however large the list's total.
    qint64 listed = 0;
    // Rows count from 1 to MaxRows, and a quantity cell that gives no number adds 0; a qint64 sum
    // keeps many qint32 quantities from overflowing.
    for (int row = 1; row <= clsSS->MaxRows(); ++row) listed += quantity(row).value_or(0);
    // A run defect count that is no whole number counts as 0. Example: defects 10 with listed rows
    // 4 and 8 gives listed 12 and remaining -2, which shows in red.
    const qint64 remaining = qint64(runcount::toCount(run_.defects).value_or(0)) - listed;
    txtBad_Total_cnt->setText(QString::number(listed));
    txtBad_cnt->setText(QString::number(remaining));
    setTextColor(txtBad_cnt, remaining < 0 ? kRed : kBlack);
}

// Each entry gives a column's ID, width, cell type and alignment, then two flags; kQuantity is the
// only Number cell and is right-aligned.
void frm_S_badqty::lsGridInit() {
    using Type = clsSpread::CellType;
    using Align = clsSpread::HAlign;
    setUpGrid({
        {kIdx, 0, Type::Edit, Align::Left, true, true},
        {kRun, 15, Type::Edit, Align::Left, true, true},
        {kProcess, 15, Type::Edit, Align::Left, true, true},
        {kProduct, 8, Type::Edit, Align::Left, true, true},
        {kCode, 10, Type::Edit, Align::Center, true, true},
        {kName, 30, Type::Edit, Align::Left, false, true},
        {kQuantity, 15, Type::Number, Align::Right, false, false},
        {kRemark, 40, Type::Edit, Align::Left, false, false},
    });
}

void frm_S_badqty::lsQuery() { bindList(defects::list(run_.runKey, run_.processCode, run_.productCode)); }

// Delete breaks out of the switch to the return below it, so any action value other than Insert or
// Update also yields a delete.
Statement frm_S_badqty::rowStatement(int row, codeqty::RowAction action, qint32 quantity,
                                     const codeqty::Stamp& stamp) const {
    switch (action) {
    case codeqty::RowAction::Insert: return lsInsertBad(row, quantity, stamp);
    case codeqty::RowAction::Update: return lsUpdateBad(row, quantity, stamp);
    case codeqty::RowAction::Delete: break;
    }
    return lsDeleteBad(row);
}

// The key pairs the run number with the defect code, followed by process, product and remark;
// callers pass the quantity separately.
defects::Row frm_S_badqty::listedRow(int row) const {
    return {{cell(kRun, row), cell(kCode, row)}, cell(kProcess, row), cell(kProduct, row), cell(kRemark, row)};
}

// One entry: the P_BADQTY and Bigo names, the remark cell's text, and a label made of the defect
// name, a space and kRemark.
QList<entered::ColumnText> frm_S_badqty::typedTexts(int row) const {
    return {{QStringLiteral("P_BADQTY"), QStringLiteral("Bigo"), cell(kRemark, row),
             cell(kName, row) + QLatin1Char(' ') + kRemark}};
}

// Only the insert passes run_.machineCode; update and delete do not.
Statement frm_S_badqty::lsInsertBad(int row, qint32 quantity, const codeqty::Stamp& stamp) const {
    return defects::insertRow(listedRow(row), quantity, run_.machineCode, stamp);
}

Statement frm_S_badqty::lsUpdateBad(int row, qint32 quantity, const codeqty::Stamp& stamp) const {
    return defects::updateRow(listedRow(row), quantity, stamp);
}

// A delete needs only the key, which is the run number with the defect code.
Statement frm_S_badqty::lsDeleteBad(int row) const { return defects::deleteRow(listedRow(row).key); }

// The run is the one the dialog was opened for, also when the process allows no defect code
// and the list is empty.
void frm_S_badqty::appendAfterRows(Batch& batch, qint32 total) const { batch << defects::runTotal(run_.runKey, total); }

// runcount::largestBeside gives the ceiling for the defect total, taken beside the run's good
// count run_.good.
qint64 frm_S_badqty::largestTotal() const { return runcount::largestBeside(run_.good); }

void frm_S_badqty::afterSave(qint32 total) { savedTotal_ = total; }
