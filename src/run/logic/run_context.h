#pragma once
// The run a run screen carries: its keys, product, process and machine, counts, times, worker
// and lot, as one value. Each run screen owns one and its labels show it; handlers, dialogs and
// other screens read and write the value, never a label. What follows a change of the run (the
// progress with the good count) is done by the functions below that make the change.
#include "run/logic/alt_ticket.h"
#include "run/logic/auto_allocation.h"
#include "run/logic/run_counters.h"
#include "run/logic/run_guard.h"
#include "run/logic/run_handover_fields.h"
#include "run/logic/ticket_text.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

struct RunContext {
    using Count = runcount::Count;

    // ---- Keys ----
    QString runKey;            // P_SANGSAN_MASTER.op_seq_sub; empty: no run
    QString orderSeq;          // the work order's seq as handed over (forced completion, inspection)
    QString orderNumber;       // 작업번호: the work order's seq as loaded (guard, totals, end)
    QString prodNo;            // the work order's prod_no, as handed over

    // ---- Process and machine ----
    QString boardProcessCode;  // the board row's process code (ticket rule, lots, row copy)
    QString processCode;       // the work order's process code (end, ticket lot, defect list)
    QString processMachine;    // the process and machine caption
    QString machineCode;       // the machine of the run
    QString boardStatus;       // the board row's status text ("완료" refuses the end)
    QString moldNo;            // empty: no mold, no shots
    Count moldAllowedShots;    // 점검기준: shots allowed between inspections
    Count moldShots;           // 점검타수: shots since the last repair

    // ---- Work order and product ----
    QString workOrderDate;     // 지시 일자 "yyyy-mm-dd"
    QString shift;             // "주간" / "야간"
    QString productCode;
    QString partNumber;        // 품번
    QString productName;       // 품명
    QString carName;           // 차종
    QString carCode;           // only ever cleared
    QString standard;          // 규격
    QString productType;       // 완제품 / 반제품 / 자재
    QString productTypeCode;
    QString boxQuantity;       // quantity per box as the database writes it; empty: none
    QString unitCode;          // the product's unit

    // ---- Counts ----
    Count remaining;           // 지시 수량: quantity still to make
    Count production;          // 생산 수량: good + defects
    Count good;                // 양품 수량; written through setGood or typeGood
    Count goodAtLoad;          // the good count as loaded
    Count defects;             // 불량 수량
    Count defectsAtLoad;       // the defect count as loaded
    Count orderGood;           // the work order's good total over its runs (polled)
    Count orderDefects;        // the work order's defect total over its runs (polled)
    Count headcount;           // 작업 인원; written through typeHeadcount when typed
    QString progress;          // 진행율, from the good count and the remaining quantity
    // The good count and the headcount as typed on the keypad (leading zeros kept), as the
    // screen, the ticket and the downtime dialog show them; empty when the count was not typed.
    QString goodAsTyped;
    QString headcountAsTyped;

    // ---- Worker and times ----
    QString workerName;        // 작업자
    QString workerNo;
    QString startDate;         // "yyyy-mm-dd" as stored
    QString startTime;         // "HH:MM" as stored or typed
    QString endTime;           // "HH:MM"; empty: now at the end
    QString startTimeAtLoad;   // the start time as loaded
    QString endTimeAtLoad;     // the end time as loaded
    Count elapsed;             // 경과시간: the elapsed minutes, worked out from the times; none: not yet
    QString clockDate;         // the screen clock's date "yyyy-mm-dd"

    // ---- Output ----
    QString lot;               // the run lot the end booked
};

namespace runcontext {

using runcount::Count;

// The run's fields from the run statement's row (field gives a column by its alias), as both
// run screens load them; the remaining quantity before the good count, whose progress follows
// it, and production as good + defects, none counting 0.
void load(RunContext& run, const std::function<QVariant(const QString& alias)>& field);

// After a query without a run: the context emptied, its counts 0. The machine, its caption and
// the worker's number stay, and so does what the board handed over.
void clearNoRun(RunContext& run);

// After an end or a forced end: the context emptied, the remaining, good and defect counts 0.
// The counts at load, the work order's totals and what the board handed over stay.
void clearEnded(RunContext& run);
// After a saved end: as clearEnded, and the work order's totals 0.
void closeEnded(RunContext& run);
// After a forced end: as clearEnded, and no defect total of the work order.
void clearForced(RunContext& run);

// The multi-machine screen's band filled anew: the run's fields and counts emptied; the counts
// at load, the work order's totals, the machine and the worker's number stay.
void clearForBand(RunContext& run);

// Whether the context holds the handed-over run already (a run not started yet never is).
bool shows(const RunContext& run, const RunHandover& handover);
// The handed-over keys written into the context, for the screen to load the rest.
void handOver(RunContext& run, const RunHandover& handover);

// The good count set, the progress following it.
void setGood(RunContext& run, const Count& good);
// The good count as typed on the keypad: shown as typed, the progress following it.
void typeGood(RunContext& run, const QString& typed, qint64 good);
// The headcount as typed on the keypad, shown as typed.
void typeHeadcount(RunContext& run, const QString& typed, qint64 headcount);
// Production as good + defects, after either was entered; a sum outside the 32-bit range leaves
// it as it was, as the clock does.
void countProduction(RunContext& run);
// The good count and the headcount as shown: as typed, else the number.
QString shownGood(const RunContext& run);
QString shownHeadcount(const RunContext& run);
// The elapsed minutes as shown: the number followed by "분", or nothing; minutesText writes any
// count of minutes so.
QString shownElapsed(const RunContext& run);
QString minutesText(const Count& minutes);

// On which day an end time is taken for the elapsed minutes: the clock's date or the run's
// start date.
enum class EndTimeDay { Today, StartDate };

// The screen clock's tick: the clock's date; then, for a run with a start date, the elapsed
// minutes and the counting rule (connected: the good count follows production − defects;
// disconnected: production follows good + defects).
void tick(RunContext& run, bool connected, const QDateTime& now, EndTimeDay endTimeDay);

// The run as the guard knows it: its work order and run key.
runguard::Run held(const RunContext& run);
// Whether the context holds a run.
bool hasRun(const RunContext& run);
// Whether the context holds nothing to end: no work-order date, shift, run key or product name.
bool isBlank(const RunContext& run);
// What was typed on the run screen since the run was loaded and only the end of the run books:
// "수량" for a good count the run record does not hold (typed, or worked out from typed counts),
// "시간" for a start or end time set with the time dialogs, "수량과 시간" for both; empty when
// nothing is, or no run is held.
QString unbookedEntries(const RunContext& run);
// The counts and the counts at load, for the input quantities (none counts 0).
autolot::RunCounts countsSinceLoad(const RunContext& run);

// What the run screen's ticket shows of the run printed on day (its lot the run lot of day).
ticket::Fields ticketFields(const RunContext& run, const QDate& day);
// What the multi-machine screen's ticket shows of the run printed on day.
altticket::Fields altTicketFields(const RunContext& run, const QDate& day);

}  // namespace runcontext
