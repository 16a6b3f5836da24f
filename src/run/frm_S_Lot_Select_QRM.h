#pragma once
// The component lot picker: the operator names the lot that one row of a run screen's input
// grid consumes, by choosing it from the component's lots that have stock or by scanning the
// process-move ticket that travels with the lot. The choice goes into the active row of the
// input grid the picker was handed; the picker writes nothing to the database.
//
// Opening (a run screen's lot click): load it with the screen's lot target (Forms::load), give
// the component's type and process (setLedgerKeys), call lsProductCode, then show the picker
// modally. It unloads itself at its first close. Made without a target, it serves the run
// screen.
#include "run/logic/lot_source.h"
#include "run/lot_picker_base.h"

class QLabel;

class frm_S_Lot_Select_QRM : public LotPickerBase {
    Q_OBJECT
public:
    frm_S_Lot_Select_QRM();
    explicit frm_S_Lot_Select_QRM(const lotpick::Target& target);

    static inline const QString kLocation = QStringLiteral("frm_S_Lot_Select_QRM");

    QLabel* Label28;           // the navy box behind the caption
    QLabel* Label4;            // "바코드 입력"
    QLineEdit* txtBar_Code;    // the scanner types here, Enter last
    QPushButton* btn_Query;    // 전체조회
    QLabel* lblType;           // the component's type as the run grid's 구분 shows it
    QLabel* lblProcess_code;   // the run's process code

    // The component's type and the run's process code (empty for none), which choose the
    // ledger the lots come from; lblType and lblProcess_code show them.
    void setLedgerKeys(const QString& type, const QString& processCode);
    // The row's component, lot, the run key and the machine; only the component is used. The
    // list is built for it at once, the ledger keys being given by then.
    void lsProductCode(const QString& productCode, const QString& lotNo, const QString& runKey,
                       const QString& equipmentCode);

    void btn_Query_Click();
    void cmdSave_Click() override;
    // Only Enter (13) reads the scanned ticket.
    void txtBar_Code_KeyPress(int keyAscii);

private:
    void scanned() override { txtBar_Code_KeyPress(kEnter); }
    void lsQuery();
    // True, after telling the operator, when a row of the run grid already carries the lot of
    // the product.
    bool lsChkDupLot(const QString& productCode, const QString& lotNo) const;
    // The lot and its stock into the run grid's active row; false when it has none.
    bool writeLot(const QString& lotNo, double stock) const;
    // A refused scan: the message, then an empty box with the focus for the next scan.
    void refuseScan(const QString& message);
    lotsource::Ledger ledger() const;

    QString productCode_;
    QString type_;
    QString processCode_;
};
