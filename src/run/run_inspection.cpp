// Run screens: the inspection button hands the run's work order and product to the
// self-inspection screen and shows it.
#include "run/run_screen.h"

#include "core/db/database.h"
#include "dialogs/frm_MSG_001.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/forms.h"
#include "platform/navigator.h"
#include "run/logic/inspection_start.h"
#include "run/logic/run_counters.h"

#include <QRadioButton>

void RunScreen::btnProcess_test_Click() {
    const RunContext& r = run_;
    if (r.orderSeq.isEmpty()) return;

    const QString product = r.productCode;
    const QString standard = gfGET_VALUE(inspectionstart::standardOf(product), kLocation).toString();
    if (standard.isEmpty()) {
        frm_MSG_001::showMessage(QStringLiteral("기준서 등록이 되어있지 않는 품번입니다."));
        return;
    }

    const QString record = gfGET_VALUE(inspectionstart::recordOf(product, r.orderSeq), kLocation).toString();

    // The self-inspection screen's own labels take the run's values.
    auto& inspection = Forms::get<frm_S_jajutest>();
    inspection.lbl_seq->setText(r.orderSeq);
    inspection.lblipha_su->setText(QString::number(inspectionstart::intake(r)));
    inspection.lbltest_num->setText(standard);
    inspection.lblProduct_code->setText(product);
    inspection.lblPumbun->setText(r.partNumber);
    inspection.lblCar_name->setText(r.carName);
    inspection.lblProduct_name->setText(r.productName);
    inspection.lblStandard->setText(r.standard);
    inspection.lblJisi_Cnt->setText(runcount::countText(r.remaining));
    inspection.lbl_employee->setText(r.workerName);
    inspection.lblemployee_no->setText(r.workerNo);
    inspection.lbljuya->setText(r.shift);
    inspection.lbl_jaju_num->setText(record);

    bool failed = false;
    if (!record.isEmpty())
        failed = inspectionstart::resultFailed(
            gfGET_VALUE(inspectionstart::resultOf(product, r.orderSeq), kLocation).toString());
    if (failed)
        inspection.optNotpass->setChecked(true);
    else
        inspection.optPass->setChecked(true);

    inspection.lsQuery();
    navigation::bringToFront(inspection);
}
