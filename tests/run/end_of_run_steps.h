#pragma once
// What the end-of-run tests do on the run screen: open a fixture run as the board does, type
// the good count, fill the input grid as the lot picker would, answer the dialogs, and read
// back the booked rows.
#include "board/frm_S_jakupjisi_list.h"
#include "core/apppath.h"
#include "core/clock.h"
#include "dialogs/clicks.h"
#include "dialogs/frmKey2.h"
#include "dialogs/frm_MSG_001.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "platform/spreadsheet.h"
#include "run/component_grid.h"
#include "run/edit_run.h"
#include "run/frm_MSG_GongJung_JunPyo.h"
#include "run/frm_S_dayReport.h"
#include "run/logic/end_messages.h"
#include "run/process_move_ticket.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace endsteps {

// 2024-03-05, a Tuesday, late in the day shift.
inline const QDateTime kNow(QDate(2024, 3, 5), QTime(17, 45, 0));

// The ticket template where the start-up leaves it, fetched from the embedded update source.
inline void installTicketTemplate() {
    QVERIFY(QDir().mkpath(QFileInfo(AppPath::file(ticket::kTemplate)).absolutePath()));
    QVERIFY(QFile::copy(testenv::sourcePath(QStringLiteral("update-source/EXCEL/QRM_GongJung_JunPyo(Barcode).xls")),
                        AppPath::file(ticket::kTemplate)));
}

inline void openRuns(const QStringList& more = {}) {
    installTicketTemplate();
    Clock::pin(kNow);
    QVERIFY(testenv::openFixtureDatabase(QStringList{testenv::readSource(QStringLiteral("tests/fixtures/plant.sql")),
                                                     testenv::readSource(QStringLiteral("tests/fixtures/endrun_runs.sql"))} +
                                         more));
}

// Gives a product another code in the product master, its work orders and its runs.
inline void recodeProduct(const QString& from, const QString& to) {
    for (const QString& table : {QStringLiteral("B_PRODUCT_MASTER"), QStringLiteral("B_JAKUPJISI_MASTER"),
                                 QStringLiteral("P_SANGSAN_MASTER")})
        testenv::exec(QStringLiteral("UPDATE %1 SET product_code = ? WHERE product_code = ?").arg(table), {to, from});
}

// The printing stand-in records tickets instead of starting LibreOffice, for one test.
struct ScriptedSpreadsheet {
    ScriptedSpreadsheet() { spreadsheet::script::begin(); }
    ~ScriptedSpreadsheet() { spreadsheet::script::end(); }
};

// Hands a run to the screen as the board does (its row's process code, mold and status), loads it.
inline frm_S_dayReport& openRun(const QString& runKey, const QString& machine, const QString& boardProcess,
                                const QString& mold = {}) {
    auto& f = Forms::get<frm_S_dayReport>();
    steps::editRun(f, [&](RunContext& r) {
        r.boardProcessCode = boardProcess;
        r.moldNo = mold;
        r.boardStatus = QStringLiteral("진행중");
        r.runKey = runKey;
        r.machineCode = machine;
    });
    f.lsQuery();
    return f;
}

// The good count typed on the keypad ("12" presses 1, 2, 등록); typing switches the polling off.
inline void typeGood(RunScreen& f, const QString& digits) {
    QString keys;
    for (const QChar d : digits) keys += QStringLiteral("cmd%1 ").arg(d);
    keys += QStringLiteral("Command13");
    modal::script::onNext([keys](QWidget& form) { clicks::press(form, keys); });
    f.lblOk_Cnt_Click();
}

// The screen's ticket button, answering its dialog with two copies (the count typed on its keypad).
template <class Screen>
void printTwoTickets(Screen& f) {
    modal::script::onNext([](QWidget& dialog) {
        modal::script::onNext([](QWidget& keypad) { clicks::press(keypad, QStringLiteral("cmd2 Command13")); });
        qobject_cast<frm_MSG_GongJung_JunPyo*>(&dialog)->lblCnt_Click();
        clicks::press(dialog, QStringLiteral("Command14"));
    });
    f.btnGongJung_Click();
}

// Fills the input grid as the lot picker leaves it: one row per text, its cells "|" apart going
// into the given columns (lot stock and input as numbers).
inline void fillInputs(clsSpread& grid, const QStringList& columns, const QStringList& rows) {
    const QStringList numbers{componentgrid::kLotStock, componentgrid::kInput};
    grid.SetMaxRows(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        const QStringList cells = rows.at(row - 1).split(QLatin1Char('|'));
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (numbers.contains(columns.at(i)))
                grid.SetValueWithColID(columns.at(i), row, cells.at(i));
            else
                grid.SetTextWithColID(columns.at(i), row, cells.at(i));
        }
    }
}

// The input grid: rows "component|lot|quantity".
inline void setInputs(frm_S_dayReport& f, const QStringList& rows) {
    fillInputs(*f.clsSS, {componentgrid::kProductCode, componentgrid::kLotNo, componentgrid::kInput}, rows);
}

