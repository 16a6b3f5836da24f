/*
 * Lists inspector employees, leavers included, in the EmployeePicker grid; on save it copies the
 * chosen one's name and number into the self-inspection screen's labels, reached through Forms,
 * and unloads itself.
 */
#include "inspection/frm_S_jaju_employee.h"

#include "dialogs/employee_list.h"
#include "grid/clsSpread.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/forms.h"

#include <QLabel>

frm_S_jaju_employee::frm_S_jaju_employee() : EmployeePicker(QSize(7440, 8400)) {
    addList({QRect(120, 120, 7200, 6360), 18, QRect(2760, 6720, 2220, 1500), QRect(5100, 6720, 2220, 1500)});
    Form_Load();
}

void frm_S_jaju_employee::Form_Load() {
    // The grid helper is attached before the columns are laid out and filled.
    clsSS->Spr(ss);
    lsGridInit();
    lsQuery();
}

// Employees who have left are listed as well: there is no condition on the leaving date.
void frm_S_jaju_employee::lsQuery() {
    bindEmployees(employees::list({employees::Filter::Who::Inspectors, {}, {}}), kLocation);
}

void frm_S_jaju_employee::cmdSave_Click() {
    const Employee inspector = chosen();
    frm_S_jajutest& screen = Forms::get<frm_S_jajutest>();
    screen.lbl_employee->setText(inspector.name);
    screen.lblemployee_no->setText(inspector.number);
    Forms::unload(this);
}
