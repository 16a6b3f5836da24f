#pragma once
// The defect-quantity dialog: the defect codes allowed for the run's process with this run's
// quantity and remark per code. 등록 saves every row and the run's total defect quantity in
// one transaction and answers the total, which becomes the run's defect count.
//
//   if (const std::optional<qint32> total = frm_S_badqty::ask(run)) ... the run's defects
#include "run/code_quantity_dialog.h"
#include "run/logic/defect_statements.h"

#include <optional>

class QLineEdit;

class frm_S_badqty : public CodeQuantityDialog {
    Q_OBJECT
public:
    explicit frm_S_badqty(const RunContext& run);

    // Shows the dialog modally for run: the saved total, or nothing when nothing was saved.
    static std::optional<qint32> ask(const RunContext& run);

    static inline const QString kLocation = QStringLiteral("frm_S_badqty");

    // Shown at opening only: the run's defect count minus the list's total (red below zero),
    // and the list's total.
    QLineEdit* txtBad_cnt;
    QLineEdit* txtBad_Total_cnt;

protected:
    Statement rowStatement(int row, codeqty::RowAction action, qint32 quantity,
                           const codeqty::Stamp& stamp) const override;
    // The remark, typed into its cell.
    QList<entered::ColumnText> typedTexts(int row) const override;
    void appendAfterRows(Batch& batch, qint32 total) const override;
    void afterSave(qint32 total) override;
    // The defects join the run's good count in its production and mold shots.
    qint64 largestTotal() const override;

private:
    void Form_Load();
    void lsGridInit();
    void lsQuery();
    // The grid's row as a value.
    defects::Row listedRow(int row) const;
    Statement lsInsertBad(int row, qint32 quantity, const codeqty::Stamp& stamp) const;
    Statement lsUpdateBad(int row, qint32 quantity, const codeqty::Stamp& stamp) const;
    Statement lsDeleteBad(int row) const;

    // Set by a successful save only.
    static inline std::optional<qint32> savedTotal_;
};
