#pragma once
// What the defect-quantity and downtime dialogs share: a list of codes with this run's
// quantity per code, the quantity entered on the numeric keypad by clicking its cell, and one
// transaction that saves every row of the list (insert, update or delete by the row's state).
// Each dialog gives its window's measures, its columns and list, and its row statements, and
// acts on the run it was handed when it was made.
#include "core/db/statement.h"
#include "dialogs/entry_refusal.h"
#include "grid/clsSpread.h"
#include "run/logic/code_quantities.h"
#include "run/logic/run_context.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;

class CodeQuantityDialog : public QWidget {
    Q_OBJECT
public:
    // Column ID of the hidden column holding the saved row's idx (empty when none is saved).
    static inline const QString kIdx = QStringLiteral("idx");

    QTableWidget* ss;
    clsSpread* clsSS;
    QPushButton* cmdSave;    // 등록
    QPushButton* Command14;  // 닫기

    // A click on a quantity cell takes the quantity on the numeric keypad; a closed keypad
    // leaves the cell as it was. Other cells take no keypad.
    void ss_Click(int col, int row);
    // Saves every row and what follows them in one transaction, only while the run is still
    // running and every saved row of the list is still there; on success the dialog closes, on
    // failure (reported by the database function, or told as a run no longer running or a list
    // changed elsewhere) it stays open as the operator left it.
    // A quantity or a total that does not fit, or a text typed longer than its column, is
    // refused first, and nothing is saved.
    void cmdSave_Click();
    // Closes without saving.
    void Command14_Click();

protected:
    // Measures in twips: the client area, the grid, and the two buttons (2220 by 1500) side
    // by side at one top.
    struct Layout {
        QSize client;
        QRect grid;
        int buttonsTop;
        int saveLeft;
        int closeLeft;
    };
    // One grid column; its caption is its ID. Text cells take 60 characters; number cells are
    // whole numbers with a thousands separator.
    struct Column {
        QString id;
        int width;
        clsSpread::CellType type;
        clsSpread::HAlign align;
        bool hidden;
        bool locked;
    };

    CodeQuantityDialog(const RunContext& run, const Layout& layout, const QString& quantityColumn,
                       const QString& location);

    // The standard set-up for the columns: no rows, row height 40, font size 16.
    void setUpGrid(const QList<Column>& columns);
    // Fills the list; its row count goes to gnSpreadRows.
    void bindList(const Statement& list);

    QString cell(const QString& colID, int row) const;
    // The quantity of a row, or nothing, with *refusal saying why, when it cannot be saved.
    std::optional<qint32> quantity(int row, QString* refusal = nullptr) const;

    // The largest total the list may have: the quantity columns' largest, unless a dialog's
    // total is added to another count.
    virtual qint64 largestTotal() const;

    // The statement that saves one row, stamped with who saves it and when.
    virtual Statement rowStatement(int row, codeqty::RowAction action, qint32 quantity,
                                   const codeqty::Stamp& stamp) const = 0;
    // The texts the operator typed into a row that its statement saves; none unless a dialog
    // has such a column.
    virtual QList<entered::ColumnText> typedTexts(int row) const;
    // Statements that follow the rows in the same transaction; none unless a dialog adds them.
    virtual void appendAfterRows(Batch& batch, qint32 total) const;
    // What a dialog does after a successful save, before it closes.
    virtual void afterSave(qint32 total);

    const QString location_;
    // The run as it stood when the dialog was opened: the one listed and saved.
    const RunContext run_;

private:
    // Whether a row the list showed as saved is no longer in the database; false when that
    // cannot be read.
    bool savedRowGone() const;

    const QString quantityColumn_;
    // The list as bound, read again after a failed save.
    Statement list_;
};
