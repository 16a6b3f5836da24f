#pragma once
// The continue-input dialog: "계속 입력을 하시겠습니까?" with 계속입력, which starts a further
// production run of the work order whose seq its opener wrote into lblseq, and 작업종료, which
// only closes it. No path of the running terminal opens it.
//
//   auto& dialog = Forms::get<frm_MSG_003>();
//   dialog.lblseq->setText(seq);
//   modal::show(dialog);
#include "dialogs/question_dialog.h"

#include <QString>

class QLabel;

class frm_MSG_003 : public QuestionDialog {
    Q_OBJECT
public:
    frm_MSG_003();

    static inline const QString kLocation = QStringLiteral("frm_MSG_003");

    QLabel* lblseq;  // the work order's seq

    // 계속입력: the run and the order's status in one transaction; the dialog closes when they
    // were saved and stays open otherwise. Nothing is written for an unknown work order.
    void Command14_Click() override;
    // 작업종료
    void Command1_Click() override;
};
