#pragma once
// The worker choice dialog: the employed workers, narrowed by name and number; the chosen
// worker proves who they are on the password keypad and is then put on every run of the work
// order and on the work order itself, and shown on the run screen that opened the dialog.
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;
class RunScreen;
class clsSpread;

class frm_S_employee : public QWidget {
    Q_OBJECT
public:
    frm_S_employee();

    static inline const QString kLocation = QStringLiteral("frm_S_employee");

    QTableWidget* ss;
    clsSpread* clsSS;
    QLineEdit* txtemployee_name;  // 작 업 자: part of the name
    QLineEdit* txtemployee_no;    // 사     번: part of the number
    QPushButton* cmd_query;       // 조회
    QPushButton* cmdSave;         // 확인
    QPushButton* Command14;       // 닫기

    void cmd_query_Click();
    // The password of the active row's worker, then the worker on the work order's runs and
    // on the work order in one transaction. A wrong password keeps the dialog open.
    void cmdSave_Click();
    void Command14_Click();

private:
    void Form_Load();
    void lsGridInit();
    void lsQuery();

    // The run screen that opened the dialog: the worker goes to its work order and labels.
    RunScreen& run_;
};
