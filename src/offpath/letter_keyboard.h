#pragma once
// What the two letter keyboards have in common: an entry box, the letters A to Z (and, on one
// of them, a row of digits), "-", a single ".", backspace, clear, Shift, 등록 and 닫기. The
// keyboard's answer is its class's public lsValue: the entry after 등록, the empty text after
// 닫기 or when the window is closed in any other way.
#include "dialogs/keypad_form.h"
#include "dialogs/password_entry.h"

#include <QString>

class QCloseEvent;
class QLineEdit;
class QPushButton;

class LetterKeyboard : public KeypadForm {
    Q_OBJECT
public:
    QLineEdit* Text2;
    QPushButton* cmdBackSpace;
    QPushButton* cmdCrea;
    QPushButton* cmdshift;   // inactive: letters are typed in capitals
    QPushButton* Command15;  // "-"
    QPushButton* Command3;   // "."
    QPushButton* Command13;  // 등록
    QPushButton* Command14;  // 닫기

    // cmda_Click ... cmdz_Click and cmd0_Click ... cmd9_Click: two families.
    void cmdLetter_Click(QChar upper);
    void cmdDigit_Click(QChar digit);
    void Command15_Click();
    void Command3_Click();
    void cmdBackSpace_Click();
    void cmdCrea_Click();
    // The first run leaves capitals, the second switches to small letters, and so on.
    void cmdshift_Click();
    void Command13_Click();
    void Command14_Click();

    // A secret (a password) is shown as one "*" per typed character.
    void setSecret(bool secret);

protected:
    struct Layout {
        QRect windowTwips;
        int letterTop;  // top of the A to I row; the other rows follow at 1080 twips
        int okLeft;     // left of 등록
        bool digits;    // a row of digits above the letters
    };
    // answer: the keyboard class's public lsValue.
    LetterKeyboard(const Layout& layout, const QString& caption, QString& answer);

    // Closed by the window's close box or the system: the answer is that of 닫기, never what
    // an earlier showing left.
    void closeEvent(QCloseEvent* event) override;

private:
    // A letter, digit or "-" key: a preset answer is dropped at the first of them.
    void clearAnswerFirst();
    void showEntry();
    void finish();

    QString& answer_;
    PasswordEntry entry_;
    bool secret_ = false;
};
