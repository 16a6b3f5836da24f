#include "offpath/letter_keyboard.h"

#include "dialogs/key_family.h"
#include "platform/forms.h"
#include "platform/vbcolor.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {
constexpr int kRowPitch = 1080;
constexpr int kColumnPitch = 1320;
constexpr int kKeyWidth = 1200;
constexpr int kKeyHeight = 1000;

QRect cell(int top, int column) { return QRect(120 + kColumnPitch * column, top, kKeyWidth, kKeyHeight); }
}  // namespace

LetterKeyboard::LetterKeyboard(const Layout& layout, const QString& caption, QString& answer)
    : KeypadForm(layout.windowTwips), answer_(answer) {
    setWindowTitle(caption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vb::color(0xE39613));
    setPalette(pal);
    setAutoFillBackground(true);

    Text2 = entryBox(QRect(840, 600, 10455, 855));
    if (layout.digits) {
        addKeyFamily(
            this, QStringLiteral("1234567890"), [](qsizetype i) { return QRect(120 + 1200 * int(i), 1920, 900, 1000); },
            look::faces::key(), [this](QChar d) { cmdDigit_Click(d); });
    }
    const int top = layout.letterTop;
    const auto letterRect = [top](qsizetype i) { return cell(top + kRowPitch * int(i / 9), int(i % 9)); };
    addKeyFamily(this, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), letterRect, look::faces::letter(),
                 [this](QChar c) { cmdLetter_Click(c); });
    cmdBackSpace = key(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), letterRect(26), look::faces::back(),
                       [this] { cmdBackSpace_Click(); });

    const int bottom = top + 3 * kRowPitch;
    Command15 = key(QStringLiteral("Command15"), QStringLiteral("-"), cell(bottom, 0), look::faces::key(),
                    [this] { Command15_Click(); });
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
    // The Shift key takes no presses: the keyboards type capitals.
    cmdshift->setEnabled(false);
}

void LetterKeyboard::setSecret(bool secret) {
    secret_ = secret;
    showEntry();
}

void LetterKeyboard::cmdLetter_Click(QChar upper) {
    clearAnswerFirst();
    entry_.letter(upper);
    showEntry();
}

void LetterKeyboard::cmdDigit_Click(QChar digit) {
    clearAnswerFirst();
    entry_.character(digit);
    showEntry();
}

void LetterKeyboard::Command15_Click() {
    clearAnswerFirst();
    entry_.character(QLatin1Char('-'));
    showEntry();
}

void LetterKeyboard::Command3_Click() {
    entry_.point();
    showEntry();
}

void LetterKeyboard::cmdBackSpace_Click() {
    entry_.backspace();
    showEntry();
}

void LetterKeyboard::cmdCrea_Click() {
    entry_.clear();
    showEntry();
}

void LetterKeyboard::cmdshift_Click() { entry_.shift(); }

void LetterKeyboard::Command13_Click() {
    if (entry_.isEmpty()) return;
    answer_ = entry_.text();
    finish();
}

void LetterKeyboard::Command14_Click() {
    answer_.clear();
    finish();
}

void LetterKeyboard::closeEvent(QCloseEvent* event) {
    answer_.clear();
    event->accept();
    finish();
}

// Only the answer is dropped: what was typed in this showing (a leading ".") stays.
void LetterKeyboard::clearAnswerFirst() { answer_.clear(); }

void LetterKeyboard::showEntry() {
    Text2->setText(secret_ ? QString(entry_.text().size(), QLatin1Char('*')) : entry_.text());
}

void LetterKeyboard::finish() {
    entry_.clear();
    Forms::unload(this);
}