// Answers the modal showings to come: messages are read and closed, the ticket dialog is
// answered with the given button ("Command14" 확인, "Command1" 취소), after typing
// ticketCount on its keypad when one is given. Returns the messages.
class Operator {
public:
    explicit Operator(const QString& ticketButton = QStringLiteral("Command14"), int showings = 12,
                      const QString& ticketCount = {}) {
        for (int i = 0; i < showings; ++i) {
            modal::script::onNext([this, ticketButton, ticketCount](QWidget& form) {
                if (auto* message = qobject_cast<frm_MSG_001*>(&form)) messages_ << message->Lb_msg->text();
                if (qobject_cast<frmKey2*>(&form)) {
                    QString keys;
                    for (const QChar d : ticketCount) keys += QStringLiteral("cmd%1 ").arg(d);
                    clicks::press(form, keys + QStringLiteral("Command13"));
                }
                if (auto* ticket = qobject_cast<frm_MSG_GongJung_JunPyo*>(&form)) {
                    ++ticketDialogs_;
                    if (whileTicketShows_) whileTicketShows_();
                    if (!ticketCount.isEmpty()) ticket->lblCnt_Click();
                    clicks::press(form, ticketButton);
                }
            });
        }
    }
    QStringList messages() const { return messages_; }
    int ticketDialogs() const { return ticketDialogs_; }
    // What happens while the ticket dialog is open, before it is answered (the clock moves on).
    void whileTicketShows(std::function<void()> happening) { whileTicketShows_ = std::move(happening); }

private:
    QStringList messages_;
    int ticketDialogs_ = 0;
    std::function<void()> whileTicketShows_;
};

inline QString text(const QVariant& value) { return value.isNull() ? QStringLiteral("~") : value.toString(); }

