/*
 * Runs the self-inspection screen for one product, work order and shift, read from its header
 * labels as the record key. lsQuery, once those labels hold the key, remembers the stored record's
 * version and fills the grid with the items. Picking a reading or check cell opens the keypad, and
 * ss_Change judges the row's first three readings against MIN and MAX, colours them and sets the
 * completion and overall options. Saving collects every row, checks text lengths, re-reads the
 * stored record and refuses when it has changed since the load, then writes one batch and reloads;
 * deletion asks first.
 */
#include "inspection/frm_S_jajutest.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "core/settings.h"
#include "dialogs/entry_refusal.h"
#include "dialogs/frmImgShow.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/frm_MSG_004.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "inspection/frmKey2_jaju.h"
#include "inspection/frm_S_jaju_employee.h"
#include "inspection/inspection_record.h"
#include "inspection/item_judgement.h"
#include "inspection/picture_path.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "platform/vbcolor.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cmath>

namespace {

// The colours passed to SetForeColor: kBlack for normal cells, kRed for a failed row's verdict and
// for marked readings.
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kRed = 0x0000FF;

// Column ids that cells are read and written by; each must match an id laid out from kColumns.
const QString kItem = QStringLiteral("세부출하검사번호");
const QString kMin = QStringLiteral("MIN");
const QString kMax = QStringLiteral("MAX");
const QString kCheck = QStringLiteral("검사확인");
const QString kVerdict = QStringLiteral("판정");
const QString kRemark = QStringLiteral("비고");
const QString kInspectorNo = QStringLiteral("검사자사번");
const QString kComplete = QStringLiteral("등록완료유무");
const QString kInspector = QStringLiteral("검사자");
const QString kItemName = QStringLiteral("항목명");
// The ids of the nine reading columns in order; index i matches index i of an item's readings.
const QString kReadings[] = {QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3"),
                             QStringLiteral("x4"), QStringLiteral("x5"), QStringLiteral("x6"),
                             QStringLiteral("x7"), QStringLiteral("x8"), QStringLiteral("x9")};
constexpr int kJudged = 3;  // only the first, middle and last article readings are judged
// The headings of the judged readings' columns.
const QString kJudgedHeadings[kJudged] = {QStringLiteral("초물"), QStringLiteral("중물"), QStringLiteral("종물")};

// One grid column as lsGridInit lays it out; shown and editable are passed negated as the hidden
// and locked flags.
struct GridColumn {
    const char* caption;
    const char* id;  // nullptr: the caption
    int width;
    clsSpread::HAlign align;
    bool shown;
    bool editable;
    bool multiLine;
};

using H = clsSpread::HAlign;
// 25 columns, numbered 1 to 25 in this order; x4 to x9 exist but are hidden, so only x1 to x3 are
// visible among the readings.
constexpr GridColumn kColumns[] = {
    {"세부출하검사번호", nullptr, 20, H::Left, false, false, false},
    {"유형명", nullptr, 12, H::Left, true, false, false},
    {"검사항목코드", nullptr, 10, H::Center, false, false, false},
    {"항목명", nullptr, 15, H::Left, true, false, false},
    {"기준", nullptr, 25, H::Left, true, false, true},
    {"MIN", nullptr, 7, H::Center, true, false, false},
    {"MAX", nullptr, 7, H::Center, true, false, false},
    {"단위", nullptr, 5, H::Center, true, false, false},
    {"검사구", nullptr, 6, H::Center, false, false, false},
    {"시료수", nullptr, 8, H::Center, true, false, false},
    {"1회", "x1", 15, H::Center, true, true, false},
    {"2회", "x2", 15, H::Center, true, true, false},
    {"3회", "x3", 15, H::Center, true, true, false},
    {"1회", "x4", 7, H::Center, false, true, false},
    {"2회", "x5", 7, H::Center, false, true, false},
    {"3회", "x6", 7, H::Center, false, true, false},
    {"1회", "x7", 7, H::Center, false, true, false},
    {"2회", "x8", 7, H::Center, false, true, false},
    {"3회", "x9", 7, H::Center, false, true, false},
    {"검사확인", nullptr, 15, H::Center, false, true, false},
    {"판정", nullptr, 8, H::Center, true, false, false},
    {"비고", nullptr, 13, H::Center, false, true, false},
    {"검사자사번", nullptr, 13, H::Center, false, true, false},
    {"등록완료유무", nullptr, 13, H::Center, false, true, false},
    {"검사자", nullptr, 13, H::Center, false, true, false},
};

// Header area: captions and values in three columns of five rows.
constexpr int kFieldLefts[] = {120, 4560, 9000};
constexpr int kFieldTops[] = {120, 660, 1200, 1740, 2280};
constexpr int kCaptionWidth = 1560;
constexpr int kValueWidth = 2760;
constexpr int kFieldHeight = 480;

QRect captionRect(int column, int row) { return QRect(kFieldLefts[column], kFieldTops[row], kCaptionWidth, kFieldHeight); }
// Values start 60 twips right of their caption: in the middle column 4560 + 1560 + 60 = 6180,
// ending at 8940, 60 twips before the next caption at 9000.
QRect valueRect(int column, int row) {
    return QRect(kFieldLefts[column] + kCaptionWidth + 60, kFieldTops[row], kValueWidth, kFieldHeight);
}

// A blue caption label placed from twips; the form owns it and no pointer is kept.
QLabel* caption(QWidget* form, const QString& text, const QRect& twips) {
    auto* label = new QLabel(text, form);
    label->setGeometry(look::twips(twips));
    label->setFont(look::gulim(12));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: #1396E3; color: white; }"));
    return label;
}

// Value labels carry an object name, unlike captions, and use the non-bold font.
QLabel* valueLabel(QWidget* form, const char* name, const QRect& twips) {
    auto* label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(look::twips(twips));
    label->setFont(look::gulim(12, false));
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: white; border: 1px solid #808080; }"));
    return label;
}

QDateEdit* datePicker(QWidget* form, const char* name, const QRect& twips) {
    auto* picker = new QDateEdit(form);
    picker->setObjectName(QLatin1String(name));
    picker->setGeometry(look::twips(twips));
    picker->setFont(look::gulim(12, false));
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setCalendarPopup(true);
    return picker;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& text, const QRect& twips) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(look::twips(twips));
    button->setFont(look::gulim(12));
    return button;
}

