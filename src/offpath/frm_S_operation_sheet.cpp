/*
 * Shows a small centred dialog that asks whether to issue the process-move sheet and previews the
 * sheet on 발행. The click handler reads the run screen's run afresh. It copies the process machine,
 * product, car code, good count, worker, lot and product code into opsheet::Fields together with
 * today's date. It then passes them with the template's path to opsheet::preview. An hourglass
 * pointer covers the preparation, and a failure appends the error text from the out parameter to
 * the message. The dialog stays open after each sheet and unloads only on 닫기.
 */
#include "offpath/frm_S_operation_sheet.h"

#include "core/apppath.h"
#include "core/clock.h"
#include "dialogs/fill_color.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "offpath/operation_sheet.h"
#include "platform/forms.h"
#include "platform/pointer.h"
#include "platform/vbcolor.h"
#include "run/frm_S_dayReport.h"
#include "run/logic/run_context.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {


}  // namespace

frm_S_operation_sheet::frm_S_operation_sheet() : QWidget(nullptr, Qt::Dialog) {
    setWindowTitle(QStringLiteral("공정이동표 발행"));
    setFixedSize(vb::px(7620), vb::px(5700));
    setFillColor(this, look::kBlue);

    lbl_juya = new QLabel(QStringLiteral("공정이동표 발행을 하시 겠습니까? "), this);
    lbl_juya->setObjectName(QStringLiteral("lbl_juya"));
    lbl_juya->setGeometry(look::twips(QRect(525, 1590, 6930, 615)));
    lbl_juya->setFont(look::gulim(20.25, false));
    cmdmakestatement = new QPushButton(QStringLiteral("발행"), this);
    cmdmakestatement->setObjectName(QStringLiteral("cmdmakestatement"));
    cmdmakestatement->setGeometry(look::twips(QRect(1395, 3210, 2190, 1500)));
    cmdmakestatement->setFont(look::gulim(39.75));
    cmdUnload = look::button(this, QStringLiteral("cmdUnload"), QStringLiteral("닫기"), QRect(3960, 3210, 2220, 1500),
                             look::faces::cancel());

    connect(cmdmakestatement, &QPushButton::clicked, this, &frm_S_operation_sheet::cmdmakestatement_Click);
    connect(cmdUnload, &QPushButton::clicked, this, &frm_S_operation_sheet::cmdUnload_Click);
    // Runs after the fixed size is set, since centring uses rect().
    Form_Load();
}

void frm_S_operation_sheet::Form_Load() {
    // With no primary screen the window keeps the place the system gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frm_S_operation_sheet::cmdmakestatement_Click() {
    const RunContext run = Forms::get<frm_S_dayReport>().run();
    const opsheet::Fields fields{run.processMachine, run.productName, run.carCode,
                                 runcontext::shownGood(run), run.workerName, Clock::today(),
                                 run.lot, run.productCode};
    QString error;
    pointer::hourglass();
    const bool shown = opsheet::preview(fields, AppPath::file(opsheet::kTemplate), &error);
    pointer::normal();
    if (!shown) frm_MSG_001::showMessage(QStringLiteral("공정이동표 발행 실패\n") + error);
}

void frm_S_operation_sheet::cmdUnload_Click() { Forms::unload(this); }
