#include "altrun/frm_S_dayReport_QRM.h"

#include "core/db/database.h"
#include "grid/clsSpread.h"
#include "run/logic/alt_statements.h"

#include <QLabel>

frm_S_dayReport_QRM::frm_S_dayReport_QRM()
    : RunScreen({QStringLiteral("frm_S_dayReport_QRM"), Differences::EndTimeDay::StartDate, false}) {
    buildLayout();
    connectHandlers();
    // The machine band stays hidden and no machine is chosen until the band is filled and a
    // button pressed.
    loadForm();
}

frm_S_dayReport_QRM::~frm_S_dayReport_QRM() = default;

void frm_S_dayReport_QRM::lsQuery() {
    QString machineName;
    loadRunContext(altrun::runningRunOfMachine(lsEquipmentCode), [this, &machineName] {
        lblWC_name->setText(gRs[QStringLiteral("공정명")].toString());
        lblBox_Ea->setText(gRs[QStringLiteral("박스단위수량")].toString());
        lblUnit_Code->setText(gRs[QStringLiteral("단위")].toString());
        machineName = gRs[QStringLiteral("설비명")].toString();
    });

    lsBottomQuery();

    const QString process = gfGET_VALUE(altrun::workCentreProcess(lsEquipmentCode), kLocation).toString();
    lblWC_name->setText(process + QStringLiteral(" (") + machineName + QLatin1Char(')'));
}
