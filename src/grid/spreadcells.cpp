// Cells of the grid wrapper: reading and writing by column ID and by number, locks and colours.
#include "grid/clsSpread.h"

#include "grid/cellitem.h"
#include "grid/gridheader.h"
#include "platform/vbcolor.h"

using namespace gridcell;

// ---- By column ID ----

QVariant clsSpread::TextWithColID(const QString& colID, int row) const {
    const int col = GetColFromID(colID);
    if (col < 0) return QString();
    return GetText(col, row);
}

void clsSpread::SetTextWithColID(const QString& colID, int row, const QVariant& text) {
    const int col = GetColFromID(colID);
    if (col < 0) return;
    forCell(col, row, [&](QTableWidgetItem* item) { writeValue(item, text); });
}

QVariant clsSpread::ValueWithColID(const QString& colID, int row) const {
    const int col = GetColFromID(colID);
    if (col < 0) return QString();
    const QTableWidgetItem* item = cell(col, row);
    if (!item) item = prototype(col);
    if (isNumeric(formatOf(item).type) && item->text().isEmpty()) return 0;
    return valueText(item->data(ValueRole));
}

void clsSpread::SetValueWithColID(const QString& colID, int row, const QVariant& value) {
    SetTextWithColID(colID, row, value);
}

QPixmap clsSpread::PicWithColID(const QString& colID, int row) const {
    const QTableWidgetItem* item = cell(GetColFromID(colID), row);
    return item ? item->data(PictureRole).value<QPixmap>() : QPixmap();
}

void clsSpread::SetPicWithColID(const QString& colID, int row, const QPixmap& picture) {
    const int col = GetColFromID(colID);
    if (col < 0) return;
    forCell(col, row, [&](QTableWidgetItem* item) {
        item->setData(PictureRole, picture);
        setBack(item, kWhite);
    });
}

QString clsSpread::GetCellText(const QString& colID, int row) const {
    const QTableWidgetItem* item = cell(GetColFromID(colID), row);
    if (!item) return {};
    switch (formatOf(item).type) {
    case Type::Date:
    case Type::Edit:
    case Type::Combo:
        return item->text();
    case Type::CheckBox:
    case Type::Number:
        return valueText(item->data(ValueRole));
    default:
        return {};
    }
}

void clsSpread::SetCellText(const QString& colID, int row, const QString& text) {
    const int col = GetColFromID(colID);
    if (col < 0) return;
    forCell(col, row, [&](QTableWidgetItem* item) {
        switch (formatOf(item).type) {
        case Type::Edit:
            writeValue(item, text);
            break;
        case Type::Button:
            item->setData(ButtonTextRole, text);
            break;
        case Type::Number: {
            const QVariant number = text.isEmpty() ? QVariant(0.0) : toCellValue(formatOf(item), text);
            // A text that is no number leaves the cell as it was.
            if (number.isValid()) writeValue(item, number);
            break;
        }
        default:
            break;
        }
    });
}

void clsSpread::gsSprPopup(const QString& colID, int row, bool flag) {
    const int col = GetColFromID(colID);
    if (col < 0) return;
    forCell(col, row, [&](QTableWidgetItem* item) {
        setLocked(item, true);
        setBack(item, flag ? kColorHighlight : kWhite);
    });
}

// ---- Cells by number ----

QString clsSpread::GetText(int col, int row) const {
    const int header = headerRow(row);
    if (header >= 0) return col >= 1 ? header_->text(header, col - 1) : QString();
    if (col == 0 || col == -1000) return mark(row);
    const QTableWidgetItem* item = cell(col, row);
    return item ? textOf(item) : QString();
}

void clsSpread::SetText(int col, int row, const QString& text) {
    const int header = headerRow(row);
    if (header >= 0) {
        if (col >= 1 && col <= MaxCols()) header_->setText(header, col - 1, text);
        return;
    }
    if (col == 0 || col == -1000) {
        setMark(row, text);
        return;
    }
    forCell(col, row, [&](QTableWidgetItem* item) { writeValue(item, text); });
}

QString clsSpread::GetValue(int col, int row) const {
    const QTableWidgetItem* item = cell(col, row);
    return item ? valueText(item->data(ValueRole)) : QString();
}

void clsSpread::SetValue(int col, int row, const QVariant& value) {
    forCell(col, row, [&](QTableWidgetItem* item) { writeValue(item, value.toString()); });
}

QString clsSpread::GetCellNote(int col, int row) const {
    const QTableWidgetItem* item = cell(col, row);
    return item ? item->toolTip() : QString();
}

void clsSpread::SetCellNote(int col, int row, const QVariant& note) {
    forCell(col, row, [&](QTableWidgetItem* item) { item->setToolTip(note.toString()); });
}

void clsSpread::SetBolckText(int col, int col2, int row, int row2, const QString& text) {
    forCells(col, col2, row, row2, [&](QTableWidgetItem* item) { writeValue(item, text); });
}

