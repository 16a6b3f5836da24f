#pragma once
// The inspector picker of the self-inspection screen: the employees marked as inspectors. The
// chosen one's name and number go into the screen's inspector labels.
#include "dialogs/employee_picker.h"

class frm_S_jaju_employee : public EmployeePicker {
    Q_OBJECT
public:
    frm_S_jaju_employee();

    static inline const QString kLocation = QStringLiteral("frm_S_jaju_employee");

    // The active row's inspector into the screen; with no row both labels become empty.
    void cmdSave_Click() override;

private:
    void Form_Load();
    void lsQuery();
};
