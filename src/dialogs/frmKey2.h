#pragma once
// The numeric keypad: a whole number typed by touch.
//
//   modal::show(Forms::get<frmKey2>());
//   frmKey2::lsValue  -> the digits typed (leading zeros kept), or the empty text when the
//                        operator closed the keypad
// or frmKey2::ask(), which shows it and returns lsValue. The caller converts and checks the
// number against its own limits; the keypad only refuses a number no 32-bit whole number holds.
#include "dialogs/keypad_form.h"
#include "dialogs/numeric_entry.h"

#include <QString>

class QLineEdit;
class QPushButton;

class frmKey2 : public KeypadForm {
    Q_OBJECT
public:
    frmKey2();

    static QString ask();

    // Set by 등록 (the entry) and 닫기 (the empty text) only.
    static inline QString lsValue;

    QLineEdit* Text2;
    QPushButton* cmdCrea;
    QPushButton* cmdBackSpace;
    QPushButton* Command13;  // 등록
    QPushButton* Command14;  // 닫기

    // cmd0_Click ... cmd9_Click: one family, differing only in the digit.
    void cmdDigit_Click(QChar digit);
    void cmdCrea_Click();
    void cmdBackSpace_Click();
    void Command13_Click();
    void Command14_Click() override;

private:
    void showEntry();

    NumericEntry entry_;
};
