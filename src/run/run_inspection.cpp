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

namespace {
QString textOf(const QLabel* label) { return label->text(); }
}  // namespace

void RunScreen::btnProcess_test_Click() {
    if (textOf(lblseq).isEmpty()) return;

    const QString product = textOf(lblProduct_code);
    const QString standard = gfGET_VALUE(inspectionstart::standardOf(product), kLocation).toString();
    if (standard.isEmpty()) {
        frm_MSG_001::showMessage(QStringLiteral("기준서 등록이 되어있지 않는 품번입니다."));
        return;
    }

    const QString record = gfGET_VALUE(inspectionstart::recordOf(product, textOf(lblseq)), kLocation).toString();

    auto& inspection = Forms::get<frm_S_jajutest>();
    const auto number = [](const QLabel* label) { return runcount::toNumber(label->text()).value_or(0); };
    inspection.lbl_seq->setText(textOf(lblseq));
    inspection.lblipha_su->setText(runcount::numberText(number(lbl_okcnt2) + number(lblJisi_Cnt) + number(lbl_badcnt2)));
    inspection.lbltest_num->setText(standard);
    inspection.lblProduct_code->setText(product);
    inspection.lblPumbun->setText(textOf(lblPumbun));
    inspection.lblCar_name->setText(textOf(lblCar_name));
    inspection.lblProduct_name->setText(textOf(lblProduct_name));
    inspection.lblStandard->setText(textOf(lblStandard));
    inspection.lblJisi_Cnt->setText(textOf(lblJisi_Cnt));
    inspection.lbl_employee->setText(textOf(lblEmployee_name));
    inspection.lblemployee_no->setText(textOf(lblemployee_no));
    inspection.lbljuya->setText(textOf(lbl_juya));
    inspection.lbl_jaju_num->setText(record);

    bool failed = false;
    if (!record.isEmpty())
        failed = inspectionstart::resultFailed(
            gfGET_VALUE(inspectionstart::resultOf(product, textOf(lblseq)), kLocation).toString());
    if (failed)
        inspection.optNotpass->setChecked(true);
    else
        inspection.optPass->setChecked(true);

    inspection.lsQuery();
    navigation::bringToFront(inspection);
}
