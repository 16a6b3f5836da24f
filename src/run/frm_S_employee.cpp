/*
 * Builds the worker choice dialog on EmployeePicker: two filter boxes, a query button, and the
 * list with its buttons. Form_Load binds the grid and lists the employed workers matching both
 * filters. cmdSave_Click takes the chosen worker and checks their password on the keypad. After a
 * correct password it saves the worker through runguard, stores the worker in the static chosen_
 * whatever the save's outcome, and unloads the form. ask returns chosen_ after the modal dialog
 * closes.
 */
#include "run/frm_S_employee.h"

#include "dialogs/employee_list.h"
#include "dialogs/frmKey2_EngNum_login.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "run/logic/worker_statements.h"
#include "run/run_guard_tell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

QLabel* caption(QWidget* form, const QString& text, const QRect& twips) {
    auto* label = new QLabel(text, form);
    label->setGeometry(look::twips(twips));
    label->setFont(look::gulim(16));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    return label;
}

// Frameless single-line boxes whose text lsQuery reads as the filters.
QLineEdit* filterBox(QWidget* form, const char* name, const QRect& twips) {
    auto* box = new QLineEdit(form);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(look::twips(twips));
    box->setFont(look::gulim(18));
    box->setFrame(false);
    return box;
}

}  // namespace

// The filter boxes are created before Form_Load, because lsQuery reads their text.
frm_S_employee::frm_S_employee(const runguard::Run& run) : EmployeePicker(QSize(9240, 9060)), run_(run) {
    caption(this, QStringLiteral("작 업 자"), QRect(120, 240, 1500, 615));
    txtemployee_name = filterBox(this, "txtemployee_name", QRect(1680, 240, 2400, 615));
    caption(this, QStringLiteral("사     번"), QRect(4200, 240, 1500, 615));
    txtemployee_no = filterBox(this, "txtemployee_no", QRect(5760, 240, 1800, 615));
    cmd_query = look::button(this, QStringLiteral("cmd_query"), QStringLiteral("조회"), QRect(7680, 120, 1440, 855),
                             look::faces::enter());
    addList({QRect(120, 1080, 9000, 6120), 25, QRect(4440, 7440, 2220, 1500), QRect(6900, 7440, 2220, 1500)});
    connect(cmd_query, &QPushButton::clicked, this, &frm_S_employee::cmd_query_Click);

    Form_Load();
}

std::optional<EmployeePicker::Employee> frm_S_employee::ask(const runguard::Run& run) {
    return modal::answerOf(Forms::load<frm_S_employee>(run), chosen_);
}

// The wrapper must be bound to ss before lsGridInit and lsQuery use clsSS.
void frm_S_employee::Form_Load() {
    clsSS->Spr(ss);
    lsGridInit();
    lsQuery();
}

// The typed filters are data: quotes and LIKE wildcards in them match only themselves.
void frm_S_employee::lsQuery() {
    // Only employed workers are listed, narrowed by the name and number boxes together.
    bindEmployees(employees::list({employees::Filter::Who::Employed, txtemployee_name->text(), txtemployee_no->text()}),
                  kLocation);
}

void frm_S_employee::cmd_query_Click() { lsQuery(); }

void frm_S_employee::cmdSave_Click() {
    const Employee worker = chosen();
    const QString& number = worker.number;
    // A wrong password returns before any save and leaves chosen_ untouched, so the dialog stays
    // open.
    if (!frmKey2_EngNum_login::verify(number)) {
        frm_MSG_001::showMessage(QStringLiteral("비밀번호가 틀립니다."));
        return;
    }

    // Only Outcome::Failed brings the extra message; any other outcome goes on without one here.
    if (runguard::saveOrTell(workers::assignWorker(run_, number), run_, kLocation) == runguard::Outcome::Failed)
        frm_MSG_001::showMessage(QStringLiteral("저장 실패"));

    // The run ends with the worker on the screen, so the choice holds for this run even when
    // it could not be saved now.
    chosen_ = worker;
    // Unloading closes the modal dialog, and ask then reads chosen_.
    Forms::unload(this);
}