// The product, work order and shift the screen's context names.
inspection::RecordKey recordKey(const frm_S_jajutest& f) {
    // The key is read from the labels as they stand now, so lsQuery, save and delete all act on
    // whatever the header shows; the shift text goes through inspection::juya.
    return {f.lblProduct_code->text(), f.lbl_seq->text(), inspection::juya(f.lbljuya->text())};
}

qint64 quantityOf(const QString& text) {
    // Rounded to the nearest whole number, halves away from zero: 12.5 gives 13; a text that is
    // not a number gives 0.
    const std::optional<double> value = judgement::number(text);
    return value ? qint64(std::llround(*value)) : 0;
}

// The version of this shift's record as the row of storedRecordQuery gives it.
inspection::RecordVersion versionOf(const QVariantList& record) {
    // A row of fewer than three fields yields the default version; otherwise its third field is
    // the last-saved stamp compared between reads.
    if (record.size() < 3) return {};
    return {true, record.at(2).toString()};
}

// This shift's record as stored now; nothing when that cannot be read (reported).
std::optional<inspection::RecordVersion> recordVersion(const inspection::RecordKey& key) {
    const QVariantList record = gfGET_ROW(inspection::storedRecordQuery(key), frm_S_jajutest::kLocation);
    // An empty row means the read failed; nullopt then makes changedElsewhere report no change.
    if (record.isEmpty()) return std::nullopt;
    return versionOf(record);
}

// What another terminal did to this shift's record between the two reads; empty when nothing
// is known to have changed.
QString changedElsewhere(const std::optional<inspection::RecordVersion>& before,
                         const std::optional<inspection::RecordVersion>& now) {
    // An unknown version on either side, or equal versions, give nothing. Example: the screen
    // loaded with no stored record, then another terminal saved; now->stored is true, so the
    // saved-first message is returned.
    if (!before || !now || *before == *now) return {};
    return now->stored ? QStringLiteral("다른 곳에서 이 검사를 먼저 저장했습니다. 다시 열어 확인하십시오.")
                       : QStringLiteral("다른 곳에서 이 검사를 삭제했습니다. 다시 열어 확인하십시오.");
}

