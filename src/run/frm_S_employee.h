#pragma once
// The worker choice dialog: the employed workers, narrowed by name and number; the chosen
// worker proves who they are on the password keypad and is then put on every run of the work
// order and on the work order itself; the dialog answers the worker, whom the run takes.
//
//   if (const std::optional<Employee> worker = frm_S_employee::ask(run)) ... the run's worker
#include "dialogs/employee_picker.h"
#include "run/logic/run_guard.h"

#include <optional>

class QLineEdit;
class QPushButton;

class frm_S_employee : public EmployeePicker {
    Q_OBJECT
public:
    explicit frm_S_employee(const runguard::Run& run);

    // Shows the dialog modally for run: the worker who proved who they are, or nothing.
    static std::optional<Employee> ask(const runguard::Run& run);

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

    // The run the worker goes to: its work order and every run of it.
    const runguard::Run run_;
    // Set by a proven choice only.
    static inline std::optional<Employee> chosen_;
};
