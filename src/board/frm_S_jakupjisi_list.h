#pragma once
// The work-order board, the terminal's main screen: today's work orders of the machines that
// belong to this terminal (B_EQUIPMENT.ipaddress = the terminal's address), narrowed by process
// and machine buttons; from here work orders are created, started, opened and cancelled.
//
// The screen is split over two files: frm_S_jakupjisi_list.cpp (layout, list, buttons, clock,
// creation) and work_actions.cpp (start, opening and cancelling of work).
#include "board/board_selection.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class NavigationBar;
class QCloseEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class clsSpread;
struct RunHandover;

class frm_S_jakupjisi_list : public QWidget {
    Q_OBJECT
public:
    frm_S_jakupjisi_list();

    static inline const QString kLocation = QStringLiteral("frm_S_jakupjisi_list");
    static constexpr int kProcessButtons = 35;
    static constexpr int kMachineButtons = 28;

    // Public search: the whole list again (an order still listed stays chosen), the process
    // buttons refilled and all near white, the machine buttons hidden. The other screens show
    // the board and then call it.
    void btnFind_Click();

    // Set by the automatic-start countdown; nothing reads it.
    bool lbAutoStart = false;

    QTableWidget* ss;
    clsSpread* clsSS;
    QList<QPushButton*> btnEquipment;   // process buttons: text = name, Tag = code
    QList<QPushButton*> btnEquipment2;  // machine buttons: text = name, Tag = code
    QPushButton* btnFind;
    QPushButton* btnJakup;
    QPushButton* btnCancel;
    QPushButton* btnStart;
    NavigationBar* navigationBar;
    QPushButton* btnJakupJisi;
    QPushButton* btnDayReport;
    QPushButton* btnExit;
    QLabel* lblWC_name;
    QLabel* lblDate;
    QLabel* lblTime;
    QTimer* Timer1;

    const ListFilter& listFilter() const { return filter_; }

    void btnEquipment_Click(int index);
    void btnEquipment2_Click(int index);
    void ss_Click(int col, int row);
    void btnJakup_Click();
    void Timer1_Timer();

    // Start, opening and cancelling of work on the selected row (work_actions.cpp).
    void btnStart_Click();
    void btnDayReport_Click();
    void btnCancel_Click();

    // A button's Tag (the code it stands for).
    static QString tag(const QPushButton* button);

protected:
    // The window's close box asks through the exit dialog, as 종료 does; the board stays.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void buildLayout();
    void lsGridInit();
    void lsQuery();
    void lsProcessButtons();
    // Fills the machine buttons from the open gRs (when its first row names a machine), closes
    // it and hides the buttons after the last one filled.
    void fillMachineButtons(bool found);
    // The index of the orange process button (the highest when several are), -1 when none is.
    int selectedProcessButton() const;
    // The index of the orange machine button, -1 when none is.
    int selectedMachineButton() const;

    // Paints the active row's process and machine buttons orange (its machine the only one
    // shown); false, with the process buttons painted, when the machine is no longer found.
    bool showRowChoice();

    // The order a list row shows.
    ListedOrder orderOfRow(int row) const;
    // The order of the list's active row; none when no row is active.
    std::optional<ListedOrder> chosenOrder() const;
    // Makes the row showing the order the active row again, when the list still shows it.
    void chooseAgain(const ListedOrder& order, int column);

    // The value of a column of the grid's active row (work_actions.cpp).
    QString rowText(const QString& colID) const;
    double rowValue(const QString& colID) const;
    // The worker's password of the active row; true when it was right or none is needed.
    bool passwordStep();
    // False, after saying so, when the list holds orders and none of them is chosen.
    bool listedOrderChosen();
    // The active row's run as the run screen takes it, with the run's key.
    RunHandover runOfRow(const QString& runKey) const;

    ListFilter filter_;
};
