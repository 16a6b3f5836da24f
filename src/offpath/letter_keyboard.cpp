/*
 * Turns the letter pad into a keyboard that writes its answer straight into the caller's static
 * lsValue through a stored reference.
 */
#include "offpath/letter_keyboard.h"

#include <QPushButton>

LetterKeyboard::LetterKeyboard(const Layout& layout, const QString& caption, QString& answer)
    : LetterPad(layout), answer_(answer) {
    setWindowTitle(caption);
    // The Shift key takes no presses: the keyboards type capitals.
    cmdshift->setEnabled(false);
}

void LetterKeyboard::Command13_Click() {
    // An empty entry ignores 등록, so the keyboard stays open.
    if (entry().isEmpty()) return;
    answer_ = entry().text();
    finish();
}

void LetterKeyboard::Command14_Click() {
    answer_.clear();
    finish();
}

void LetterKeyboard::beforeCharacter() { answer_.clear(); }
