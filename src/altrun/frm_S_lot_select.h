#pragma once
// The older lot picker: the work-in-process lots of one component with stock, ordered by the
// first characters of the lot number; the chosen lot goes into the active row of the input
// grid the picker was handed, after a warning when an older lot of the component still has
// stock. A lot can also be scanned as "lot/product". The picker writes nothing to the database.
//
// Opening: load it with a run screen's lot target (Forms::load; made without one, it serves
// the run screen), call lsProductCode, then show it modally. It unloads itself at its first
// close.
#include "run/lot_picker_base.h"

class QLabel;

class frm_S_lot_select : public LotPickerBase {
    Q_OBJECT
public:
    frm_S_lot_select();
    explicit frm_S_lot_select(const lotpick::Target& target);

    static inline const QString kLocation = QStringLiteral("frm_S_lot_select");

    QLabel* Label3;             // "바코드 스캔"
    QLineEdit* txtBarcode;      // the scanner types here, Enter last
    QLabel* lblProduct_code;    // the component
    QLabel* lbl_lot_no;         // the lot the run grid's row carried
    QLabel* lblSProduct_code;   // the run's product
    QLabel* lblOp_seq_sub;      // the run key

    // The row's component, its lot, the run key and the machine; only the component and the
    // lot are kept. The list is built for the component at once.
    void lsProductCode(const QString& productCode, const QString& lotNo, const QString& runKey,
                       const QString& equipmentCode);

    void cmdSave_Click() override;
    // Only Enter (13) reads the scanned label.
    void txtBarcode_KeyPress(int keyAscii);

private:
    void scanned() override { txtBarcode_KeyPress(kEnter); }
    void lsQuery();
    // A refusal: the message; a refused scan also empties the box for the next one.
    void refuse(const QString& message, bool clearBox = false);
    // The run grid's active row, or 0 after telling the operator there is none.
    int runRow();
    // The lot and its stock into the run grid's row, then the picker closes.
    void writeLot(int row, const QString& lotNo, double stock);

    // The component the lots are listed for; lblProduct_code shows it.
    QString component_;
};
