#pragma once
// Steps the tests of the run screen's dialogs share: the fixture runs, loading a run as the
// board hands it over, answering the keypads and the time dialogs, and clicking grid cells.
#include "core/clock.h"
#include "dialogs/clicks.h"
#include "dialogs/frmKey2.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "run/edit_run.h"
#include "run/frm_S_dayReport.h"
#include "run/time_dialog.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace steps {

inline const QDateTime kNow(QDate(2024, 3, 4), QTime(9, 30, 15));
inline const QString kToday = QStringLiteral("2024-03-04");
inline const QString kOpenRun = QStringLiteral("RD240304001002");
inline const QString kEndedRun = QStringLiteral("RD240304001001");
inline const QString kCoilRun = QStringLiteral("RD240304002001");

// The clock pinned to now, the plant and the runs of the fixture file (under tests/fixtures).
inline void openPlantWith(const QDateTime& now, const QString& fixture) {
    Clock::pin(now);
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/plant.sql")),
                                          testenv::readSource(QStringLiteral("tests/fixtures/") + fixture)}));
}

// The pinned clock, the plant and the runs of the dialogs.
inline void openRuns() { openPlantWith(kNow, QStringLiteral("rundialogs_runs.sql")); }

// Hands the run to the run screen as the board does and loads it.
inline frm_S_dayReport& loadRun(const QString& runKey = kOpenRun, const QString& machine = QStringLiteral("M1")) {
    auto& f = Forms::get<frm_S_dayReport>();
    editRun(f, [&](RunContext& r) {
        r.runKey = runKey;
        r.machineCode = machine;
    });
    f.lsQuery();
    return f;
}

// The next modal form is the numeric keypad: the digits are typed and 등록 pressed; the empty
// text closes it with 닫기 instead.
inline void typeNextNumber(const QString& digits) {
    modal::script::onNext([digits](QWidget& form) {
        auto& keypad = dynamic_cast<frmKey2&>(form);
        if (digits.isEmpty()) return keypad.Command14_Click();
        for (const QChar d : digits) keypad.cmdDigit_Click(d);
        keypad.Command13_Click();
    });
}

// A time typed on the run's start-time or end-time dialog ("0700" presses 0, 7, 0, 0, 등록).
enum class TimeLabel { Start, End };
inline void typeTime(RunScreen& f, TimeLabel which, const QString& digits) {
    modal::script::onNext([digits](QWidget& form) {
        auto& dialog = dynamic_cast<TimeDialog&>(form);
        for (const QChar d : digits) dialog.cmdNum[d.digitValue()]->click();
        dialog.cmdSave->click();
    });
    if (which == TimeLabel::Start)
        f.lblStTime_Click();
    else
        f.lblEdTime_Click();
}

// The next modal form is answered by pressing its buttons by name, in order.
inline void answerKeypad(const QString& keys) {
    modal::script::onNext([keys](QWidget& form) { clicks::press(form, keys); });
}

// Clicks the cell with the mouse, as the operator does.
inline void clickCell(clsSpread& grid, const QString& colID, int row) {
    QTableWidget* table = grid.grid();
    const int col = grid.GetColFromID(colID);
    QVERIFY2(col > 0 && row >= 1 && row <= grid.MaxRows(), qPrintable(colID));
    table->scrollToItem(table->item(row - 1, col - 1));
    const QRect cell = table->visualRect(table->model()->index(row - 1, col - 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Types text into the cell with the keyboard, as an operator with a keyboard at hand can, and
// presses Enter.
inline void typeIntoCell(clsSpread& grid, const QString& colID, int row, const QString& text) {
    QTableWidget* table = grid.grid();
    const int col = grid.GetColFromID(colID);
    QVERIFY2(col > 0 && row >= 1 && row <= grid.MaxRows(), qPrintable(colID));
    table->editItem(table->item(row - 1, col - 1));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


// The row whose cell in colID holds text; 0 when there is none.
inline int rowOf(const clsSpread& grid, const QString& colID, const QString& text) {
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (grid.TextWithColID(colID, row).toString() == text) return row;
    return 0;
}

// A column of the grid, top to bottom.
inline QStringList column(const clsSpread& grid, const QString& colID) {
    QStringList texts;
    for (int row = 1; row <= grid.MaxRows(); ++row) texts << grid.TextWithColID(colID, row).toString();
    return texts;
}

// The text the message dialog showed last; empty when it was never shown.
inline QString lastMessage() {
    return Forms::isLoaded<frm_MSG_001>() ? Forms::get<frm_MSG_001>().Lb_msg->text() : QString();
}

// The one message an entry was refused with, in the message dialog as the screens refuse an
// entry, and no other box.
inline void expectRefusal(const QString& text) {
    QCOMPARE(modal::script::shownForms().count(QStringLiteral("frm_MSG_001")), 1);
    QCOMPARE(lastMessage(), text);
    QCOMPARE(msgbox::script::texts(), QStringList());
}

// Rows of a query as "a:b:c" texts, nulls written as "<null>".
inline QStringList rowTexts(const QString& sql, const QVariantList& params = {}) {
    QStringList out;
    for (const QVariantList& row : testenv::rows(sql, params)) {
        QStringList fields;
        for (const QVariant& v : row) fields << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        out << fields.join(QLatin1Char(':'));
    }
    return out;
}

}  // namespace steps
