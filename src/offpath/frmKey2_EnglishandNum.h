#pragma once
// The letter-and-digit keyboard: digits, letters A to Z, "-" and ".", typed by touch.
//
//   frmKey2_EnglishandNum::ask()        -> the typed text, or the empty text when the keyboard
//                                          was closed without 등록 (also in lsValue)
//   frmKey2_EnglishandNum::ask(true)    -> the same for a password: the keyboard shows "*"
#include "offpath/letter_keyboard.h"

class frmKey2_EnglishandNum : public LetterKeyboard {
    Q_OBJECT
public:
    frmKey2_EnglishandNum();

    static QString ask(bool secret = false);

    // Set by 등록 (the entry), by 닫기 and any other closing (the empty text); a caller may
    // preset it, and the first letter, digit or "-" typed empties it.
    static inline QString lsValue;
};
