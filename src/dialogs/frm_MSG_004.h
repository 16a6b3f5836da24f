#pragma once
// The confirmation dialog: a yes/no question with 확인 and 취소. Without a question of the
// caller's it asks "초중종검사를 삭제하시겠습니까?".
//
//   Forms::get<frm_MSG_004>().Lb_msg->setText(question);   // optional
//   modal::show(Forms::get<frm_MSG_004>());
//   if (frm_MSG_004::lsAnswer == "Exit") ... yes
// or frm_MSG_004::ask(question), which does the same (an empty question keeps the design text).
//
// Each answer is also handed to the self-inspection screen's `lbldelete_type` ("OK" for 확인,
// the empty text for 취소), loading that screen hidden when it is not loaded. That screen lives
// above the dialogs and registers itself as the receiver at start (setInspectionReceiver).
// Callers that are not that screen ask with Handover::None, which leaves it alone.
#include "dialogs/question_dialog.h"

#include <QString>
#include <functional>

class frm_MSG_004 : public QuestionDialog {
    Q_OBJECT
public:
    frm_MSG_004();

    enum class Handover { Inspection, None };
    static QString ask(const QString& question = {}, Handover handover = Handover::Inspection);

    // "Exit" after 확인, "Cancel" after 취소 or a close by the window system; only answering
    // changes it.
    static inline QString lsAnswer;

    // Takes "OK" or the empty text after each answer, unless the caller asked with
    // Handover::None. Without a receiver the answer is only lsAnswer.
    using Receiver = std::function<void(const QString& deleteType)>;
    static void setInspectionReceiver(Receiver receiver);

    void Command14_Click() override;
    void Command1_Click() override;

private:
    void answer(const QString& answer, const QString& deleteType);

    // Whether the buttons also write the inspection screen's lbldelete_type.
    static inline Handover handover = Handover::Inspection;
    static Receiver& inspectionReceiver();
};
