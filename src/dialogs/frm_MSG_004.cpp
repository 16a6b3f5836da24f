#include "dialogs/frm_MSG_004.h"

#include "platform/forms.h"
#include "platform/modal.h"

#include <QLabel>

frm_MSG_004::frm_MSG_004()
    : QuestionDialog(QRect(240, 480, 5655, 615), QStringLiteral("초중종검사를 삭제하시겠습니까?")) {}

QString frm_MSG_004::ask(const QString& question, Handover handover) {
    if (!question.isEmpty()) Forms::get<frm_MSG_004>().Lb_msg->setText(question);
    frm_MSG_004::handover = handover;
    modal::show(Forms::get<frm_MSG_004>());
    frm_MSG_004::handover = Handover::Inspection;
    return lsAnswer;
}

frm_MSG_004::Receiver& frm_MSG_004::inspectionReceiver() {
    static Receiver receiver;
    return receiver;
}

void frm_MSG_004::setInspectionReceiver(Receiver receiver) { inspectionReceiver() = std::move(receiver); }

void frm_MSG_004::answer(const QString& answer, const QString& deleteType) {
    lsAnswer = answer;
    if (handover == Handover::Inspection && inspectionReceiver()) inspectionReceiver()(deleteType);
    Forms::unload(this);
}

void frm_MSG_004::Command14_Click() { answer(QStringLiteral("Exit"), QStringLiteral("OK")); }

void frm_MSG_004::Command1_Click() { answer(QStringLiteral("Cancel"), QString()); }
