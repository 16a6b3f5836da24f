#pragma once
// The one class through which every screen lays out, fills, reads and edits a grid.
//
// Addressing, as screens see it: rows and columns count from 1; column 0 is the row-header
// column holding the row marks; -1 as a row or column means all rows or all columns; header
// cells are addressed by -1000 offsets (row -1000 is the first column-header row, -999 the
// second; column -1000 the row-header column). Columns are found by their column ID, and an
// ID that names no column reads as the empty text and writes nothing.
//
// Colours are 0x00BBGGRR values (red in the low byte), as everywhere in the terminal.
#include "core/db/recordset.h"
#include "core/db/statement.h"
#include "grid/cellformat.h"
#include "grid/griddelegate.h"
#include "grid/gridheader.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class GridSizer;
class QTimer;
class QWidget;

// The row count that the last grid binding of a screen returned: -99 without a connection,
// 0 after a binding error.
extern qint32 gnSpreadRows;

class clsSpread : public QObject {
    Q_OBJECT
public:
    // Date 0, Edit 1, Time 6, Button 7, Combo 8, CheckBox 10, Currency 12, Number 13.
    using CellType = gridcell::Type;
    // Horizontal: Left 0, Right 1, Center 2. Vertical: Top 0, Bottom 1, Center 2.
    using HAlign = gridcell::HAlign;
    using VAlign = gridcell::VAlign;

    // Row marks in column 0.
    static inline const QString kMarkNew = QStringLiteral("☞");      // new, not yet edited
    static inline const QString kMarkNewEdited = QStringLiteral("▶");  // new and edited, or copied
    static inline const QString kMarkEdited = QStringLiteral("√");    // existing row, edited
    static inline const QString kMarkDeleted = QStringLiteral("X");   // existing row, to delete

    // Colours the wrapper paints.
    static constexpr quint32 kColorLocked = 0xFFFFFF;     // locked and key cells, background
    static constexpr quint32 kColorEntry = 0xC0FFFF;      // editable cells
    static constexpr quint32 kColorHighlight = 0xAFFED5;  // highlighted columns and cells
    static constexpr quint32 kColorShaded = 0xE0E0E0;     // every n-th row of ShadedRow
    static constexpr quint32 kColorBlink = 0x0000FF;      // blinking cells, with white text

    // Key code of Enter as KeyUpdateChk takes it.
    static constexpr int kKeyReturn = 13;

    explicit clsSpread(QObject* parent = nullptr);
    ~clsSpread() override;

    // ---- The grid itself ----

    // Attaches the grid; from then on the instance receives its events.
    void Spr(QTableWidget* grid);
    QTableWidget* grid() const { return grid_; }

    int MaxRows() const;
    void SetMaxRows(int rows);
    int MaxCols() const;
    void SetMaxCols(int cols);

    // The active cell (0 when there is none).
    int ActiveRow() const;
    int ActiveCol() const;

    // The block selection's first and last row; -1 for both when nothing is selected.
    int SelBlockRow() const;
    int SelBlockRow2() const;
    // Selects the block (col..col2, row..row2); row -1 selects whole columns.
    void SetSelection(int col, int row, int col2, int row2);

    // The column of a column ID; -1 for an unknown ID.
    int GetColFromID(const QString& colID) const;

    // ---- Set-up ----

    // Empties the grid and sets it up: rowHeight in points, operationMode 2 selects whole rows,
    // headerRows (as text) column-header rows, headerFormat sets up the first of them. option
    // changes nothing.
    void SetInit(int maxRows, int maxCols, int rowHeight, int operationMode, double fontSize,
                 bool fontBold, bool headerFormat, bool option, const QString& headerRows,
                 bool userResize);
    // Defines one column: header caption in headerRow ("-1000" the first), ID, width in
    // character units, tag, type and format, alignments, hidden, lock (else the entry colour),
    // highlight, multi-line edit. colour is accepted and not used.
    void SetColType(int col, const QString& caption, const QString& colID, int width,
                    const QString& tag, CellType cellType, int length, int decimals, bool separator,
                    HAlign hAlign, VAlign vAlign, bool hidden, bool lock, bool highlight,
                    bool multiLine, quint32 colour, const QString& headerRow);
    // Defines one row the way SetColType defines a column (no tag, lock or colours).
    void SetRowType(int row, const QString& caption, int height, CellType cellType, int length,
                    int decimals, bool separator, HAlign hAlign, VAlign vAlign, bool hidden);
    // Header row n (row n - 1000), all columns: font size, bold, height.
    void SetHeadInit(int n, double fontSize, bool bold, int height);
    // Header column n (column n - 1000), all rows: font size, bold, width.
    void SetHeadInitRow(int n, double fontSize, bool bold, int width);

