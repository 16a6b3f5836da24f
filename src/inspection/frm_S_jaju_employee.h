#pragma once
// The inspector picker of the self-inspection screen: the employees marked as inspectors. The
// chosen one's name and number go into the screen's inspector labels.
#include <QWidget>

class QPushButton;
class QTableWidget;
class clsSpread;

class frm_S_jaju_employee : public QWidget {
    Q_OBJECT
public:
    frm_S_jaju_employee();

    static inline const QString kLocation = QStringLiteral("frm_S_jaju_employee");

    QTableWidget* ss;
    clsSpread* clsSS;
    QPushButton* cmdSave;    // 확인
    QPushButton* Command14;  // 닫기

    // The active row's inspector into the screen; with no row both labels become empty.
    void cmdSave_Click();
    void Command14_Click();

private:
    void Form_Load();
    void lsGridInit();
    void lsQuery();
};
