#pragma once
// The process-move sheet dialog "공정이동표 발행": asks whether to issue the process-move sheet
// of the run on the run screen and, on 발행, shows the filled sheet in the spreadsheet program's
// print preview. It stays open for further sheets until 닫기.
//
//   Forms::get<frm_S_operation_sheet>().show();
#include <QWidget>

class QLabel;
class QPushButton;

class frm_S_operation_sheet : public QWidget {
    Q_OBJECT
public:
    frm_S_operation_sheet();

    QLabel* lbl_juya;                // the question
    QPushButton* cmdmakestatement;  // 발행
    QPushButton* cmdUnload;         // 닫기

    // Fills and previews the sheet of the run screen's run; says what failed when it cannot.
    void cmdmakestatement_Click();
    void cmdUnload_Click();

private:
    void Form_Load();
};