inline QStringList rendered(const QString& sql) {
    QStringList out;
    for (const QVariantList& row : testenv::rows(sql)) {
        QStringList cells;
        for (const QVariant& v : row) cells << text(v);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Every ledger row as "table|kind|product|lot|in:n or out:n|run key|=balance|date".
inline QStringList ledgerRows() {
    QStringList out;
    for (const QString& table : {QStringLiteral("S_PRODUCT_STORE"), QStringLiteral("S_MATERIAL_STORE"),
                                QStringLiteral("P_PRODUCT_STORE")}) {
        const auto rows = testenv::rows(QStringLiteral("SELECT CULGO_TYPE, PRODUCT_CODE, lot_no, IPGO_SU, CULGO_SU, "
                                                       "IPGO_NO_SUB, CULGO_NO_SUB, JEGO_SU, REG_DATE FROM %1 ORDER BY idx")
                                            .arg(table));
        for (const QVariantList& r : rows) {
            const bool inflow = !r.at(3).isNull();
            out << QStringList{table,
                               text(r.at(0)),
                               text(r.at(1)),
                               text(r.at(2)),
                               inflow ? QStringLiteral("in:") + text(r.at(3)) : QStringLiteral("out:") + text(r.at(4)),
                               text(inflow ? r.at(5) : r.at(6)),
                               QStringLiteral("=") + text(r.at(7)),
                               text(r.at(8))}
                       .join(QLatin1Char('|'));
        }
    }
    return out;
}

// The rows of after that before does not hold (inserted rows and rows whose values changed).
inline QStringList changed(const QStringList& before, QStringList after) {
    for (const QString& row : before) after.removeOne(row);
    return after;
}

inline QStringList lotLinks() {
    return rendered(QStringLiteral("SELECT ipgo_no_sub, ipgo_product_code, culgo_no_sub, culgo_product_code, lot_no, "
                                   "culgo_lot_no, process_code, equipment_code, reg_date FROM S_LOT_HISTORY ORDER BY rowid"));
}

inline QStringList receipts() {
    return rendered(QStringLiteral("SELECT ipgo_no, ipgo_no_sub, ipgo_date, product_code, lot_no, operation_no_sub, ipgo_su, "
                                   "palette_su, ipgo_price, ipgo_price_sum, bigo, employee_no, last_date, last_time, "
                                   "user_id FROM P_PRODUCT_IPGO ORDER BY rowid"));
}

inline QStringList moldShots() {
    return rendered(QStringLiteral("SELECT Op_Seq_sub, mold_no, Product_Code, Qty, jakup_Date, Last_date, Last_time, "
                                   "User_id FROM B_METALLIC_COUNT ORDER BY rowid"));
}

// The work order of the run.
inline QString workOrder(const QString& runKey) {
    return rendered(QStringLiteral("SELECT Qty, Bad_Qty, end_yn FROM B_JAKUPJISI_MASTER WHERE seq = "
                                   "(SELECT Seq FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = '%1')")
                        .arg(runKey))
        .value(0);
}

inline QString runRecord(const QString& runKey) {
    return rendered(QStringLiteral("SELECT Qty, Bad_Qty, Edate, Etime, Sdate, Stime, Min, employee_Su, employee_No, "
                                   "lot_no, Last_date, Last_time, User_id FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = '%1'")
                        .arg(runKey))
        .value(0);
}

// Everything the end of a run may write, for all-or-nothing comparisons.
inline QStringList everything() {
    return ledgerRows() + lotLinks() + receipts() + moldShots() +
           rendered(QStringLiteral("SELECT seq, Qty, Bad_Qty, end_yn FROM B_JAKUPJISI_MASTER ORDER BY seq")) +
           rendered(QStringLiteral("SELECT Op_Seq_sub, Qty, Bad_Qty, Edate, Etime, Sdate, Stime, Min, employee_Su, "
                                   "employee_No, lot_no, Last_date, Last_time FROM P_SANGSAN_MASTER ORDER BY idx"));
}

// The row writes of an end without mold shots, as "TABLE VERB": the run's lot number and
// results, the ledgers' shifts and rows, the lot links and the receipt.
inline const QSet<QString> kEndWrites{"P_SANGSAN_MASTER UPDATE", "S_PRODUCT_STORE UPDATE", "S_PRODUCT_STORE INSERT",
                                      "S_LOT_HISTORY INSERT",    "P_PRODUCT_IPGO INSERT",  "P_PRODUCT_STORE UPDATE",
                                      "P_PRODUCT_STORE INSERT",  "B_JAKUPJISI_MASTER UPDATE"};

// The end pressed again and again while the fault plan aborts its first, second, ... row
// write: each failed end shows the one injected-fault box, tells "저장 실패" and leaves every
// table as before. savedAt is the attempt that met no fault and saved (the screen closed);
// failedWrites the writes that failed, as "TABLE VERB".
struct FaultWalk {
    int savedAt = 0;
    QSet<QString> failedWrites;
};

template <class Screen>
void failEveryWriteInTurn(Screen& f, FaultWalk& walk) {
    const QStringList before = everything();
    Operator op(QStringLiteral("Command14"), 400);
    for (int attempt = 1; attempt < 100; ++attempt) {
        testenv::exec(QStringLiteral("UPDATE fault_plan SET countdown = ?"), {attempt});
        msgbox::script::clearShown();
        f.btnEnd_Click();
        if (!Forms::isLoaded<Screen>()) {
            walk.savedAt = attempt;
            return;
        }

        const QStringList boxes = msgbox::script::texts();
        QVERIFY2(boxes.size() == 1 && boxes.first().contains(QStringLiteral("injected fault")),
                 qPrintable(boxes.join(QLatin1Char('\n'))));
        walk.failedWrites
            << boxes.first().section(QStringLiteral("injected fault in "), 1).section(QLatin1Char(' '), 0, 1);
        QVERIFY2(op.messages().last() == QStringLiteral("저장 실패"), qPrintable(op.messages().last()));
        QCOMPARE(everything(), before);
    }
}

// The screen after a saved end: the run context cleared (texts empty, counts "0"), the input
// grid empty and the polling off.
inline void checkRunCleared(const RunScreen& f) {
    for (const QLabel* label : {static_cast<QLabel*>(f.lblJakupdate), f.lbl_juya, static_cast<QLabel*>(f.lblEmployee_name),
                                static_cast<QLabel*>(f.lblEdTime), static_cast<QLabel*>(f.lblJakupsu),
                                f.lbl_jakupjisi_num, f.lblOp_seq_sub, f.lblWC_code, f.lblWC_name, f.lblProduct_code,
                                f.lblPumbun, f.lblProduct_name, f.lblCar_name, f.lblStandard, f.lblStDate,
                                static_cast<QLabel*>(f.lblStTime), f.lblMin, f.lblProgress, f.lblemployee_no, f.lblseq,
                                f.lblJakup_Cnt, f.lblequipment_code, f.lblProduct_type_code, f.lblProduct_Gubun,
                                f.lblLotno, f.lblCar_code})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    for (const QLabel* label : {static_cast<QLabel*>(f.lblJisi_Cnt), static_cast<QLabel*>(f.lblBad_Cnt),
                                static_cast<QLabel*>(f.lblOk_Cnt), f.lbl_okcnt2, f.lbl_badcnt2})
        QCOMPARE(label->text(), QStringLiteral("0"));
    QCOMPARE(f.clsSS->MaxRows(), 0);
    QVERIFY(!f.Timer2->isActive());
}

// Then the board shown, refreshed, and the screen unloaded and deleted.
template <class Screen>
void checkBackOnBoard(const QPointer<Screen>& screen) {
    QVERIFY(Forms::get<frm_S_jakupjisi_list>().isVisible());
    QVERIFY(!Forms::isLoaded<Screen>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(screen.isNull());
}

}  // namespace endsteps