// The texts of an item row as the item table keeps them, each named by the item and the heading
// of its column, so a refusal tells the operator which cell is too long.
QList<entered::ColumnText> itemTexts(const inspection::ItemRow& item, const QString& itemName) {
    const QString table = QStringLiteral("Q_CHOJUNGJONGTEST_RESULT_SUB");
    // For the item name "Width" and the first reading this gives "Width 초물"; readings past the
    // third keep their ids, as in "Width x4".
    const auto place = [&itemName](const QString& heading) { return itemName + QLatin1Char(' ') + heading; };
    QList<entered::ColumnText> texts;
    for (std::size_t i = 0; i < item.readings.size(); ++i) {
        const QString heading = i < std::size(kJudgedHeadings) ? kJudgedHeadings[i] : kReadings[i];
        texts << entered::ColumnText{table, kReadings[i], item.readings[i], place(heading)};
    }
    // The check and remark cells are checked as well; the verdict is not in the list.
    texts << entered::ColumnText{table, QStringLiteral("process_check"), item.check, place(kCheck)}
          << entered::ColumnText{table, QStringLiteral("contents_sub"), item.remark, place(kRemark)};
    return texts;
}

void tellNotSaved(const QString& why) {
    // With no reason, only the first line is shown.
    frm_MSG_001::showMessage(QStringLiteral("저장되지 않았습니다.") + (why.isEmpty() ? QString() : QLatin1Char('\n') + why));
}

}  // namespace

