#pragma once
// Column widths of a grid from its font. Widths are designed in characters of the grid's
// font; a shown column is widened to its header and cell texts, and when the shown columns
// then exceed the grid, they shrink towards what their texts need (column_widths.h). The
// columns follow every change of the cells, the grid's size and its font.
#include <QList>
#include <QObject>
#include <QPointer>

class GridHeader;
class QTableWidget;

class GridSizer : public QObject {
public:
    GridSizer(QTableWidget* grid, GridHeader* header);

    // The width of one designed character: the average character width of the grid's font.
    int characterWidth() const;

    void setDesignWidth(int column, int characters);
    void setRowHeaderWidth(int characters);

    // Sizes the columns once control returns to the event loop.
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeRowHeader();
    void fitNow();
    // What the column's header and cells need, in pixels: a several-line cell as much as its
    // text needs, wrapped, to take no more lines than its row holds.
    int contentWidth(int column) const;

    QPointer<QTableWidget> grid_;
    QPointer<GridHeader> header_;
    QList<int> design_;  // characters per column; missing: the header's default width
    int rowHeaderCharacters_ = -1;  // -1: the header's own width, until set
    bool pending_ = false;
};
