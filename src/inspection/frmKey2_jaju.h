#pragma once
// The inspection value keypad: one reading typed by touch, a decimal number or the verdict
// "OK" / "NG". Typing stops, with a message, at the length the readings' column holds.
//
//   modal::show(Forms::get<frmKey2_jaju>());
//   frmKey2_jaju::lsValue  -> the typed text after 등록 (never empty), or the empty text after
//                             닫기, Escape or the window closed by the window system
// or frmKey2_jaju::ask(), which shows it and returns lsValue. Showing the keypad does not reset
// lsValue; only those keys do.
#include "dialogs/keypad_form.h"
#include "inspection/inspection_value_entry.h"

#include <QString>

class QLineEdit;
class QPushButton;

class frmKey2_jaju : public KeypadForm {
    Q_OBJECT
public:
    frmKey2_jaju();

    static QString ask();

    static inline QString lsValue;

    QLineEdit* Text2;
    QPushButton* Command3;  // .
    QPushButton* cmdBackSpace;
    QPushButton* cmdOK;
    QPushButton* cmd_NG;
    QPushButton* Command13;  // 등록
    QPushButton* Command14;  // 닫기

    // cmd0_Click ... cmd9_Click: one family, differing only in the digit.
    void cmdDigit_Click(QChar digit);
    void Command3_Click();
    void cmdBackSpace_Click();
    void cmdOK_Click();
    void cmd_NG_Click();
    void Command13_Click();
    void Command14_Click() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lsClearText();
    void showEntry();
    // A key that would make the reading longer than its column keeps is refused.
    void refuseLonger();

    InspectionValueEntry entry_;
};
