#pragma once
// The letter keyboard: letters A to Z, "-" and ".", typed by touch.
//
//   modal::show(Forms::get<frmKey2_English>());
//   frmKey2_English::lsValue  -> the typed text, or the empty text when the keyboard was closed
//                                without 등록
#include "offpath/letter_keyboard.h"

class frmKey2_English : public LetterKeyboard {
    Q_OBJECT
public:
    frmKey2_English();

    // Set by 등록 (the entry), by 닫기 and any other closing (the empty text); a caller may
    // preset it, and the first letter or "-" typed empties it.
    static inline QString lsValue;
};
