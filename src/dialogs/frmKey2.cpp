#include "dialogs/frmKey2.h"

#include "dialogs/entry_refusal.h"
#include "platform/forms.h"
#include "platform/modal.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kRowTops[] = {2040, 3600, 5160, 6720};
constexpr int kColumnLefts[] = {240, 2520, 4800, 7080};

QRect keyRect(int row, int column) { return QRect(kColumnLefts[column], kRowTops[row], 2100, 1500); }
}  // namespace

frmKey2::frmKey2() : KeypadForm({QSize(9615, 9000), QPoint(795, 3000)}) {
    Text2 = entryBox(QRect(240, 600, 9015, 975));
    // 1 2 3 / 4 5 6 / 7 8 9 in the first three columns, 0 below 7.
    keyFamily(
        QStringLiteral("1234567890"),
        [](qsizetype i) { return i < 9 ? keyRect(int(i / 3), int(i % 3)) : keyRect(3, 0); }, look::faces::key(),
        [this](QChar d) { cmdDigit_Click(d); });
    cmdCrea = key(QStringLiteral("cmdCrea"), QStringLiteral("C"), keyRect(0, 3), look::faces::clear(),
                  [this] { cmdCrea_Click(); });
    cmdBackSpace = key(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), keyRect(1, 3), look::faces::back(),
                       [this] { cmdBackSpace_Click(); });
    key(QStringLiteral("Command20"), QString(), keyRect(2, 3), look::faces::key());
    Command13 = key(QStringLiteral("Command13"), QStringLiteral("등록"), keyRect(3, 1), look::faces::enter(),
                    [this] { Command13_Click(); });
    Command14 = key(QStringLiteral("Command14"), QStringLiteral("닫기"), keyRect(3, 2), look::faces::cancel(),
                    [this] { Command14_Click(); });
    key(QStringLiteral("Command19"), QString(), keyRect(3, 3), look::faces::key());
}

QString frmKey2::ask() {
    modal::show(Forms::get<frmKey2>());
    return lsValue;
}

void frmKey2::cmdDigit_Click(QChar digit) {
    if (!entry_.digit(digit)) {
        entered::showRefusal(
            QStringLiteral("입력할 수 있는 가장 큰 수는 %1 입니다.").arg(NumericEntry::kLargest));
        return;
    }
    showEntry();
}

void frmKey2::cmdCrea_Click() {
    entry_.clear();
    showEntry();
}

void frmKey2::cmdBackSpace_Click() {
    entry_.backspace();
    showEntry();
}

void frmKey2::Command13_Click() { answerEntry(lsValue, entry_.confirm()); }

void frmKey2::Command14_Click() { answerNothing(lsValue); }

void frmKey2::showEntry() { Text2->setText(entry_.text()); }
