#include "run/code_quantity_dialog.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "core/settings.h"
#include "dialogs/entry_refusal.h"
#include "dialogs/frmKey2.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "run/logic/entered_number.h"
#include "run/logic/run_guard.h"
#include "run/run_guard_tell.h"

#include <QSet>
#include <QPushButton>
#include <QTableWidget>

namespace {
constexpr int kButtonWidth = 2220;
constexpr int kButtonHeight = 1500;
constexpr int kTextLength = 60;
}  // namespace

CodeQuantityDialog::CodeQuantityDialog(const RunContext& run, const Layout& layout, const QString& quantityColumn,
                                       const QString& location)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      location_(location),
      run_(run),
      quantityColumn_(quantityColumn) {
    // Over the middle of the screen, in front of the run screen.
    look::shapeWindow(*this, layout.client, std::nullopt);

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(layout.grid));
    clsSS = new clsSpread(this);
    clsSS->Spr(ss);
    connect(clsSS, &clsSpread::clicked, this, &CodeQuantityDialog::ss_Click);

    cmdSave = look::button(this, QStringLiteral("cmdSave"), QStringLiteral("등록"),
                           QRect(layout.saveLeft, layout.buttonsTop, kButtonWidth, kButtonHeight), look::faces::enter());
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("닫기"),
                             QRect(layout.closeLeft, layout.buttonsTop, kButtonWidth, kButtonHeight),
                             look::faces::cancel());
    connect(cmdSave, &QPushButton::clicked, this, &CodeQuantityDialog::cmdSave_Click);
    connect(Command14, &QPushButton::clicked, this, &CodeQuantityDialog::Command14_Click);
}

void CodeQuantityDialog::setUpGrid(const QList<Column>& columns) {
    clsSS->SetInit(0, int(columns.size()), 40, 0, 16, true, true, false, QStringLiteral("1"), true);
    int col = 0;
    for (const Column& c : columns) {
        const bool number = c.type == clsSpread::CellType::Number;
        clsSS->SetColType(++col, c.id, c.id, c.width, QString(), c.type, kTextLength, 0, number, c.align,
                          clsSpread::VAlign::Center, c.hidden, c.locked, false, false, 0, QStringLiteral("-1000"));
    }
}

void CodeQuantityDialog::bindList(const Statement& list) {
    list_ = list;
    gnSpreadRows = clsSS->SetbindRS(list, location_);
}

bool CodeQuantityDialog::savedRowGone() const {
    gfOPEN_RS(list_, false, location_);
    // A failed read has been reported and proves nothing.
    if (!gRs.isOpen()) return false;
    QSet<QString> listed;
    for (; !gRs.eof(); gRs.moveNext()) listed << gRs.field(kIdx).toString();
    gRs.close();
    QStringList shown;
    for (int row = 1; row <= clsSS->MaxRows(); ++row) shown << cell(kIdx, row);
    return codeqty::savedRowGone(listed, shown);
}

QString CodeQuantityDialog::cell(const QString& colID, int row) const {
    return clsSS->TextWithColID(colID, row).toString();
}

std::optional<qint32> CodeQuantityDialog::quantity(int row, QString* refusal) const {
    return codeqty::cellQuantity(clsSS->ValueWithColID(quantityColumn_, row).toString(), refusal);
}

qint64 CodeQuantityDialog::largestTotal() const { return entered::kCount.most; }

void CodeQuantityDialog::ss_Click(int col, int row) {
    if (row < 1 || col != clsSS->GetColFromID(quantityColumn_)) return;
    const QString entered = frmKey2::ask();
    if (entered.isEmpty()) return;
    clsSS->SetValueWithColID(quantityColumn_, row, entered);
}

void CodeQuantityDialog::cmdSave_Click() {
    // The quantity columns and the run's counts hold 32-bit numbers and count nothing below
    // zero; a figure typed into a cell that leaves them, or a total that does, is refused
    // rather than wrapped around or saved.
    QString refusal;
    QList<qint32> quantities;
    QList<codeqty::ListedRow> rows;
    for (int row = 1; row <= clsSS->MaxRows(); ++row) {
        const std::optional<qint32> q = quantity(row, &refusal);
        if (!q) return entered::showRefusal(refusal);
        quantities << *q;
        rows << codeqty::ListedRow{!cell(kIdx, row).isEmpty(), *q};
    }
    const qint64 sum = codeqty::total(quantities);
    if (!entered::fits(double(sum), {0, largestTotal()}, &refusal)) return entered::showRefusal(refusal);
    QList<entered::ColumnText> texts;
    for (int row = 1; row <= clsSS->MaxRows(); ++row) texts << typedTexts(row);
    if (!entered::textsFit(texts)) return;

    // Nothing is written for a run that another terminal has ended or cancelled meanwhile.
    const codeqty::Stamp stamp{gsUserID, Clock::now()};
    const runguard::Run run = runcontext::held(run_);
    Batch batch = codeqty::saveBatch(run, rows, [this, &stamp](qsizetype index, codeqty::RowAction action, qint32 q) {
        return rowStatement(int(index) + 1, action, q, stamp);
    });
    appendAfterRows(batch, qint32(sum));
    const runguard::Outcome outcome = runguard::saveOrTell(batch, run, location_);
    if (outcome == runguard::Outcome::Failed && savedRowGone())
        frm_MSG_001::showMessage(QStringLiteral("저장 실패\n다른 곳에서 이 목록을 먼저 저장했습니다. 다시 열어 확인하십시오."));
    if (outcome != runguard::Outcome::Saved) return;

    afterSave(qint32(sum));
    Forms::unload(this);
}

void CodeQuantityDialog::Command14_Click() { Forms::unload(this); }

QList<entered::ColumnText> CodeQuantityDialog::typedTexts(int) const { return {}; }

void CodeQuantityDialog::appendAfterRows(Batch&, qint32) const {}

void CodeQuantityDialog::afterSave(qint32) {}