frm_S_jajutest::frm_S_jajutest() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frm_S_jajutest"));
    setWindowTitle(QStringLiteral("자주검사등록"));
    setFixedSize(vb::px(17400), vb::px(12600));

    caption(this, QStringLiteral("작업일자"), captionRect(0, 0));
    dtpSt_date = datePicker(this, "dtpSt_date", valueRect(0, 0));
    caption(this, QStringLiteral("작업번호"), captionRect(0, 1));
    lbl_seq = valueLabel(this, "lbl_seq", valueRect(0, 1));
    caption(this, QStringLiteral("차종명"), captionRect(0, 2));
    lblCar_name = valueLabel(this, "lblCar_name", valueRect(0, 2));
    caption(this, QStringLiteral("품    번"), captionRect(0, 3));
    lblPumbun = valueLabel(this, "lblPumbun", valueRect(0, 3));
    caption(this, QStringLiteral("품    명"), captionRect(0, 4));
    lblProduct_name = valueLabel(this, "lblProduct_name", valueRect(0, 4));

    caption(this, QStringLiteral("제품코드"), captionRect(1, 0));
    lblProduct_code = valueLabel(this, "lblProduct_code", valueRect(1, 0));
    caption(this, QStringLiteral("규    격"), captionRect(1, 1));
    lblStandard = valueLabel(this, "lblStandard", valueRect(1, 1));
    caption(this, QStringLiteral("기준서번호"), captionRect(1, 2));
    lbltest_num = valueLabel(this, "lbltest_num", valueRect(1, 2));
    caption(this, QStringLiteral("초중종검사번호"), captionRect(1, 3));
    lbl_jaju_num = valueLabel(this, "lbl_jaju_num", valueRect(1, 3));
    caption(this, QStringLiteral("지시수량"), captionRect(1, 4));
    lblJisi_Cnt = valueLabel(this, "lblJisi_Cnt", valueRect(1, 4));

    caption(this, QStringLiteral("검사수량"), captionRect(2, 0));
    lblipha_su = valueLabel(this, "lblipha_su", valueRect(2, 0));
    caption(this, QStringLiteral("주/야"), captionRect(2, 1));
    lbljuya = valueLabel(this, "lbljuya", valueRect(2, 1));
    caption(this, QStringLiteral("검사자"), captionRect(2, 2));
    // The inspector box is split: the name takes 1560 of the 2760 twips and the number the last
    // 1140, leaving 60 between them.
    lbl_employee = valueLabel(this, "lbl_employee", valueRect(2, 2).adjusted(0, 0, -1200, 0));
    lblemployee_no = valueLabel(this, "lblemployee_no", valueRect(2, 2).adjusted(kValueWidth - 1140, 0, 0, 0));
    caption(this, QStringLiteral("검사일"), captionRect(2, 3));
    dtptest_date = datePicker(this, "dtptest_date", valueRect(2, 3));
    // Date and time share the last value box, 1380 twips each; Timer1_Timer fills them.
    lblDate = valueLabel(this, "lblDate", valueRect(2, 4).adjusted(0, 0, -1380, 0));
    lblTime = valueLabel(this, "lblTime", valueRect(2, 4).adjusted(1380, 0, 0, 0));
    // Hidden; btn_deletejaju_Click reads the delete confirmation's answer from its text after
    // frm_MSG_004::ask.
    lbldelete_type = new QLabel(this);
    lbldelete_type->setObjectName(QStringLiteral("lbldelete_type"));
    lbldelete_type->hide();

    imgProduct = new QLabel(this);
    imgProduct->setObjectName(QStringLiteral("imgProduct"));
    imgProduct->setGeometry(look::twips(QRect(13500, 120, 3780, 2640)));
    // The picture is stretched to the label's size.
    imgProduct->setScaledContents(true);
    imgProduct->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; }"));

    auto* frame = new QGroupBox(QStringLiteral("판정"), this);
    frame->setGeometry(look::twips(QRect(120, 2820, 7200, 960)));
    frame->setFont(look::gulim(12));
    optCheck = option(frame, "optCheck", QStringLiteral("입력완료"), QRect(240, 420, 2160, 420));
    // Not one of the judgement pair, and once selected a touch does not clear it.
    optCheck->setAutoExclusive(false);
    optPass = option(frame, "optPass", QStringLiteral(" 합  격"), QRect(2640, 420, 2040, 420));
    optNotpass = option(frame, "optNotpass", QStringLiteral(" 불 합 격"), QRect(4800, 420, 2160, 420));

    btn_Savejaju = look::button(this, QStringLiteral("btn_Savejaju"), QStringLiteral("저장"),
                                QRect(10980, 2880, 1980, 840), look::faces::enter());
    btn_deletejaju = look::button(this, QStringLiteral("btn_deletejaju"), QStringLiteral("삭제"),
                                  QRect(13080, 2880, 1980, 840), look::faces::cancel());
    btnExit = look::button(this, QStringLiteral("btnExit"), QStringLiteral("종료"), QRect(15180, 2880, 1980, 840),
                           look::faces::confirm());

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(QRect(120, 3900, 17160, 8580)));
    clsSS = new clsSpread(this);
    Timer1 = new QTimer(this);

    connect(btn_Savejaju, &QPushButton::clicked, this, &frm_S_jajutest::btn_Savejaju_Click);
    connect(btn_deletejaju, &QPushButton::clicked, this, &frm_S_jajutest::btn_deletejaju_Click);
    connect(btnExit, &QPushButton::clicked, this, &frm_S_jajutest::btnExit_Click);
    connect(Timer1, &QTimer::timeout, this, &frm_S_jajutest::Timer1_Timer);
    connect(clsSS, &clsSpread::clicked, this, &frm_S_jajutest::ss_Click);
    connect(clsSS, &clsSpread::changed, this, &frm_S_jajutest::ss_Change);
    // The toggle a click makes on the non-exclusive button is undone at once by checking it again.
    connect(optCheck, &QRadioButton::clicked, this, [this] { optCheck->setChecked(true); });
    // Labels have no click signal; eventFilter turns a mouse release on these two into their click
    // handlers.
    lbl_employee->installEventFilter(this);
    imgProduct->installEventFilter(this);

    // Called once every widget and connection exists, since Form_Load uses the grid and the timer.
    Form_Load();
}

