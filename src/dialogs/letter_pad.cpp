#include "dialogs/letter_pad.h"

#include "platform/forms.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kRowPitch = 1080;
constexpr int kColumnPitch = 1320;
constexpr int kKeyWidth = 1200;
constexpr int kKeyHeight = 1000;

QRect cell(int top, int column, int height = kKeyHeight) {
    return QRect(120 + kColumnPitch * column, top, kKeyWidth, height);
}
}  // namespace

LetterPad::LetterPad(const Layout& layout)
    : KeypadForm({layout.windowTwips.size(), layout.windowTwips.topLeft()}) {
    Text2 = entryBox(kEntryTwips);
    if (layout.digits) {
        keyFamily(
            QStringLiteral("1234567890"), [](qsizetype i) { return QRect(120 + 1200 * int(i), 1920, 900, 1000); },
            look::faces::key(), [this](QChar d) { cmdDigit_Click(d); });
    }
    const int top = layout.letterTop;
    const auto letterRect = [top](qsizetype i) { return cell(top + kRowPitch * int(i / 9), int(i % 9)); };
    keyFamily(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), letterRect, look::faces::letter(),
              [this](QChar c) { cmdLetter_Click(c); });
    cmdBackSpace = key(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), letterRect(26), look::faces::back(),
                       [this] { cmdBackSpace_Click(); });

    const int bottom = top + 3 * kRowPitch;
    Command15 = key(QStringLiteral("Command15"), QStringLiteral("-"), cell(bottom, 0, layout.dashHeight),
                    look::faces::key(), [this] { Command15_Click(); });
    Command3 = key(QStringLiteral("Command3"), QStringLiteral("."), cell(bottom, 1), look::faces::key(),
                   [this] { Command3_Click(); });
    key(QStringLiteral("Command1"), QString(), cell(bottom, 2), look::faces::key());
    key(QStringLiteral("Command20"), QString(), cell(bottom, 3), look::faces::key());
    cmdCrea = key(QStringLiteral("cmdCrea"), QStringLiteral("C"), cell(bottom, 4), look::faces::clear(),
                  [this] { cmdCrea_Click(); });
    Command13 = key(QStringLiteral("Command13"), QStringLiteral("등록"), QRect(layout.okLeft, bottom, 2280, kKeyHeight),
                    look::faces::enter(), [this] { Command13_Click(); });
    Command14 = key(QStringLiteral("Command14"), QStringLiteral("닫기"), QRect(9480, bottom, 2280, kKeyHeight),
                    look::faces::cancel(), [this] { Command14_Click(); });

    look::Face shiftFace = look::faces::letter();
    shiftFace.points = 20.25;
    cmdshift = key(QStringLiteral("cmdshift"), QStringLiteral("Shift"), cell(bottom + kRowPitch, 2), shiftFace,
                   [this] { cmdshift_Click(); });
}

void LetterPad::setSecret(bool secret) {
    secret_ = secret;
    showEntry();
}

void LetterPad::cmdDigit_Click(QChar digit) { typeCharacter(digit); }

void LetterPad::cmdLetter_Click(QChar upper) {
    beforeCharacter();
    entry_.letter(upper);
    showEntry();
}

void LetterPad::Command15_Click() { typeCharacter(QLatin1Char('-')); }

void LetterPad::Command3_Click() {
    entry_.point();
    showEntry();
}

void LetterPad::cmdBackSpace_Click() {
    entry_.backspace();
    showEntry();
}

void LetterPad::cmdCrea_Click() {
    entry_.clear();
    showEntry();
}

void LetterPad::cmdshift_Click() { entry_.shift(); }

void LetterPad::finish() {
    entry_.clear();
    Forms::unload(this);
}

void LetterPad::typeCharacter(QChar c) {
    beforeCharacter();
    entry_.character(c);
    showEntry();
}

void LetterPad::showEntry() {
    Text2->setText(secret_ ? QString(entry_.text().size(), QLatin1Char('*')) : entry_.text());
}
