#include "offpath/frmKey2_EnglishandNum.h"

#include "platform/forms.h"
#include "platform/modal.h"

// The window is 7500 twips high, so the Shift key below the last row shows only its upper edge.
frmKey2_EnglishandNum::frmKey2_EnglishandNum()
    : LetterKeyboard({QRect(3510, 6000, 12000, 7500), 3120, 6960, true}, QStringLiteral("frmKey2_EnglishandNum"),
                     lsValue) {}

QString frmKey2_EnglishandNum::ask(bool secret) {
    auto& keyboard = Forms::get<frmKey2_EnglishandNum>();
    keyboard.setSecret(secret);
    modal::show(keyboard);
    return lsValue;
}
