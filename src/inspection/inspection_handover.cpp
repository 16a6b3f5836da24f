/*
 * Registers a receiver with the confirmation dialog that writes each answer text into the
 * self-inspection screen's lbldelete_type label.
 */
#include "inspection/inspection_handover.h"

#include "dialogs/frm_MSG_004.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/forms.h"

#include <QLabel>

namespace inspection {

void registerHandover() {
    frm_MSG_004::setInspectionReceiver(
        [](const QString& deleteType) { Forms::get<frm_S_jajutest>().lbldelete_type->setText(deleteType); });
}

}  // namespace inspection
