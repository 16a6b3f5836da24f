#pragma once
// The self-inspection screen (자주검사등록): the first, middle and last article inspection of
// a work order's product for one shift, against the product's registered standard.
//
// Its opener (the run screen's inspection button) writes the context labels and one of the
// judgement options, calls lsQuery and shows it modeless. The screen saves, changes and
// deletes the record of its product, shift and work order; it closes on its exit button and
// after a delete, and after a save it unloads and loads itself again, hidden.
#include "inspection/inspection_record.h"

#include <QWidget>

#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class clsSpread;

class frm_S_jajutest : public QWidget {
    Q_OBJECT
public:
    frm_S_jajutest();

    static inline const QString kLocation = QStringLiteral("frm_S_jajutest");

    // The inspection context the opener writes before calling lsQuery.
    QLabel* lbl_seq;          // work order (seq)
    QLabel* lblipha_su;       // inspected quantity
    QLabel* lbltest_num;      // the product's registered standard
    QLabel* lblProduct_code;
    QLabel* lblPumbun;
    QLabel* lblCar_name;
    QLabel* lblProduct_name;
    QLabel* lblStandard;
    QLabel* lblJisi_Cnt;
    QLabel* lbl_employee;     // inspector's name; touching it opens the inspector picker
    QLabel* lblemployee_no;   // inspector's employee number
    QLabel* lbljuya;          // shift: "주간" day, any other text night
    QLabel* lbl_jaju_num;     // record number the opener found, "" when none

    // The confirmation dialog's answer: "OK" or the empty text.
    QLabel* lbldelete_type;

    QRadioButton* optCheck;    // 입력완료: every reading entered
    QRadioButton* optPass;     // 합격
    QRadioButton* optNotpass;  // 불합격

    QDateEdit* dtptest_date;  // inspection date
    QDateEdit* dtpSt_date;
    QLabel* lblDate;
    QLabel* lblTime;
    QLabel* imgProduct;  // the product picture; touching it opens the picture viewer
    QTableWidget* ss;
    clsSpread* clsSS;
    QTimer* Timer1;
    QPushButton* btn_Savejaju;
    QPushButton* btn_deletejaju;
    QPushButton* btnExit;

    // Loads the items of the product's standard with this shift's readings, the picture, the
    // inspector and the completion option.
    void lsQuery();

    // Saves this shift's record as the screen shows it; when another terminal has saved or
    // deleted the record since the screen was loaded, nothing is written and the operator is
    // told so.
    void btn_Savejaju_Click();
    void btn_deletejaju_Click();
    void btnExit_Click();
    void Timer1_Timer();
    // A touch on a reading cell opens the value keypad; the entered value is judged at once.
    void ss_Click(int col, int row);
    // Judges the row again after one of its readings changed.
    void ss_Change(int col, int row);
    void lbl_employee_Click();
    void imgProduct_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void lsGridInit();
    void lsLoadImage(const QString& standard);
    void lsTotalJudge();
    void lsReload();

    // This shift's record as lsQuery loaded it (nothing when that could not be read).
    std::optional<inspection::RecordVersion> versionAtLoad_;
};