void clsSpread::SetCellType(int col, int row, CellType cellType) {
    forCell(col, row, [&](QTableWidgetItem* item) {
        CellFormat format = formatOf(item);
        format.type = cellType;
        setFormat(item, format);
    });
}

clsSpread::CellType clsSpread::GetCellType(int col, int row) const {
    const QTableWidgetItem* item = row == -1 ? prototype(col) : cell(col, row);
    return item ? formatOf(item).type : CellType::Edit;
}

QString clsSpread::GetColID(int col) const { return col >= 1 && col <= MaxCols() ? columns_[col - 1].id : QString(); }

void clsSpread::SetCboAddList(int col, int row, const QString& list, int index) {
    const QStringList items = list.split(QLatin1Char('\t'));
    forCell(col, row, [&](QTableWidgetItem* item) {
        if (!list.trimmed().isEmpty()) item->setData(ComboListRole, items);
        const QStringList current = item->data(ComboListRole).toStringList();
        if (index > 0 && index < current.size()) writeValue(item, current.at(index));
    });
}

void clsSpread::SetCboClsList(int col, int row) {
    forCell(col, row, [](QTableWidgetItem* item) { item->setData(ComboListRole, QStringList()); });
}

void clsSpread::SetHAlign(int col, int row, HAlign align) {
    forCell(col, row, [&](QTableWidgetItem* item) { setAlignment(item, align); });
}

void clsSpread::SetVAlign(int col, int row, VAlign align) {
    forCell(col, row, [&](QTableWidgetItem* item) { setAlignment(item, align); });
}

void clsSpread::SetAlign(int col, int col2, int row, int row2, VAlign vAlign, HAlign hAlign) {
    forCells(col, col2, row, row2, [&](QTableWidgetItem* item) {
        setAlignment(item, hAlign, vAlign);
    });
}

void clsSpread::SPCellSpan(int col, int colCount, const QString& text, int row, int rowCount) {
    if (!grid_) return;
    const int header = headerRow(row);
    if (header >= 0) {
        // The corner above the row-header column is no header cell of ours.
        if (col == 0) {
            col = 1;
            --colCount;
        }
        if (col < 1 || colCount < 1) return;
        header_->span(header, col - 1, qMax(rowCount, 1), colCount);
        header_->setText(header, col - 1, text);
        return;
    }
    if (col < 1 || row < 1 || col > MaxCols() || row > MaxRows()) return;
    colCount = qMin(qMax(colCount, 1), MaxCols() - col + 1);
    rowCount = qMin(qMax(rowCount, 1), MaxRows() - row + 1);
    if (colCount > 1 || rowCount > 1) grid_->setSpan(row - 1, col - 1, rowCount, colCount);
    SetText(col, row, text);
}

void clsSpread::SetFocus(int col, int row) {
    if (!grid_) return;
    SetActiveCell(col, row);
    grid_->setFocus();
}

void clsSpread::SetActiveCell(int col, int row) {
    if (grid_ && cell(col, row)) grid_->setCurrentCell(row - 1, col - 1);
}

// ---- Lock and colours ----

void clsSpread::SetLock(int col, int row, int col2, int row2, bool lock) {
    forCells(col, col2, row, row2, [&](QTableWidgetItem* item) {
        setLocked(item, lock);
        if (lock) {
            setBack(item, kColorLocked);
            return;
        }
        setBack(item, tagOf(item) == QLatin1String("PK") ? kColorLocked : kColorEntry);
        setFore(item, kBlack);
    });
}

void clsSpread::SetAllLock(bool lock) { SetLock(-1, -1, -1, -1, lock); }

void clsSpread::SetInsertRow(int row, int col) {
    forCell(col, row, [](QTableWidgetItem* item) {
        setBack(item, kColorEntry);
        setLocked(item, false);
    });
}

void clsSpread::SetColor(int col, int col2, int row, int row2, quint32 colour) {
    forCells(col, col2, row, row2, [&](QTableWidgetItem* item) { setBack(item, colour); });
}

void clsSpread::SetForeColor(int col, int row, quint32 colour) {
    forCell(col, row, [&](QTableWidgetItem* item) { setFore(item, colour); });
}

void clsSpread::SetForeColor2(int col, int row, int col2, int row2, quint32 colour) {
    forCells(col, col2, row, row2, [&](QTableWidgetItem* item) { setFore(item, colour); });
}

QString clsSpread::GetColor(int col, int row) const {
    const QTableWidgetItem* item = cell(col, row);
    if (!item) return {};
    const QBrush brush = item->background();
    return QString::number(brush.style() == Qt::NoBrush ? kWhite : vb::fromColor(brush.color()));
}

QString clsSpread::GetForeColor(int col, int row) const {
    const QTableWidgetItem* item = cell(col, row);
    if (!item) return {};
    const QBrush brush = item->foreground();
    return QString::number(brush.style() == Qt::NoBrush ? kBlack : vb::fromColor(brush.color()));
}

void clsSpread::ShadedRow(int n) {
    if (n < 1) return;
    for (int r = n; r <= MaxRows(); r += n) SetColor(-1, -1, r, r, kColorShaded);
}

