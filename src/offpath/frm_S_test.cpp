/*
 * Runs the moulding-condition screen: at loading it copies the run screen's run into run_, fills
 * the header and shows the work order's stored conditions. Each value cell opens the inspection
 * keypad, and 등록 saves all cells as one record. arrays_ maps each array name to its label list, so
 * the cells from mould::cells(), named by array and index, reach their labels. Saving checks the
 * work order, the date and that each value is numeric. It then counts the stored records of the
 * order and date to choose between update and insert.
 */
#include "offpath/frm_S_test.h"

#include "core/db/database.h"
#include "dialogs/click_label.h"
#include "dialogs/frm_MSG_001.h"
#include "inspection/frmKey2_jaju.h"
#include "platform/forms.h"
#include "run/frm_S_dayReport.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

frm_S_test::frm_S_test() {
    // Every array name that mould::cells() uses must be a key here, or cell() finds no list.
    arrays_ = {{QStringLiteral("lbl_cylinder"), &lbl_cylinder}, {QStringLiteral("lbl_sacul"), &lbl_sacul},
               {QStringLiteral("lbl_speed"), &lbl_speed},       {QStringLiteral("lbl_mm"), &lbl_mm},
               {QStringLiteral("lbltime_s"), &lbltime_s},       {QStringLiteral("lbltime_n"), &lbltime_n},
               {QStringLiteral("lbltime_h"), &lbltime_h},       {QStringLiteral("lbl_cv_ju"), &lbl_cv_ju},
               {QStringLiteral("lbl_cv_ya"), &lbl_cv_ya},       {QStringLiteral("lbl_shot_ju"), &lbl_shot_ju},
               {QStringLiteral("lbl_shot_ya"), &lbl_shot_ya},   {QStringLiteral("lbl_gadong_ju"), &lbl_gadong_ju},
               {QStringLiteral("lbl_gadong_ya"), &lbl_gadong_ya}};
    buildLayout();
    for (auto it = arrays_.cbegin(); it != arrays_.cend(); ++it) {
        QList<ClickLabel*>& array = *it.value();
        // The lambda holds a reference to the member list, valid as long as the screen, and the
        // index fixed at connection.
        for (qsizetype i = 0; i < array.size(); ++i)
            connect(array.at(i), &ClickLabel::clicked, this, [this, &array, i] { valueLabel_Click(array, qint16(i)); });
    }
    connect(btnSave, &QPushButton::clicked, this, &frm_S_test::btnSave_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frm_S_test::btnCancel_Click);
    Form_Load();
}

void frm_S_test::Form_Load() {
    move(0, 0);
    // The run is copied once; later changes on the run screen are not seen until the screen is
    // built again.
    run_ = Forms::get<frm_S_dayReport>().run();
    lblOp_seq_sub->setText(run_.orderSeq);
    lblProduct_code->setText(run_.productCode);
    lblProduct_name->setText(run_.productName);
    lblDate->setText(run_.clockDate);
    lblPumbun->setText(run_.partNumber);
    lsQuery();
}

ClickLabel* frm_S_test::cell(const mould::Cell& c) const { return arrays_.value(c.array)->at(c.index); }

mould::Values frm_S_test::values() const {
    mould::Values out;
    for (const mould::Cell& c : mould::cells()) out.insert(c.column, cell(c)->text());
    return out;
}

void frm_S_test::lsQuery() {
    const bool found = gfOPEN_RS(mould::loadStatement(run_.orderSeq), false, kLocation);
    for (const mould::Cell& c : mould::cells()) cell(c)->setText(found ? mould::valueText(gRs[c.column]) : QString());
    // Closed whether or not a row was found, since a query that ran but found no row leaves gRs
    // open.
    if (gRs.isOpen()) gRs.close();
}

void frm_S_test::valueLabel_Click(QList<ClickLabel*>& array, qint16 index) {
    const QString value = frmKey2_jaju::ask();
    if (index >= 0 && index < array.size()) array.at(index)->setText(value);
}

void frm_S_test::btnSave_Click() {
    const QString& workOrder = run_.orderSeq;
    const QString& testDate = run_.clockDate;
    // Without a work order or a date the record would belong to no inspection.
    if (workOrder.isEmpty()) {
        frm_MSG_001::showMessage(QStringLiteral("작업지시가 없어 저장할 수 없습니다."));
        return;
    }
    if (!QDate::fromString(testDate, QStringLiteral("yyyy-MM-dd")).isValid()) {
        frm_MSG_001::showMessage(QStringLiteral("검사일자가 없어 저장할 수 없습니다."));
        return;
    }
    // The keypad also offers "OK" and "NG": every value is checked before anything is written.
    const mould::Values typed = values();
    if (const std::optional<mould::Cell> bad = mould::firstNonNumber(typed)) {
        frm_MSG_001::showMessage(QStringLiteral("숫자만 저장할 수 있습니다.\n%1 : %2").arg(bad->caption, typed.value(bad->column)));
        return;
    }

    bool counted = false;
    // counted stays false when the result's text is not an integer, for example an empty text.
    const int records = gfGET_VALUE(mould::countStatement(workOrder, testDate), kLocation).toString().toInt(&counted);
    if (!counted) {
        frm_MSG_001::showMessage(QStringLiteral("저장된 성형검사를 확인하지 못해 저장하지 않았습니다."));
        return;
    }
    // With two or more records no single one can be updated, so nothing is written.
    if (records > 1) {
        frm_MSG_001::showMessage(QStringLiteral("같은 날짜의 성형검사가 %1건 있어 저장하지 않았습니다.").arg(records));
        return;
    }
    Batch batch;
    // One record: its cells are updated; none: a new record with the run's product code is
    // inserted.
    batch << (records == 1 ? mould::updateStatement(workOrder, testDate, typed)
                           : mould::insertStatement(workOrder, run_.productCode, testDate, typed));
    if (!gfEXECUTE_BATCH(batch, kLocation)) return;
    frm_MSG_001::showMessage(QStringLiteral("저장이 완료되었습니다."));
    Forms::unload(this);
}

void frm_S_test::btnCancel_Click() { Forms::unload(this); }