void frm_S_jajutest::Form_Load() {
    move(vb::px(120), vb::px(120));
    dtptest_date->setDate(Clock::today());
    dtpSt_date->setDate(Clock::today());
    // The product pictures come from the configured local mount of the plant's share, so
    // nothing connects to the share here.
    clsSS->Spr(ss);
    // lsGridInit needs the grid attached by Spr first.
    lsGridInit();
    Timer1->start(1000);
    // Fills the clock labels at once rather than after the first one-second tick.
    Timer1_Timer();
}

void frm_S_jajutest::lsGridInit() {
    clsSS->SetInit(0, int(std::size(kColumns)), 40, 0, 15, false, true, false, QStringLiteral("2"), true);
    int col = 0;
    for (const GridColumn& c : kColumns) {
        const QString caption = QString::fromUtf8(c.caption);
        const QString id = c.id ? QString::fromUtf8(c.id) : caption;
        // Columns are numbered from 1; every column is an edit cell, hidden and locked as kColumns
        // says.
        clsSS->SetColType(++col, caption, id, c.width, QString(), clsSpread::CellType::Edit, 60, 0, false, c.align,
                          clsSpread::VAlign::Center, !c.shown, !c.editable, false, c.multiLine, 0,
                          QStringLiteral("-999"));
    }
    const auto join = [this](const QString& id, int columns, const QString& text, int rows) {
        // Puts the heading text across the given number of columns starting at the id's column;
        // the rows argument is 1 for the group headings and 2 for single columns.
        clsSS->SPCellSpan(clsSS->GetColFromID(id), columns, text, -1000, rows);
    };
    // Covers 유형명, the hidden 검사항목코드 and 항목명 under one heading; the next call covers 기준, MIN, MAX
    // and 단위.
    join(QStringLiteral("유형명"), 3, QStringLiteral("검사항목"), 1);
    join(QStringLiteral("기준"), 4, QStringLiteral("SPEC"), 1);
    // The three visible readings are headed 초물, 중물 and 종물 instead of their 1회 to 3회 captions.
    for (int i = 0; i < kJudged; ++i) join(kReadings[i], 1, kJudgedHeadings[i], 2);
    for (const QString& id : {kCheck, QStringLiteral("검사구"), QStringLiteral("시료수"), kVerdict, kRemark})
        join(id, 1, id, 2);
}

void frm_S_jajutest::lsQuery() {
    const inspection::RecordKey key = recordKey(*this);
    // Read before the grid is filled; the save compares against this version to detect changes
    // made elsewhere.
    versionAtLoad_ = recordVersion(key);
    gnSpreadRows = clsSS->SetbindRS(inspection::itemsQuery(key), kLocation);
    // Comes after the binding, because lsLoadImage does nothing without rows.
    lsLoadImage(lbltest_num->text());
    // Row 1 names this shift's inspector, else the work order's worker; without items both
    // labels are emptied.
    lbl_employee->setText(clsSS->TextWithColID(kInspector, 1).toString());
    lblemployee_no->setText(clsSS->TextWithColID(kInspectorNo, 1).toString());
    // Checked only when row 1 holds exactly "1"; any other text unchecks it.
    optCheck->setChecked(clsSS->TextWithColID(kComplete, 1).toString() == QLatin1String("1"));
}

