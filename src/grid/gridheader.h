#pragma once
// The column header of a grid: one or more header rows above the columns, each with its own
// font and height, whose cells can be joined across columns and rows. Columns are the
// table's logical columns (0-based); header rows count from 0.
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent = nullptr);

    int rowCount() const { return int(rows_.size()); }
    // Keeps the texts of the rows that remain.
    void setRowCount(int rows);

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);

    QFont rowFont(int row) const;
    void setRowFont(int row, const QFont& font);
    void setRowHeight(int row, int height);

    // Joins columns column..column+columns-1 of rows row..row+rows-1 into one cell shown with
    // the text of (row, column). A join that overlaps an earlier one replaces it.
    void span(int row, int column, int rows, int columns);

    // Forgets texts and joins from column `from` on (the grid lost those columns).
    void dropColumnsFrom(int from);

    void setColors(const QColor& background, const QColor& text, const QColor& lines);

    // How many columns the cell at (row, column) joins; 1 when it is not joined.
    int columnSpan(int row, int column) const;

    // The width the column's own header texts need (joined cells left out); 0 without text.
    int textWidth(int column) const;

    QSize sizeHint() const override;

signals:
    // A text, a join or a row's font changed: what the columns need may have changed.
    void textsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        QFont font;
        int height = 0;  // 0: from the font
    };
    struct Span {
        int row, column, rows, columns;
        bool covers(int r, int c) const {
            return r >= row && r < row + rows && c >= column && c < column + columns;
        }
    };

    int rowHeight(int row) const;
    int rowTop(int row) const;
    const Span* spanAt(int row, int column) const;
    void changed();

    QList<Row> rows_;
    QMap<QPair<int, int>, QString> texts_;
    QList<Span> spans_;
    QColor background_, text_, lines_;
};
