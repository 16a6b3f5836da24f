#include "dialogs/entry_refusal.h"

#include "dialogs/frm_MSG_001.h"

namespace entered {

void showRefusal(const QString& refusal) { frm_MSG_001::showMessage(refusal); }

}  // namespace entered
