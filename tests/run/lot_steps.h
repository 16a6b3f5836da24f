#pragma once
// Steps the tests of the input grids and the lot pickers share: the fixture of the lots,
// touching a grid cell, reading a grid back as text, and choosing or scanning in a picker.
#include "grid/clsSpread.h"
#include "run/logic/lot_fixture.h"
#include "run/edit_run.h"
#include "run/lot_picker_base.h"
#include "run/run_screen.h"

#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace lotsteps {

inline const QString kAgain = QStringLiteral("\r\n다시확인하세요.");
inline const QString kNotFound = QStringLiteral("해당 LOT 가 없습니다.") + kAgain;
inline const QString kCountsFirst = QStringLiteral("양품수량이나 불량수량을 먼저 입력 하십시오.");

// Touches a cell of the input grid as the operator does: the cell becomes active, then the click.
inline void touch(RunScreen& screen, const QString& columnId, int row) {
    const int col = screen.clsSS->GetColFromID(columnId);
    screen.clsSS->SetFocus(col, row);
    screen.ss_Click(col, row);
}

// One text per row: the given columns joined by "|" ("mark": the row header), rows sorted by
// component (stable, so a component's lot rows keep their order; the database gives the
// components in no set order).
inline QStringList gridRows(const clsSpread& grid, const QStringList& ids) {
    QStringList out;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        QStringList fields;
        for (const QString& id : ids)
            fields << (id == "mark" ? grid.GetText(0, row) : grid.ValueWithColID(id, row).toString());
        out << fields.join('|');
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const QString& a, const QString& b) { return a.section('|', 0, 0) < b.section('|', 0, 0); });
    return out;
}

// The row of a picker's list that holds the lot; 0 when none does.
inline int listRowOf(const LotPickerBase& picker, const QString& lot) {
    for (int row = 1; row <= picker.clsSS->MaxRows(); ++row)
        if (picker.clsSS->TextWithColID(QStringLiteral("LOT NO"), row).toString() == lot) return row;
    return 0;
}

// Types a scan into a picker's box, Enter last.
inline void scan(QLineEdit* box, const QString& text) {
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace lotsteps
