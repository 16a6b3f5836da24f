#pragma once
// The run screen: one production run of a running work order on one of the terminal's
// machines. The screen carries the run context and its labels show it (RunScreen); the board
// hands over the key fields and calls lsQuery, the dialogs are handed the context and the
// screen takes their answers into it.
//
// What this screen shares with the multi-machine run screen is RunScreen's (run_screen.h). Its
// own handlers are implemented in several files, one group each:
//   frm_S_dayReport.cpp  its own grids, lsQuery with the mold rule, row copy and row cancel
//   run_screen_layout.cpp  the controls, their places and the wiring of their events
//   run_components.cpp   lsGridInit, lsBottomQuery, lsTuip_Sum, lsBomChk
//   run_end.cpp          btnEnd_Click, btnGongJung_Click
//   run_cancel.cpp       btnCancel_Click, bnt_compulsion_Click
//   run_dialogs.cpp      btnEmpolyee_Click
#include "core/db/statement.h"
#include "run/run_screen.h"

#include <QString>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QTableWidget;
class clsSpread;

class frm_S_dayReport : public RunScreen {
    Q_OBJECT
public:
    frm_S_dayReport();
    ~frm_S_dayReport() override;

    // ---- Labels of the run context of this screen only ----
    QLabel* lblProd_no;   // work-order prod_no
    QLabel* lblMold_chk;  // 점검기준: shots allowed between inspections
    QLabel* lblMold_cnt;  // 점검타수: shots since the last repair (red when due)

    // ---- Hidden working grids ss2 and ss3 ----
    QTableWidget* ss2;
    QTableWidget* ss3;
    clsSpread* clsSS2;
    clsSpread* clsSS3;

    // Equipment code of the end of run's lot-history rows; nothing assigns it.
    static inline QString lsEquipmentCode;
    // Set by the automatic-end countdown; nothing reads it.
    static inline bool lbAutoEnd = false;

    // ---- Buttons ----
    QPushButton* btnCancel;        // 작업취소
    QPushButton* bnt_compulsion;   // forced completion, hidden
    QPushButton* btnEmpolyee;      // 작업자
    QPushButton* cmdRowCopy;       // 코일추가
    QPushButton* CmdCancel;        // 추가 취소

    // ---- Run context and its loading (frm_S_dayReport.cpp) ----
    void lsQuery() override;
    void cmdRowCopy_Click();
    void CmdCancel_Click();

    // ---- Component grid, input quantities and lots (run_components.cpp; the click, the lot
    // split and the automatic lots are RunScreen's) ----
    const componentgrid::Kind& gridKind() const override;
    void lsGridInit() override;
    void lsBottomQuery() override;
    void lsTuip_Sum() override;
    // False when the product's bill of materials holds a childless node that is no material.
    bool lsBomChk(const QString& productCode);

    // ---- End of run and ticket (run_end.cpp) ----
    void btnEnd_Click();
    void btnGongJung_Click();

    // ---- Cancel and forced completion (run_cancel.cpp) ----
    void btnCancel_Click();
    void bnt_compulsion_Click();

    // ---- Worker button (run_dialogs.cpp) ----
    void btnEmpolyee_Click();

private:
    void bindOwnGrids() override;
    void buildLayout();
    void connectHandlers();
    void applyMoldRule();
};
