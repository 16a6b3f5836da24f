#pragma once
// What the keypads that type letters have in common: the entry box, the letters A to Z in three
// rows of nine with backspace closing the third, optionally a row of digits above them, a bottom
// row of "-", a single ".", two blank keys, clear, 등록 and 닫기, and Shift below it. The keys
// edit one private entry; what 등록 and 닫기 answer, and what happens before a character is
// typed, belongs to each keypad.
#include "dialogs/keypad_form.h"
#include "dialogs/password_entry.h"

#include <QString>

class QLineEdit;
class QPushButton;

class LetterPad : public KeypadForm {
    Q_OBJECT
public:
    QLineEdit* Text2;
    QPushButton* cmdBackSpace;
    QPushButton* cmdCrea;
    QPushButton* cmdshift;
    QPushButton* Command15;  // "-"
    QPushButton* Command3;   // "."
    QPushButton* Command13;  // 등록
    QPushButton* Command14;  // 닫기

    // cmd0_Click ... cmd9_Click and cmda_Click ... cmdz_Click: two families.
    void cmdDigit_Click(QChar digit);
    void cmdLetter_Click(QChar upper);
    void Command15_Click();
    void Command3_Click();
    void cmdBackSpace_Click();
    void cmdCrea_Click();
    // The first press leaves capitals, the second switches to small letters, and so on.
    void cmdshift_Click();
    virtual void Command13_Click() = 0;

protected:
    struct Layout {
        QRect windowTwips;
        int letterTop;  // top of the A to I row; the other rows follow at 1080 twips
        int okLeft;     // left of 등록
        bool digits;    // a row of digits above the letters
        int dashHeight = 1000;
    };
    explicit LetterPad(const Layout& layout);

    // Where Text2 lies.
    static constexpr QRect kEntryTwips{840, 600, 10455, 855};

    // Runs before a letter, digit or "-" reaches the entry.
    virtual void beforeCharacter() {}

    // A secret (a password) is shown as one "*" per typed character.
    void setSecret(bool secret);
    const PasswordEntry& entry() const { return entry_; }
    // Drops what was typed and unloads the keypad.
    void finish();

private:
    void typeCharacter(QChar c);
    void showEntry();

    PasswordEntry entry_;
    bool secret_ = false;
};
