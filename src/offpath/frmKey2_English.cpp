/*
 * Builds the letter keyboard without digits, answering into lsValue.
 */
#include "offpath/frmKey2_English.h"

frmKey2_English::frmKey2_English()
    : LetterKeyboard({QRect(795, 3000, 12000, 7005), 2040, 6840, false}, QStringLiteral("frmKey2_English"), lsValue) {}
