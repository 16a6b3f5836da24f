#pragma once
// The downtime dialog: every downtime code with this run's minutes per code. 등록 saves every
// row, with the run's headcount and the day of saving, in one transaction. It changes nothing
// of the run it is handed.
#include "run/code_quantity_dialog.h"

class QLabel;

class frm_S_bigadong2 : public CodeQuantityDialog {
    Q_OBJECT
public:
    explicit frm_S_bigadong2(const RunContext& run);

    // Shows the dialog modally for run.
    static void open(const RunContext& run);

    static inline const QString kLocation = QStringLiteral("frm_S_bigadong2");

    // Taken from the run at opening; the save writes them into every row.
    QLabel* lblequipment_code;
    QLabel* lblEmployee_su;  // the run's headcount

protected:
    Statement rowStatement(int row, codeqty::RowAction action, qint32 minutes,
                           const codeqty::Stamp& stamp) const override;

private:
    void Form_Load();
    void lsGridInit();
    void lsQuery();
    // The grid's row as a value: the run and the code.
    codeqty::RowKey listedRow(int row) const;
    Statement lsInsertBigadong(int row, qint32 minutes, const codeqty::Stamp& stamp) const;
    Statement lsUpdateBigadong(int row, qint32 minutes, const codeqty::Stamp& stamp) const;
    Statement lsDeleteBigadong(int row) const;
    qint32 headcount() const;
};