    // ---- Loading ----

    // Replaces the rows by the query's records, field i filling column i. Returns the row
    // count; -99 when the connection is not open (rows kept); 0 after an error (reported).
    int SetbindRS(const Statement& sql, const QString& location);
    // Loads the query into columns 1 to MaxCols without pointer or error report; false when
    // the query failed (the grid is then empty).
    bool fillSpread(const Statement& sql);

    // ---- Cells by column ID ----

    QVariant TextWithColID(const QString& colID, int row) const;
    void SetTextWithColID(const QString& colID, int row, const QVariant& text);
    // Number and currency cells without text read as 0; others give their value as text.
    QVariant ValueWithColID(const QString& colID, int row) const;
    void SetValueWithColID(const QString& colID, int row, const QVariant& value);
    QPixmap PicWithColID(const QString& colID, int row) const;
    // Sets the picture, stretched to the cell, on a 0xFFFFFF background.
    void SetPicWithColID(const QString& colID, int row, const QPixmap& picture);
    // By cell type: date, edit and combo give the text; check box and number the value;
    // every other type the empty text.
    QString GetCellText(const QString& colID, int row) const;
    // By cell type: edit sets the text, button its caption, number the value (empty text 0);
    // other types nothing.
    void SetCellText(const QString& colID, int row, const QString& text);
    // Locks the cell, highlighted when flag is true.
    void gsSprPopup(const QString& colID, int row, bool flag);

    // ---- Cells by number ----

    QString GetText(int col, int row) const;
    void SetText(int col, int row, const QString& text);
    QString GetValue(int col, int row) const;
    void SetValue(int col, int row, const QVariant& value);
    QString GetCellNote(int col, int row) const;
    void SetCellNote(int col, int row, const QVariant& note);
    void SetBolckText(int col, int col2, int row, int row2, const QString& text);
    void SetCellType(int col, int row, CellType cellType);
    CellType GetCellType(int col, int row) const;
    QString GetColID(int col) const;
    // The list (items separated by tabs) when it is not blank; the selected index when > 0.
    void SetCboAddList(int col, int row, const QString& list, int index);
    void SetCboClsList(int col, int row);
    void SetHAlign(int col, int row, HAlign align);
    void SetVAlign(int col, int row, VAlign align);
    void SetAlign(int col, int col2, int row, int row2, VAlign vAlign, HAlign hAlign);
    // Joins colCount columns by rowCount rows from (col, row) into one cell and writes text
    // into it. Works on header rows too.
    void SPCellSpan(int col, int colCount, const QString& text, int row, int rowCount);
    // Makes (col, row) the active cell and gives the grid the focus.
    void SetFocus(int col, int row);
    // Makes (col, row) the active cell; the focus stays where it is.
    void SetActiveCell(int col, int row);

    // ---- Lock and colours ----

    // Locking paints 0xFFFFFF; unlocking paints by the column's tag ("PK" 0xFFFFFF, else
    // 0xC0FFFF) with black text.
    void SetLock(int col, int row, int col2, int row2, bool lock);
    void SetAllLock(bool lock);
    // An entry cell: 0xC0FFFF and unlocked.
    void SetInsertRow(int row, int col);
    void SetColor(int col, int col2, int row, int row2, quint32 colour);
    void SetForeColor(int col, int row, quint32 colour);
    void SetForeColor2(int col, int row, int col2, int row2, quint32 colour);
    // Background and text colour as decimal text.
    QString GetColor(int col, int row) const;
    QString GetForeColor(int col, int row) const;
    // 0xE0E0E0 across every n-th row (n, 2n, ...); n must be at least 1.
    void ShadedRow(int n);

    // ---- Visibility ----

    void SetRowHidden(int row, bool hidden);
    void SetRowHidden2(int row, int row2, bool hidden);
    void SetColHidden(int col, bool hidden);

    // ---- Rows and their marks ----

