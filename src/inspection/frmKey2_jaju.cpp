/*
 * Lays the inspection keypad out in twips and feeds each key into an InspectionValueEntry bounded
 * by the size of column x1 of the inspection item table. Every accepted key rewrites Text2 from
 * the entry, and a refused digit or point shows the too-long message. 등록 and 닫기 answer lsValue
 * through KeypadForm's helpers.
 */
#include "inspection/frmKey2_jaju.h"

#include "core/db/column_sizes.h"
#include "dialogs/entry_refusal.h"
#include "platform/forms.h"
#include "platform/modal.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kRowTops[] = {1740, 3300, 4860, 6420};
constexpr int kColumnLefts[] = {240, 2520, 4800, 7080};

// Keys are 2100 by 1440 twips, so the 2280 and 1560 steps leave 180 and 120 twips between keys;
// digit '5' (index 4) lands at row 1, column 1.
QRect keyRect(int row, int column) { return QRect(kColumnLefts[column], kRowTops[row], 2100, 1440); }

// A reading is kept in one of the inspection item table's x1 … x9, all of one size.
TextColumn readingColumn() {
    return textColumn(QStringLiteral("Q_CHOJUNGJONGTEST_RESULT_SUB"), QStringLiteral("x1"));
}
}  // namespace

frmKey2_jaju::frmKey2_jaju()
    : KeypadForm({QSize(9615, 8100), QPoint(795, 3000)}), entry_(readingColumn().size) {
    setWindowTitle(QStringLiteral("검사값 입력"));
    Text2 = entryBox(QRect(240, 360, 9015, 975));
    // 7 8 9 / 4 5 6 / 1 2 3 in the first three columns, then 0, the point, 등록 and 닫기 below;
    // back space, OK and NG down the last column.
    keyFamily(
        QStringLiteral("7894561230"),
        [](qsizetype i) { return i < 9 ? keyRect(int(i / 3), int(i % 3)) : keyRect(3, 0); }, look::faces::key(),
        [this](QChar d) { cmdDigit_Click(d); });
    Command3 = key(QStringLiteral("Command3"), QStringLiteral("."), keyRect(3, 1), look::faces::key(),
                   [this] { Command3_Click(); });
    cmdBackSpace = key(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), keyRect(0, 3), look::faces::back(),
                       [this] { cmdBackSpace_Click(); });
    cmdOK = key(QStringLiteral("cmdOK"), QStringLiteral("OK"), keyRect(1, 3), look::faces::back(),
                [this] { cmdOK_Click(); });
    cmd_NG = key(QStringLiteral("cmd_NG"), QStringLiteral("NG"), keyRect(2, 3), look::faces::clear(),
                 [this] { cmd_NG_Click(); });
    Command13 = key(QStringLiteral("Command13"), QStringLiteral("등록"), keyRect(3, 2), look::faces::enter(),
                    [this] { Command13_Click(); });
    Command14 = key(QStringLiteral("Command14"), QStringLiteral("닫기"), keyRect(3, 3), look::faces::cancel(),
                    [this] { Command14_Click(); });
}

QString frmKey2_jaju::ask() {
    modal::show(Forms::get<frmKey2_jaju>());
    return lsValue;
}

void frmKey2_jaju::cmdDigit_Click(QChar digit) {
    // A digit the entry cannot take leaves the text unchanged and tells the operator why.
    if (!entry_.digit(digit)) return refuseLonger();
    showEntry();
}

void frmKey2_jaju::Command3_Click() {
    if (!entry_.point()) return refuseLonger();
    showEntry();
}

void frmKey2_jaju::cmdBackSpace_Click() {
    entry_.backspace();
    showEntry();
}

void frmKey2_jaju::cmdOK_Click() {
    entry_.verdict(QStringLiteral("OK"));
    showEntry();
}

void frmKey2_jaju::cmd_NG_Click() {
    entry_.verdict(QStringLiteral("NG"));
    showEntry();
}

void frmKey2_jaju::Command13_Click() { answerEntry(lsValue, entry_.confirm()); }

void frmKey2_jaju::Command14_Click() { answerNothing(lsValue); }

void frmKey2_jaju::showEvent(QShowEvent* event) {
    // Clears before the base class shows the form, so each showing starts from an empty entry
    // whatever the last one left.
    lsClearText();
    KeypadForm::showEvent(event);
}

void frmKey2_jaju::lsClearText() {
    // With nothing typed, the text box is left untouched.
    if (entry_.isEmpty()) return;
    entry_.clear();
    showEntry();
}

// The message names the column the reading is stored in.
void frmKey2_jaju::refuseLonger() { entered::showRefusal(entered::tooLong(readingColumn())); }

void frmKey2_jaju::showEntry() { Text2->setText(entry_.text()); }
