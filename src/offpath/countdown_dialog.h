#pragma once
// What the automatic-end and automatic-start countdowns have in common: a message, the seconds
// left counting down from 5 once a second, and 취소. Running out answers true, 취소 answers
// false; closing the dialog in any other way answers nothing. Each dialog says where its
// answer goes.
#include "dialogs/topmost_dialog.h"

#include <QString>

class QCloseEvent;
class QLabel;
class QPushButton;
class QTimer;

class CountdownDialog : public TopmostDialog {
    Q_OBJECT
public:
    QLabel* Lb_msg;
    QLabel* Lb_Sec;           // the seconds left, over the blanks of the message's first line
    QPushButton* Command14;   // 취소
    QTimer* Timer2;           // one tick a second from the moment the dialog loads

    void Timer2_Timer();
    void Command14_Click();

protected:
    CountdownDialog(const QString& message, int secondsHeightTwips);

    virtual void answer(bool runOut) = 0;

    void closeEvent(QCloseEvent* event) override;

private:
    // Stops the count and unloads the dialog.
    void stop();

    QString message_;
    int countdown_ = 4;
};
