#include "offpath/frm_MSG_003.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "offpath/continue_run.h"
#include "platform/forms.h"
#include "platform/messagebox.h"

#include <QLabel>
#include <QPushButton>

frm_MSG_003::frm_MSG_003() : QuestionDialog(QRect(600, 480, 4935, 615), QStringLiteral("계속 입력을 하시겠습니까?")) {
    Command14->setText(QStringLiteral("계속입력"));
    Command14->setGeometry(look::twips(QRect(600, 1320, 2220, 1125)));
    Command1->setText(QStringLiteral("작업종료"));
    Command1->setGeometry(look::twips(QRect(3240, 1320, 2220, 1125)));
    lblseq = new QLabel(this);
    lblseq->setObjectName(QStringLiteral("lblseq"));
    lblseq->setGeometry(look::twips(QRect(120, 120, 1335, 615)));
}

void frm_MSG_003::Command14_Click() {
    const QString seq = lblseq->text();
    if (!gfOPEN_RS(continue_run::workOrderStatement(seq), false, kLocation)) {
        // gRs stays open only when the query ran and found no work order; a failed query has
        // been reported already. Either way no run is written: a run belongs to a work order.
        if (gRs.isOpen()) {
            gRs.close();
            frm_MSG_001::showMessage(QStringLiteral("작업지시가 없습니다."));
        }
        return;
    }
    QVariantList order;
    for (int i = 0; i < gRs.fieldCount(); ++i) order << gRs.field(i);
    gRs.close();

    const Batch batch = continue_run::startBatch(seq, order, Clock::now());
    if (batch.isEmpty() || !gfEXECUTE_BATCH_COUNT(batch, kLocation, 1)) {
        msgbox::show(QStringLiteral("저장실패"), msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("오류"));
        return;
    }
    Forms::unload(this);
}

void frm_MSG_003::Command1_Click() { Forms::unload(this); }
