// Multi-machine run screen: the machine band, filled with the terminal's machines of one
// process; a button brings up the run of its machine.
#include "altrun/frm_S_dayReport_QRM.h"

#include "core/db/database.h"
#include "core/localip.h"
#include "grid/clsSpread.h"
#include "platform/backcolor.h"
#include "platform/vbcolor.h"
#include "run/logic/alt_statements.h"

#include <QPushButton>

namespace {
const char* const kTag = "Tag";
}  // namespace

QString frm_S_dayReport_QRM::equipmentTag(int index) const {
    return btnEquipment2[size_t(index)]->property(kTag).toString();
}

void frm_S_dayReport_QRM::paintMachineButtons(int selected) {
    for (int i = 0; i < kMachineButtons; ++i)
        setBackColor(btnEquipment2[size_t(i)], i == selected ? vb::kSelected : vb::kUnselected);
}

void frm_S_dayReport_QRM::btnEquipment2_Click(int index) {
    // Loading the machine's run replaces the counts and times typed on the screen: not unasked.
    if (!mayDropUnbookedEntries()) return;
    paintMachineButtons(index);
    lsEquipmentCode = equipmentTag(index);
    lsQuery();
}

void frm_S_dayReport_QRM::lsLoadEquipmentButtons(const QString& processCode, const QString& caption) {
    clsSS->SetMaxRows(0);
    editRun([&caption](RunContext& r) {
        runcontext::clearForBand(r);
        r.processMachine = caption;
    });
    paintMachineButtons(-1);
    lsProcessFilter = processCode;

    int filled = 0;
    if (gfOPEN_RS(altrun::machinesOfProcess(gfGET_LOCAL_IP(), processCode), false, kLocation) &&
        !gRs[QStringLiteral("설비코드")].toString().isEmpty()) {
        // The band has fourteen places; further machines of the process get none.
        for (; !gRs.eof() && filled < kMachineButtons; gRs.moveNext(), ++filled) {
            QPushButton* button = btnEquipment2[size_t(filled)];
            button->setText(gRs[QStringLiteral("설비명")].toString());
            button->setProperty(kTag, gRs[QStringLiteral("설비코드")].toString());
            button->setVisible(true);
        }
    }
    if (gRs.isOpen()) gRs.close();
    for (int i = filled; i < kMachineButtons; ++i) btnEquipment2[size_t(i)]->setVisible(false);
}
