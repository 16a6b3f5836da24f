/*
 * Builds the time keypad dialog in twips: a caption, a large entry label, ten digit keys, a
 * back-space key, and the 등록 and 닫기 keys. Digit and back-space keys rewrite the entry text through
 * the timeentry helpers. 등록 checks the entry with timeentry::isValid and either stores it in the
 * static answer_ or shows the dialog's refusal message; the form is unloaded in both cases.
 * answerOf shows a dialog modally through modal::answerOf and returns whatever answer_ then holds.
 */
#include "run/time_dialog.h"

#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "run/logic/time_entry.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kKeyWidth = 1440;
constexpr int kKeyHeight = 1100;
// Three key columns; each key is 1440 wide, so neighbouring keys are 180 twips apart (240 + 1440 +
// 180 = 1860).
constexpr int kLefts[] = {240, 1860, 3480};
// Four key rows, 1200 apart: rows one to three hold the digits 1 to 9, and row four holds 0 and
// back-space.
constexpr int kTops[] = {1920, 3120, 4320, 5520};

// 1 2 3 / 4 5 6 / 7 8 9 in three rows, 0 below 7.
QRect digitRect(int digit) {
    // 0 sits in the left column of the fourth row, below 7.
    if (digit == 0) return QRect(kLefts[0], kTops[3], kKeyWidth, kKeyHeight);
    const int i = digit - 1;
    // For example, digit 8 gives i = 7, so column 7 % 3 = 1 (left 1860) and row 7 / 3 = 2 (top
    // 4320).
    return QRect(kLefts[i % 3], kTops[i / 3], kKeyWidth, kKeyHeight);
}

}  // namespace

TimeDialog::TimeDialog(const char* entryName, const QString& caption, const QString& refusal)
    : KeypadForm({QSize(5160, 8280)}), refusal_(refusal) {
    auto* title = new QLabel(caption, this);
    title->setGeometry(look::twips(QRect(240, 240, 4680, 500)));
    title->setFont(look::gulim(16));
    title->setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    entry_ = new QLabel(this);
    entry_->setObjectName(QLatin1String(entryName));
    entry_->setGeometry(look::twips(QRect(240, 780, 4680, 900)));
    entry_->setFont(look::gulim(36));
    entry_->setAlignment(Qt::AlignCenter);
    entry_->setStyleSheet(QStringLiteral("QLabel { background-color: white; }"));

    // The position of each character in "0123456789" equals its digit, so the index keyFamily
    // passes can be used directly as the digit for digitRect.
    cmdNum = keyFamily(
        QStringLiteral("0123456789"), [](qsizetype digit) { return digitRect(int(digit)); }, look::faces::key(),
        [this](QChar digit) { cmdNum_Click(digit.digitValue()); }, QStringLiteral("cmdNum"));
    // Back-space covers the middle and right columns of the fourth row: 2 × 1440 + 180 = 3060
    // wide, from 1860 to 4920, which is where the right key's edge falls (3480 + 1440).
    cmdBackSpace = key(QStringLiteral("cmdBackSpace"), QStringLiteral("←"),
                       QRect(kLefts[1], kTops[3], kKeyWidth * 2 + 180, kKeyHeight), look::faces::back(),
                       [this] { cmdBackSpace_Click(); });
    cmdSave = key(QStringLiteral("cmdSave"), QStringLiteral("등록"), QRect(240, 6840, 2220, 1200), look::faces::enter(),
                  [this] { cmdSave_Click(); });
    Command14 = key(QStringLiteral("Command14"), QStringLiteral("닫기"), QRect(2700, 6840, 2220, 1200),
                    look::faces::cancel(), [this] { Command14_Click(); });
}

std::optional<QString> TimeDialog::answerOf(TimeDialog& dialog) {
    return modal::answerOf(dialog, answer_);
}

void TimeDialog::cmdNum_Click(int index) { entry_->setText(timeentry::withDigit(entry_->text(), index)); }

void TimeDialog::cmdBackSpace_Click() { entry_->setText(timeentry::withoutLast(entry_->text())); }

bool TimeDialog::lsTimeCheck() {
    if (timeentry::isValid(entry_->text())) return true;
    msgbox::show(refusal_, msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("입력오류"));
    return false;
}

void TimeDialog::cmdSave_Click() {
    // answer_ is written only after the check passes; a refused entry leaves it unchanged, and the
    // dialog unloads anyway.
    if (lsTimeCheck()) answer_ = entry_->text();
    Forms::unload(this);
}

void TimeDialog::Command14_Click() { Forms::unload(this); }
