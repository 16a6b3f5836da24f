// Attaching the grid wrapper to its grid, addressing cells, the grid's events and blinking cells.
#include "grid/clsSpread.h"

#include "grid/cellitem.h"
#include "grid/griddelegate.h"
#include "grid/gridheader.h"
#include "grid/grid_sizer.h"
#include "platform/vbcolor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

using namespace gridcell;

qint32 gnSpreadRows = 0;

clsSpread::clsSpread(QObject* parent) : QObject(parent) {}

clsSpread::~clsSpread() {
    if (grid_) grid_->removeEventFilter(this);
}

// ---- The grid itself ----

void clsSpread::Spr(QTableWidget* grid) {
    if (grid_) {
        grid_->removeEventFilter(this);
        grid_->disconnect(this);
        grid_->verticalHeader()->disconnect(this);
        if (header_) header_->disconnect(this);
        if (delegate_) delegate_->disconnect(this);
        delete sizer_;
    }
    columns_.clear();
    grid_ = grid;
    if (!grid_) return;
    header_ = new GridHeader(grid_);
    grid_->setHorizontalHeader(header_);
    delegate_ = new GridDelegate(grid_);
    grid_->setItemDelegate(delegate_);
    sizer_ = new GridSizer(grid_, header_);
    grid_->installEventFilter(this);
    grid_->setSortingEnabled(false);

    connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) { emit clicked(c + 1, r + 1); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { emit doubleClicked(c + 1, r + 1); });
    connect(header_, &QHeaderView::sectionClicked, this, [this](int c) { emit clicked(c + 1, 0); });
    connect(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int r) { emit clicked(0, r + 1); });
    connect(delegate_, &GridDelegate::edited, this, &clsSpread::onEdited);
    connect(delegate_, &GridDelegate::enterPressed, this, &clsSpread::moveDown);
    connect(delegate_, &GridDelegate::buttonClicked, this,
            [this](const QModelIndex& index) { emit buttonClicked(index.column() + 1, index.row() + 1); });
    SetMaxCols(grid_->columnCount());
}

int clsSpread::MaxRows() const { return grid_ ? grid_->rowCount() : 0; }

void clsSpread::SetMaxRows(int rows) {
    if (!grid_) return;
    rows = qMax(rows, 0);
    const int current = grid_->rowCount();
    if (rows < current) grid_->setRowCount(rows);
    else if (rows > current) insertRows(current, rows - current);
}

int clsSpread::MaxCols() const { return int(columns_.size()); }

void clsSpread::SetMaxCols(int cols) {
    if (!grid_) return;
    cols = qMax(cols, 0);
    const int current = MaxCols();
    if (cols < current) header_->dropColumnsFrom(cols);
    grid_->setColumnCount(cols);
    columns_.resize(cols);
    for (int c = current; c < cols; ++c) {
        columns_[c].prototype = newCell();
        for (int r = 0; r < grid_->rowCount(); ++r) grid_->setItem(r, c, columns_[c].prototype->clone());
    }
}

int clsSpread::ActiveRow() const { return grid_ && grid_->currentRow() >= 0 ? grid_->currentRow() + 1 : 0; }
int clsSpread::ActiveCol() const { return grid_ && grid_->currentColumn() >= 0 ? grid_->currentColumn() + 1 : 0; }

int clsSpread::SelBlockRow() const {
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

int clsSpread::SelBlockRow2() const {
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.last();
}

QList<int> clsSpread::selectedRows() const {
    QList<int> rows;
    if (!grid_) return rows;
    int first = -1, last = -1;
    for (const QTableWidgetSelectionRange& range : grid_->selectedRanges()) {
        first = first < 0 ? range.topRow() : qMin(first, range.topRow());
        last = qMax(last, range.bottomRow());
    }
    for (int r = first; first >= 0 && r <= last; ++r) rows << r + 1;
    return rows;
}

void clsSpread::SetSelection(int col, int row, int col2, int row2) {
    if (!grid_ || MaxRows() == 0 || MaxCols() == 0) return;
    grid_->clearSelection();
    const int top = row == -1 ? 0 : qMin(row, row2) - 1;
    const int bottom = row == -1 ? MaxRows() - 1 : qMax(row, row2) - 1;
    const int left = col == -1 ? 0 : qMin(col, col2) - 1;
    const int right = col == -1 ? MaxCols() - 1 : qMax(col, col2) - 1;
    grid_->setRangeSelected(QTableWidgetSelectionRange(qMax(top, 0), qMax(left, 0), qMin(bottom, MaxRows() - 1),
                                                       qMin(right, MaxCols() - 1)),
                            true);
}

int clsSpread::GetColFromID(const QString& colID) const {
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].id == colID) return int(c) + 1;
    return -1;
}

// ---- Addressing ----

