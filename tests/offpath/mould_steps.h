#pragma once
// What the moulding-condition tests do: put a run on the run screen as the board would, open
// the screen, type values on the inspection keypad by clicking a cell, and read the record.
#include "core/clock.h"
#include "dialogs/click_label.h"
#include "dialogs/clicks.h"
#include "dialogs/frm_MSG_001.h"
#include "offpath/frm_S_test.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "run/edit_run.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QLabel>
#include <QTest>

namespace mouldsteps {

inline const QString kToday = QStringLiteral("2024-03-05");

inline void openRecords() {
    Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    QVERIFY(testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/offpath_mould.sql"))}));
}

// The run screen holds a run of the work order; the moulding-condition screen loads from it.
inline frm_S_test& openScreen(const QString& workOrder, const QString& productCode = QStringLiteral("MP-9"),
                              const QString& date = kToday) {
    auto& run = Forms::get<frm_S_dayReport>();
    steps::editRun(run, [&](RunContext& r) {
        r.orderSeq = workOrder;
        r.productCode = productCode;
        r.productName = QStringLiteral("사출 커버");
        r.partNumber = QStringLiteral("MC-100");
        r.clockDate = date;
    });
    return Forms::get<frm_S_test>();
}

// The cell's label by its array and index, as the screen names it ("lbl_cylinder_0").
inline ClickLabel* cell(frm_S_test& f, const QString& name) {
    auto* label = f.findChild<ClickLabel*>(name);
    if (!label) qFatal("no cell %s", qPrintable(name));
    return label;
}

// Clicks the cell and types the value on the keypad ("1.5", "OK", "NG"); the empty text closes
// the keypad without a value.
inline void type(frm_S_test& f, const QString& name, const QString& value) {
    QString keys;
    if (value == QLatin1String("OK") || value == QLatin1String("NG"))
        keys = value == QLatin1String("OK") ? QStringLiteral("cmdOK ") : QStringLiteral("cmd_NG ");
    else
        for (const QChar ch : value) keys += ch == QLatin1Char('.') ? QStringLiteral("Command3 ") : QStringLiteral("cmd%1 ").arg(ch);
    keys += value.isEmpty() ? QStringLiteral("Command14") : QStringLiteral("Command13");
    modal::script::onNext([keys](QWidget& keypad) { clicks::press(keypad, keys); });
    QTest::mouseClick(cell(f, name), Qt::LeftButton);
}

// What the message dialog says now; empty when it is not loaded.
inline QString message() {
    return Forms::isLoaded<frm_MSG_001>() ? Forms::get<frm_MSG_001>().Lb_msg->text() : QString();
}

// The work order's records, oldest first: the date and the given columns as text (NULL as "-").
inline QList<QStringList> records(const QString& workOrder, const QStringList& columns,
                                  const QString& table = QStringLiteral("Q_MOLDTEST_RESULT")) {
    QList<QStringList> out;
    const QString sql = QStringLiteral("SELECT test_date, product_code, %1 FROM %2 WHERE op_seq_sub = ? ORDER BY test_date")
                            .arg(columns.join(QLatin1Char(',')), table);
    for (const QVariantList& row : testenv::rows(sql, {workOrder})) {
        QStringList texts;
        for (const QVariant& v : row) texts.append(v.isNull() ? QStringLiteral("-") : v.toString());
        out.append(texts);
    }
    return out;
}

}  // namespace mouldsteps
