#pragma once
// The worker choice dialog: the employed workers, narrowed by name and number; the chosen
// worker proves who they are on the password keypad and is then put on every run of the work
// order and on the work order itself, and shown on the run screen that opened the dialog.
#include "dialogs/employee_picker.h"

class QLineEdit;
class QPushButton;
class RunScreen;

class frm_S_employee : public EmployeePicker {
    Q_OBJECT
public:
    frm_S_employee();

    static inline const QString kLocation = QStringLiteral("frm_S_employee");

    QLineEdit* txtemployee_name;  // 작 업 자: part of the name
    QLineEdit* txtemployee_no;    // 사     번: part of the number
    QPushButton* cmd_query;       // 조회

    void cmd_query_Click();
    // The password of the active row's worker, then the worker on the work order's runs and
    // on the work order in one transaction. A wrong password keeps the dialog open.
    void cmdSave_Click() override;

private:
    void Form_Load();
    void lsQuery();

    // The run screen that opened the dialog: the worker goes to its work order and labels.
    RunScreen& run_;
};