    // Adds a row; pos > 0 inserts it there marked "☞", otherwise appends it unmarked.
    // Returns MaxRows.
    int OneAddRow(int pos);
    // Inserts a row marked "☞" below the active row and starts editing it.
    void InsertRow();
    // Inserts a copy of row below it, marked "▶"; clearCol > 0 is emptied in the copy.
    void CopyRow(int row, int clearCol);
    // Over the selected rows: deletes "☞" and "▶" rows, empties the others' marks.
    void CancelRow();
    // Marks row as edited ("☞" becomes "▶", "▶" stays, anything else "√") unless keyCode is
    // Enter (13); 0 stands for no key. form is the calling screen, accepted and not used.
    void KeyUpdateChk(int keyCode, int row, QWidget* form = nullptr);
    // Marks the selected existing rows "X"; tells the user to cancel new rows instead.
    void DeleteChk();
    // True when some row is marked "▶", "X" or "√".
    bool EditChk() const;
    // True when some row is marked "☞" or "▶".
    bool InsertChk() const;
    // The first "☞" row, else the first "▶" row, else -1.
    int FindInsertRow() const;
    // The first row whose mark equals text; 0 when none.
    int FindRow(const QString& text) const;
    int FindRcount(const QString& text) const;
    void DeleteRow(int row);
    // Deletes every row whose value in col equals key.
    void UnchkDelRow(const QString& key, int col);
    // The first "PK" column whose text in row is empty; 0 when none.
    int CheckPKField(int row) const;
    // True (with a message naming the row) when another row holds the same text in colID.
    bool DuplicateChk(const QString& colID, int row);
    // True (with the message) when another row holds the same texts in colID1 and colID2.
    bool DuplicateChk2(const QString& colID1, const QString& colID2, int row);

    // ---- Blinking cells ----

    void SetTwinkle(int col, const QString& key);
    void SetColPos(int col);
    void setUseTimer(QTimer* timer);
    // 1000 ms interval, started or stopped.
    void EnableTimer(bool enable);

    // ---- Export ----

    // Writes the header rows and cells to "<program>/excel/<caption><yyMMddhhmmss>.csv".
    // Returns the file written; the empty text when there is nothing to export or on failure.
    QString Excel_Convert(QWidget* form, const QString& title, const QString& leftText,
                          const QString& rightText);
    // The same file as Excel_Convert: the terminal has no spreadsheet program to print with.
    QString Excel_Print(QWidget* form, const QString& title, const QString& leftText,
                        const QString& rightText, int orientation);

signals:
    // All rows and columns count from 1; 0 is a header (row 0 the column header, column 0 the
    // row header).
    void clicked(int col, int row);
    void doubleClicked(int col, int row);
    void buttonClicked(int col, int row);
    // The user changed a cell by editing it.
    void changed(int col, int row);
    // A key went down on the grid (Qt key code), after the grid's own Delete handling.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column {
        QString id;
        // What a new cell of the column starts as: type, tag, lock, colours, alignment.
        std::unique_ptr<QTableWidgetItem> prototype;
    };

    // Cell of the data area (row and col from 1); null outside it.
    QTableWidgetItem* cell(int col, int row) const;
    QTableWidgetItem* prototype(int col) const;
    QString mark(int row) const;
    void setMark(int row, const QString& mark);
    bool isNewRow(int row) const;
    // Header row index of a row number (-1000 -> 0), or -1 when row is not a header row.
    int headerRow(int row) const;

    // Calls f on every cell of the block; -1 stands for all rows or all columns. A block
    // covering all rows includes the column prototypes, so rows added later follow it.
    void forCells(int col, int col2, int row, int row2, const std::function<void(QTableWidgetItem*)>& f);
    void forCell(int col, int row, const std::function<void(QTableWidgetItem*)>& f) {
        forCells(col, col, row, row, f);
    }

    void insertRows(int at, int count);
    // Makes (col, row) the active cell and opens its editor when it can be edited.
    void startEditing(int col, int row);
    void fillRow(int tableRow);
    void load(const RecordSet& records);
    QList<int> selectedRows() const;

    void onEdited(const QModelIndex& index, const QVariant& input);
    void moveDown();
    void deleteKey();
    void tTimer_Timer();

    QPointer<QTableWidget> grid_;
    QPointer<QTimer> timer_;
    // Both belong to the grid.
    QPointer<GridHeader> header_;
    QPointer<GridDelegate> delegate_;
    QPointer<GridSizer> sizer_;
    std::vector<Column> columns_;
    int blinkCol_ = 0;
    QString blinkKey_;
    bool blinkPhase_ = false;
};
