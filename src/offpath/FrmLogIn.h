#pragma once
// The employee login: an employee code and a password checked against the employee master,
// the logged-in user kept in gsUserID, gsUserName and gsPowerA..G, then the work-order board.
// Three failed attempts end the program. No path of the running terminal opens it.
//
//   Forms::get<FrmLogIn>().show();
#include <QList>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmLogIn : public QWidget {
    Q_OBJECT
public:
    FrmLogIn();

    static inline const QString kLocation = QStringLiteral("FrmLogIn");

    QLineEdit* txt_member_code;  // at most 10 characters
    QLineEdit* txt_member_pass;  // at most 8 characters, shown as "*"
    QPushButton* btn_ok;         // 로그인
    QPushButton* btn_exit;       // 나가기
    QLabel* Label1;
    QList<QPushButton*> fpBtn_1;  // Index 0 to 9 the digits, 10 backspace

    // True when B_EMPLOYEE holds the employee with this code and password; keeps the
    // employee's name and permission text for the login.
    bool gfMEMBER_CHECK(const QString& code, const QString& password);

    void btn_ok_Click();
    void btn_exit_Click();
    void fpBtn_1_Click(int index);
    void txt_member_code_Click();
    void txt_member_pass_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();

    int failures_ = 1;           // the count the next failure message shows
    QLineEdit* padTarget_;       // the box that last had the focus: the digit pad types there
    QString employeeName_;
    QString permissionText_;
};