QTableWidgetItem* clsSpread::cell(int col, int row) const {
    if (!grid_ || col < 1 || col > MaxCols() || row < 1 || row > MaxRows()) return nullptr;
    return grid_->item(row - 1, col - 1);
}

QTableWidgetItem* clsSpread::prototype(int col) const {
    if (col < 1 || col > MaxCols()) return nullptr;
    return columns_[col - 1].prototype.get();
}

QString clsSpread::mark(int row) const {
    if (!grid_ || row < 1 || row > MaxRows()) return {};
    const QTableWidgetItem* item = grid_->verticalHeaderItem(row - 1);
    return item ? item->text() : QString();
}

void clsSpread::setMark(int row, const QString& mark) {
    if (!grid_ || row < 1 || row > MaxRows()) return;
    if (QTableWidgetItem* item = grid_->verticalHeaderItem(row - 1)) item->setText(mark);
    else grid_->setVerticalHeaderItem(row - 1, new QTableWidgetItem(mark));
}

bool clsSpread::isNewRow(int row) const {
    const QString m = mark(row);
    return m == kMarkNew || m == kMarkNewEdited;
}

int clsSpread::headerRow(int row) const {
    const int index = row + 1000;
    return header_ && index >= 0 && index < header_->rowCount() ? index : -1;
}

void clsSpread::forCells(int col, int col2, int row, int row2, const std::function<void(QTableWidgetItem*)>& f) {
    if (!grid_) return;
    const int left = col == -1 ? 1 : qMax(qMin(col, col2), 1);
    const int right = col == -1 ? MaxCols() : qMin(qMax(col, col2), MaxCols());
    const bool allRows = row == -1;
    const int top = allRows ? 1 : qMax(qMin(row, row2), 1);
    const int bottom = allRows ? MaxRows() : qMin(qMax(row, row2), MaxRows());
    for (int c = left; c <= right; ++c) {
        if (allRows) f(prototype(c));
        for (int r = top; r <= bottom; ++r) f(grid_->item(r - 1, c - 1));
    }
}

void clsSpread::insertRows(int at, int count) {
    for (int i = 0; i < count; ++i) {
        grid_->insertRow(at + i);
        fillRow(at + i);
    }
}

void clsSpread::fillRow(int tableRow) {
    for (int c = 0; c < MaxCols(); ++c) grid_->setItem(tableRow, c, columns_[c].prototype->clone());
    // An item of its own keeps the header from numbering the row.
    grid_->setVerticalHeaderItem(tableRow, new QTableWidgetItem());
}

// ---- Events ----

void clsSpread::onEdited(const QModelIndex& index, const QVariant& input) {
    QTableWidgetItem* item = grid_ ? grid_->item(index.row(), index.column()) : nullptr;
    if (!item || isLocked(item)) return;
    // An editor closed without a change is no change.
    const QVariant before = item->data(ValueRole);
    writeValue(item, input);
    if (item->data(ValueRole) != before) emit changed(index.column() + 1, index.row() + 1);
}

void clsSpread::moveDown() {
    if (grid_ && grid_->currentRow() + 1 < grid_->rowCount())
        grid_->setCurrentCell(grid_->currentRow() + 1, qMax(grid_->currentColumn(), 0));
}

void clsSpread::deleteKey() {
    QTableWidgetItem* item = cell(ActiveCol(), ActiveRow());
    if (item && !isLocked(item)) writeValue(item, QVariant());
}

bool clsSpread::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool editing = delegate_->isEditing();
        if (!editing && key->key() == Qt::Key_Delete) deleteKey();
        if (!editing && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            moveDown();
            emit keyDown(key->key(), key->modifiers());
            return true;
        }
        emit keyDown(key->key(), key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

// ---- Blinking cells ----

void clsSpread::SetTwinkle(int col, const QString& key) {
    blinkCol_ = col;
    blinkKey_ = key;
}

void clsSpread::SetColPos(int col) { blinkCol_ = col; }

void clsSpread::setUseTimer(QTimer* timer) {
    if (timer_) timer_->disconnect(this);
    timer_ = timer;
    if (timer_) connect(timer_, &QTimer::timeout, this, &clsSpread::tTimer_Timer);
}

void clsSpread::EnableTimer(bool enable) {
    if (!timer_) return;
    timer_->setInterval(1000);
    if (enable) timer_->start();
    else timer_->stop();
}

void clsSpread::tTimer_Timer() {
    for (int r = 1; r <= MaxRows(); ++r) {
        if (GetValue(blinkCol_, r) != blinkKey_) continue;
        forCell(blinkCol_, r, [this](QTableWidgetItem* item) {
            setBack(item, blinkPhase_ ? kWhite : kColorBlink);
            setFore(item, blinkPhase_ ? kBlack : kWhite);
        });
    }
    blinkPhase_ = !blinkPhase_;
}
