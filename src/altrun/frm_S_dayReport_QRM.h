#pragma once
// The multi-machine run screen: the running run of one of the terminal's machines, chosen in a
// band of machine buttons. The screen carries the run context and its labels show it
// (RunScreen); lsQuery loads the run of the chosen machine.
//
// Its own handlers are implemented in several files, one group each:
//   frm_S_dayReport_QRM.cpp  lsQuery with the work-centre caption
//   alt_machine_band.cpp     lsLoadEquipmentButtons, btnEquipment2_Click
//   alt_screen_layout.cpp    the controls, their places and the wiring of their events
#include "run/run_screen.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;

class frm_S_dayReport_QRM : public RunScreen {
    Q_OBJECT
public:
    frm_S_dayReport_QRM();
    ~frm_S_dayReport_QRM() override;

    // ---- Labels of the run context of this screen only ----
    QLabel* lblUnit_Code;  // unit code of the product

    // The machine whose run the screen shows: the code of the machine button pressed last.
    QString lsEquipmentCode;
    // The process whose machines the band holds (its code, bound into the machine query).
    QString lsProcessFilter;

    // ---- Machine band: two rows of seven buttons, hidden until filled ----
    static constexpr int kMachineButtons = 14;
    std::array<QPushButton*, kMachineButtons> btnEquipment2;
    // The machine code a band button stands for ("" while it stands for none).
    QString equipmentTag(int index) const;
    // Empties the run display and fills the band with the terminal's machines of the process,
    // from the first button on; caption goes to the work-centre strip.
    void lsLoadEquipmentButtons(const QString& processCode, const QString& caption);
    // Chooses the button's machine (orange) and loads its running run, after asking whether a
    // good count typed on the screen may go.
    void btnEquipment2_Click(int index);

    // ---- Run context and its loading (frm_S_dayReport_QRM.cpp) ----
    // The running run of the machine lsEquipmentCode, the newest when there are several.
    void lsQuery() override;

    // ---- Component grid, input quantities and lots ----
    // Implemented in alt_components.cpp; the click, the lot split and the automatic lots are
    // RunScreen's.
    const componentgrid::Kind& gridKind() const override;
    void lsGridInit() override;
    void lsBottomQuery() override;
    void lsTuip_Sum() override;

    // ---- End of run and ticket ----
    // alt_end.cpp: btnEnd_Click, buildEndAndTicketControls;
    // alt_ticket_buttons.cpp: the two ticket buttons; alt_rows_buttons.cpp: the row buttons.
    QPushButton* btnGongJung_Last;  // 공정이동표 출력(잔여)
    QPushButton* cmdRowCopy;        // LOT 추가, hidden
    QPushButton* CmdCancel;         // 추가 취소, hidden

    void btnEnd_Click();
    void btnGongJung_Click();
    void btnGongJung_Last_Click();
    void cmdRowCopy_Click();
    void CmdCancel_Click();

private:
    // Creates btnGongJung_Last, cmdRowCopy and CmdCancel (the layout places them) and wires
    // them, btnEnd and btnGongJung to their handlers.
    void buildEndAndTicketControls();

private:
    void buildLayout();
    void connectHandlers();
    // Paints the band: the selected button orange, every other one near white (-1: none).
    void paintMachineButtons(int selected);
};