void frm_S_jajutest::btn_Savejaju_Click() {
    const int rows = clsSS->MaxRows();
    // With no items there is nothing to save, and no message is shown.
    if (rows < 1) return;
    const inspection::RecordKey key = recordKey(*this);
    // The quantity label's text becomes a whole number here (0 if it is not a number); the save
    // time is taken once for the whole batch.
    const inspection::RecordValues values{lbltest_num->text(),  optCheck->isChecked(),
                                          optPass->isChecked(),  quantityOf(lblipha_su->text()),
                                          lblemployee_no->text(), dtptest_date->date(),
                                          Clock::now()};

    QList<inspection::ItemRow> items;
    QList<entered::ColumnText> typed;
    for (int row = 1; row <= rows; ++row) {
        inspection::ItemRow item{clsSS->GetCellText(kItem, row), {}, clsSS->GetCellText(kCheck, row),
                                 clsSS->GetCellText(kVerdict, row), clsSS->GetCellText(kRemark, row)};
        // Every reading column is read, the hidden x4 to x9 included.
        for (std::size_t i = 0; i < item.readings.size(); ++i) item.readings[i] = clsSS->GetCellText(kReadings[i], row);
        items << item;
        typed << itemTexts(item, clsSS->GetCellText(kItemName, row));
    }
    // A cell typed longer than its column is refused here rather than by the database.
    if (!entered::textsFit(typed)) return;

    // This shift's record and the items it has rows for. The record number the opener found
    // may be the other shift's: a first save of this shift draws a number of its own.
    const QVariantList record = gfGET_ROW(inspection::storedRecordQuery(key), kLocation);
    if (record.isEmpty()) return;  // the failed read has been reported
    const inspection::RecordVersion version = versionOf(record);
    std::optional<inspection::StoredRecord> stored;
    if (version.stored) {
        stored = inspection::StoredRecord{record.at(0).toString(), record.at(1).toString(), version.lastSaved, {}};
        if (gfOPEN_RS(inspection::storedItemsQuery(key), false, kLocation)) {
            for (; !gRs.eof(); gRs.moveNext()) stored->items.insert(gRs.field(0).toString());
        }
        // Closed whether or not the open succeeded, so the shared recordset is free for the next
        // query.
        gRs.close();
    }

    // The screen shows the record as it was when loaded: when another terminal has saved or
    // deleted it since, this save must not silently overwrite or recreate it.
    if (const QString why = changedElsewhere(versionAtLoad_, version); !why.isEmpty()) {
        // Nothing has been written at this point.
        tellNotSaved(why);
        return;
    }

    if (!gfEXECUTE_BATCH(inspection::saveBatch(key, values, stored, items), kLocation)) {
        // Also when the stored record changed meanwhile (nothing was written): the operator
        // must not take the inspection for saved, and learns when another terminal was first.
        tellNotSaved(changedElsewhere(version, recordVersion(key)));
        return;
    }
    frm_MSG_001::showMessage(QStringLiteral("저장이 완료되었습니다."));
    // Replaces the form rather than refreshing it in place.
    lsReload();
}

void frm_S_jajutest::btn_deletejaju_Click() {
    // With no standard number shown, nothing is loaded to delete.
    if (lbltest_num->text().isEmpty()) return;
    // Only an answer given now counts.
    lbldelete_type->clear();
    frm_MSG_004::ask();
    // Any text but OK, the empty text included, counts as a refusal.
    if (lbldelete_type->text() != QLatin1String("OK")) {
        frm_MSG_001::showMessage(QStringLiteral("삭제가 취소되었습니다."));
        return;
    }
    const inspection::RecordKey key = recordKey(*this);
    // This shift's record, whatever standard it was saved under; "deleted" only for one there.
    const QVariantList record = gfGET_ROW(inspection::storedRecordQuery(key), kLocation);
    if (record.isEmpty()) return;  // the failed read has been reported
    if (!versionOf(record).stored) {
        frm_MSG_001::showMessage(QStringLiteral("삭제할 초중종검사가 없습니다."));
        return;
    }
    // A failed batch ends here without the success message, and the form stays open.
    if (!gfEXECUTE_BATCH(inspection::deleteBatch(key), kLocation)) return;
    frm_MSG_001::showMessage(QStringLiteral("초중종검사가 삭제되었습니다."));
    // After a delete the screen closes instead of reloading.
    Forms::unload(this);
}

void frm_S_jajutest::btnExit_Click() { Forms::unload(this); }

