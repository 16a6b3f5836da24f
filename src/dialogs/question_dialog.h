#pragma once
// The layout the exit and confirmation dialogs share: a question on blue, 확인 and 취소.
// Each dialog says what its buttons answer.
#include "dialogs/topmost_dialog.h"

class QCloseEvent;
class QLabel;
class QPushButton;

class QuestionDialog : public TopmostDialog {
    Q_OBJECT
public:
    QLabel* Lb_msg;
    QPushButton* Command14;  // 확인
    QPushButton* Command1;   // 취소

    virtual void Command14_Click() = 0;
    virtual void Command1_Click() = 0;

protected:
    QuestionDialog(const QRect& questionTwips, const QString& question);

    // Closed by the window system (its close box, Alt+F4): the answer is that of 취소, never
    // what an earlier showing left.
    void closeEvent(QCloseEvent* event) override;
};
