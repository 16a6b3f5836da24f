#pragma once
// The exit dialog: "정말로 종료하시겠습니까?" with 확인 and 취소.
//
//   modal::show(Forms::get<frm_MSG_002>());
//   if (frm_MSG_002::lsAnswer == "Exit") ... end the program
// or frm_MSG_002::ask(), which shows it and returns lsAnswer.
#include "dialogs/question_dialog.h"

#include <QString>

class frm_MSG_002 : public QuestionDialog {
    Q_OBJECT
public:
    frm_MSG_002();

    static QString ask();

    // "Exit" after 확인, "Cancel" after 취소 or a close by the window system; only answering
    // changes it.
    static inline QString lsAnswer;

    void Command14_Click() override;
    void Command1_Click() override;
};