void frm_S_jajutest::Timer1_Timer() {
    const QDateTime now = Clock::now();
    lblDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    lblTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

void frm_S_jajutest::ss_Click(int col, int row) {
    // The header (row 0) takes no value.
    if (row < 1 || col < clsSS->GetColFromID(kReadings[0]) || col > clsSS->GetColFromID(kCheck)) return;
    const QString value = frmKey2_jaju::ask();
    // 닫기 or a closed keypad returns empty and leaves the cell as it was.
    if (value.isEmpty()) return;
    clsSS->SetTextWithColID(clsSS->GetColID(col), row, value);
    // Called directly so the row is judged as soon as the value is placed; for the 검사확인 column
    // ss_Change returns at once.
    ss_Change(col, row);
}

void frm_S_jajutest::ss_Change(int col, int row) {
    // Only the reading columns x1 to x9 start a judgement; edits to the check column do not.
    if (col < clsSS->GetColFromID(kReadings[0]) || col > clsSS->GetColFromID(kReadings[8])) return;
    const auto readingsOf = [this](int r) {
        judgement::Readings readings;
        // Only the first three readings are judged, so x4 to x9 never affect the verdict.
        for (int i = 0; i < kJudged; ++i) readings[i] = clsSS->TextWithColID(kReadings[i], r).toString();
        return readings;
    };
    const judgement::RowResult result =
        judgement::judgeRow(clsSS->TextWithColID(kMin, row).toString(), clsSS->TextWithColID(kMax, row).toString(),
                            readingsOf(row));
    const bool failed = result.verdict == judgement::kFail;
    // The verdict is written and coloured whatever it is: black unless the row failed.
    clsSS->SetTextWithColID(kVerdict, row, result.verdict);
    clsSS->SetForeColor(clsSS->GetColFromID(kVerdict), row, failed ? kRed : kBlack);
    // Each judged reading is set to red or back to black from the marks, so a corrected value
    // loses its red.
    for (int i = 0; i < kJudged; ++i)
        clsSS->SetForeColor(clsSS->GetColFromID(kReadings[i]), row, result.marked[i] ? kRed : kBlack);

    QList<judgement::Readings> all;
    for (int r = 1; r <= clsSS->MaxRows(); ++r) all << readingsOf(r);
    // Completion is judged over all rows; it only sets optCheck and never clears it.
    if (judgement::complete(all)) optCheck->setChecked(true);

    clsSS->KeyUpdateChk(0, row, this);
    // The overall result is recomputed after every row change.
    lsTotalJudge();
}

void frm_S_jajutest::lsTotalJudge() {
    QStringList verdicts;
    for (int r = 1; r <= clsSS->MaxRows(); ++r) verdicts << clsSS->TextWithColID(kVerdict, r).toString();
    // optPass and optNotpass are exclusive within their group box, so checking one clears the
    // other.
    if (judgement::passes(verdicts))
        optPass->setChecked(true);
    else
        optNotpass->setChecked(true);
}

void frm_S_jajutest::lsLoadImage(const QString& standard) {
    // With no items the picture is left as it was.
    if (clsSS->MaxRows() < 1) return;
    const QString stored = gfGET_VALUE(inspection::picturePathQuery(standard), kLocation).toString();
    // A standard with no stored picture clears the picture.
    if (stored.isEmpty()) {
        imgProduct->clear();
        return;
    }
    // A name leading outside the picture root is refused like a picture that cannot be read.
    const std::optional<QString> file = resolvePicturePath(gPlatform.pictureRoot, stored);
    QPixmap picture;
    // An unresolvable name and an unreadable file give the same message, and the previous picture
    // stays shown.
    if (!file || !picture.load(*file)) {
        msgbox::show(QStringLiteral("파일서버 연결중에 오류가 발생하였습니다.\r\n검사화면을 다시 켜주시기 바랍니다."),
                     msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("연결오류"));
        return;
    }
    imgProduct->setPixmap(picture);
}

void frm_S_jajutest::lsReload() {
    // Unloads this form and asks Forms for the screen again, so the reloaded screen is built by
    // its constructor rather than refreshed in place.
    Forms::unload(this);
    Forms::get<frm_S_jajutest>();
}

// The picker itself writes the chosen inspector into this screen's labels.
void frm_S_jajutest::lbl_employee_Click() { modal::show(Forms::get<frm_S_jaju_employee>()); }

void frm_S_jajutest::imgProduct_Click() { gfSHOW_IMAGE(imgProduct->pixmap()); }

bool frm_S_jajutest::eventFilter(QObject* watched, QEvent* event) {
    // A release, not a press, triggers the click.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lbl_employee) lbl_employee_Click();
        if (watched == imgProduct) imgProduct_Click();
    }
    // The event is passed on, so the labels still receive it.
    return QWidget::eventFilter(watched, event);
}
