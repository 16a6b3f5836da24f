#pragma once
// The moulding-condition screen "성형검사 등록": the moulding conditions of the run screen's work
// order for the day, typed cell by cell on the inspection value keypad and saved as the one
// record of the work order and the date (Q_MOLDTEST_RESULT).
//
//   Forms::get<frm_S_test>().show();   // loading takes the run screen's run and reads the record
//
// The screen takes the run screen's run when it loads, so that screen should hold a run; the
// header labels only display it.
// It unloads itself on 취소 and after a save.
#include "offpath/mould_conditions.h"
#include "run/logic/run_context.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class ClickLabel;
class QLabel;
class QPushButton;

class frm_S_test : public QWidget {
    Q_OBJECT
public:
    frm_S_test();

    // Location text of every database call of the screen (it reaches only the error log).
    static inline const QString kLocation = QStringLiteral("frm_S_test");

    // ---- Header, showing the run taken at loading ----
    QLabel* lblOp_seq_sub;  // the run's work-order seq: the record's key
    QLabel* lblProduct_code;
    QLabel* lblPumbun;        // 품번
    QLabel* lblProduct_name;  // 품명
    QLabel* lblDate;          // the test date, the run's clock date "yyyy-mm-dd"

    // ---- Value label arrays; a cell's index is its column's number minus one ----
    QList<ClickLabel*> lbl_cylinder;  // HN, H1, H2, H3, 쿠션량
    QList<ClickLabel*> lbl_sacul;     // 1차, 2차, 3차, 보압1차, 보압2차
    QList<ClickLabel*> lbl_speed;     // 1차 .. 4차, -
    QList<ClickLabel*> lbl_mm;        // 1차 .. 4차, 석백
    QList<ClickLabel*> lbltime_s;     // 사출: day, night
    QList<ClickLabel*> lbltime_n;     // 냉각: day, night
    QList<ClickLabel*> lbltime_h;     // 행정: day, night
    QList<ClickLabel*> lbl_cv_ju;     // production rows 1 to 3 of the day shift
    QList<ClickLabel*> lbl_cv_ya;     // ... and of the night shift
    QList<ClickLabel*> lbl_shot_ju;
    QList<ClickLabel*> lbl_shot_ya;
    QList<ClickLabel*> lbl_gadong_ju;
    QList<ClickLabel*> lbl_gadong_ya;

    QPushButton* btnCancel;  // 취소
    QPushButton* btnSave;    // 등록

    // Shows the work order's stored record (its newest test date) in the value cells, or empty
    // cells when it has none.
    void lsQuery();
    // lbl_cylinder_Click ... lbl_gadong_ya_Click: one family, differing only in the array. The
    // keypad's answer becomes the cell's caption; closing the keypad empties the cell.
    void valueLabel_Click(QList<ClickLabel*>& array, qint16 index);
    // Inserts the record of the work order and the date, or updates its filled cells.
    void btnSave_Click();
    void btnCancel_Click();

private:
    void Form_Load();
    void buildLayout();
    ClickLabel* cell(const mould::Cell& cell) const;
    mould::Values values() const;

    QHash<QString, QList<ClickLabel*>*> arrays_;
    RunContext run_;  // the run screen's run at loading: the record's work order, product and date
};
