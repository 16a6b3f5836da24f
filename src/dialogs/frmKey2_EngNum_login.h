#pragma once
// The password keypad: a worker proves who they are before the terminal acts in their name.
//
//   frmKey2_EngNum_login::lbPassOK = false;
//   frmKey2_EngNum_login::lsEmployeeNo = workerCode;
//   modal::show(Forms::get<frmKey2_EngNum_login>());
//   frmKey2_EngNum_login::lbPassOK  -> true when the typed password was right
// or frmKey2_EngNum_login::verify(workerCode), which does the same and returns lbPassOK.
//
// The typed text lives only in the keypad's private entry, is shown as one "*" per character
// and is dropped once 등록 has checked it; no public member ever holds it.
#include "dialogs/letter_pad.h"

#include <QString>

class frmKey2_EngNum_login : public LetterPad {
    Q_OBJECT
public:
    frmKey2_EngNum_login();

    static bool verify(const QString& employeeNo);

    // Set by the caller: the worker whose password is checked.
    static inline QString lsEmployeeNo;
    // The answer: true when the typed text equals the worker's stored password.
    static inline bool lbPassOK = false;

    void Command13_Click() override;
    void Command14_Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
