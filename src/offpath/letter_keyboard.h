#pragma once
// The two letter keyboards: the letter pad (with a row of digits on one of them) whose answer
// is its class's public lsValue: the entry after 등록, the empty text after 닫기 or when the
// window is closed in any other way. Shift is inactive: letters are typed in capitals.
#include "dialogs/letter_pad.h"

#include <QString>

class LetterKeyboard : public LetterPad {
    Q_OBJECT
public:
    void Command13_Click() override;
    void Command14_Click() override;

    using LetterPad::setSecret;

protected:
    // answer: the keyboard class's public lsValue.
    LetterKeyboard(const Layout& layout, const QString& caption, QString& answer);

    // A letter, digit or "-" key: a preset answer is dropped at the first of them. Only the
    // answer is dropped: what was typed in this showing (a leading ".") stays.
    void beforeCharacter() override;

private:
    QString& answer_;
};
