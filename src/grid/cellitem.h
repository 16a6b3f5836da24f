#pragma once
// Reading and writing one grid cell (a QTableWidgetItem) by the rules of its format: the
// value and the displayed text move together, and the lock decides whether it can be edited.
#include "grid/cellformat.h"

#include <QTableWidgetItem>
#include <memory>

namespace gridcell {

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
// Row heights are given in points.
constexpr int rowPixels(int points) { return (points * 4 + 1) / 3; }

CellFormat formatOf(const QTableWidgetItem* item);
void setFormat(QTableWidgetItem* item, const CellFormat& format);

void setLocked(QTableWidgetItem* item, bool lock);
bool isLocked(const QTableWidgetItem* item);

// Writes a text or value into the cell the way its type reads it.
void writeValue(QTableWidgetItem* item, const QVariant& input);
// The cell's text: what it shows; for a check box its value "1" or "0".
QString textOf(const QTableWidgetItem* item);
QString tagOf(const QTableWidgetItem* item);

void setBack(QTableWidgetItem* item, quint32 colour);
void setFore(QTableWidgetItem* item, quint32 colour);

Qt::Alignment toQt(HAlign align);
Qt::Alignment toQt(VAlign align);
void setAlignment(QTableWidgetItem* item, HAlign align);
void setAlignment(QTableWidgetItem* item, VAlign align);
void setAlignment(QTableWidgetItem* item, HAlign hAlign, VAlign vAlign);

// A fresh cell: an empty, unlocked edit cell, left and vertically centred.
std::unique_ptr<QTableWidgetItem> newCell();

}  // namespace gridcell
