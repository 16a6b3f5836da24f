#include "run/logic/run_context.h"

#include "run/logic/run_clock.h"
#include "run/logic/run_lot_number.h"

namespace runcontext {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The fields every clear empties: the work order, the run, its product and its times.
void clearRun(RunContext& run) {
    run.workOrderDate.clear();
    run.shift.clear();
    run.workerName.clear();
    run.headcount.reset();
    run.headcountAsTyped.clear();
    run.orderNumber.clear();
    run.runKey.clear();
    run.processCode.clear();
    run.productCode.clear();
    run.partNumber.clear();
    run.productName.clear();
    run.carName.clear();
    run.standard.clear();
    run.startDate.clear();
    run.startTime.clear();
    run.elapsed.reset();
}

}  // namespace

void load(RunContext& run, const std::function<QVariant(const QString& alias)>& field) {
    const auto text = [&field](const char* alias) { return field(QString::fromUtf8(alias)).toString(); };
    const auto count = [&field](const char* alias) { return runcount::countOf(field(QString::fromUtf8(alias))); };
    run.workOrderDate = text("지시일자");
    run.shift = text("주야구분");
    run.workerName = text("작업자");
    run.headcount = count("작업인원");
    run.headcountAsTyped.clear();
    run.orderNumber = text("작업지시번호");
    run.orderSeq = text("작업지시번호");
    run.runKey = text("생산실적번호");
    run.processCode = text("공정코드");
    run.machineCode = text("설비코드");
    run.productCode = text("제품코드");
    run.partNumber = text("품번");
    run.productName = text("품명");
    run.carName = text("차종명");
    run.standard = text("규격");
    run.remaining = count("지시수량");
    setGood(run, count("양품수량"));
    run.goodAtLoad = run.good;
    run.defects = count("불량수량");
    run.defectsAtLoad = run.defects;
    run.startDate = text("시작일자");
    run.startTime = text("시작시간");
    run.startTimeAtLoad = run.startTime;
    run.endTime = text("종료시간");
    run.endTimeAtLoad = run.endTime;
    run.production = run.defects.value_or(0) + run.good.value_or(0);
    run.productType = text("제품구분");
    run.productTypeCode = text("제품유형코드");
    run.workerNo = text("작업자사번");
}

void clearNoRun(RunContext& run) {
    clearRun(run);
    run.remaining = 0;
    run.production = 0;
    run.defects = 0;
    setGood(run, 0);
    run.defectsAtLoad = 0;
    run.goodAtLoad = 0;
    run.orderGood = 0;
    run.orderDefects = 0;
    run.progress.clear();
    run.carCode.clear();
    run.lot.clear();
    run.productType.clear();
    run.endTime.clear();
    run.productTypeCode.clear();
    run.orderSeq.clear();
}

void clearEnded(RunContext& run) {
    clearRun(run);
    run.endTime.clear();
    run.processMachine.clear();
    run.remaining = 0;
    run.defects = 0;
    setGood(run, 0);
    run.progress.clear();
    run.workerNo.clear();
    run.orderSeq.clear();
    run.production.reset();
    run.machineCode.clear();
    run.productTypeCode.clear();
    run.productType.clear();
    run.lot.clear();
    run.carCode.clear();
}

void closeEnded(RunContext& run) {
    clearEnded(run);
    run.orderGood = 0;
    run.orderDefects = 0;
}

void clearForced(RunContext& run) {
    clearEnded(run);
    run.orderDefects.reset();
}

void clearForBand(RunContext& run) {
    clearRun(run);
    run.remaining.reset();
    run.production.reset();
    run.defects.reset();
    setGood(run, std::nullopt);
    run.progress.clear();
}

bool shows(const RunContext& run, const RunHandover& handover) {
    return !handover.runKey.isEmpty() && run.runKey == handover.runKey && run.machineCode == handover.machineCode;
}

void handOver(RunContext& run, const RunHandover& handover) {
    run.prodNo = handover.prodNo;
    run.machineCode = handover.machineCode;
    run.orderSeq = handover.seq;
    run.boardStatus = handover.endYn;
    run.moldNo = handover.moldNo;
    run.boardProcessCode = handover.processCode;
    run.runKey = handover.runKey;
}

void setGood(RunContext& run, const Count& good) {
    run.good = good;
    run.goodAsTyped.clear();
    run.progress = runcount::progressText(run.good, run.remaining);
}

void typeGood(RunContext& run, const QString& typed, qint64 good) {
    setGood(run, good);
    run.goodAsTyped = typed;
}

void typeHeadcount(RunContext& run, const QString& typed, qint64 headcount) {
    run.headcount = headcount;
    run.headcountAsTyped = typed;
}

void countProduction(RunContext& run) {
    if (const auto total = runcount::production(run.good, run.defects)) run.production = *total;
}

QString shownGood(const RunContext& run) {
    return run.goodAsTyped.isEmpty() ? runcount::countText(run.good) : run.goodAsTyped;
}

QString shownHeadcount(const RunContext& run) {
    return run.headcountAsTyped.isEmpty() ? runcount::countText(run.headcount) : run.headcountAsTyped;
}

QString shownElapsed(const RunContext& run) { return minutesText(run.elapsed); }

QString minutesText(const Count& minutes) {
    return minutes ? runcount::countText(minutes) + QStringLiteral("분") : QString();
}

void tick(RunContext& run, bool connected, const QDateTime& now, EndTimeDay endTimeDay) {
    run.clockDate = now.toString(kDateFormat);
    if (run.startDate.isEmpty()) return;

    const QString endDay = endTimeDay == EndTimeDay::Today ? run.clockDate : run.startDate;
    if (const auto minutes =
            runclock::elapsedMinutes(run.startDate, run.startTime, run.endTime, run.shift, endDay, now))
        run.elapsed = *minutes;

    const auto update = runcount::countingRule(connected, run.good, run.defects, run.production);
    if (!update) return;
    if (update->target == runcount::CountUpdate::Target::Good)
        setGood(run, update->value);
    else
        run.production = update->value;
}

runguard::Run held(const RunContext& run) { return {run.orderNumber, run.runKey}; }

bool hasRun(const RunContext& run) { return !run.runKey.isEmpty(); }

bool isBlank(const RunContext& run) {
    return run.workOrderDate.isEmpty() && run.shift.isEmpty() && run.runKey.isEmpty() && run.productName.isEmpty();
}

QString unbookedEntries(const RunContext& run) {
    if (!hasRun(run)) return {};
    const bool counts = run.good != run.goodAtLoad;
    const bool times = run.startTime != run.startTimeAtLoad || run.endTime != run.endTimeAtLoad;
    if (counts && times) return QStringLiteral("수량과 시간");
    if (counts) return QStringLiteral("수량");
    return times ? QStringLiteral("시간") : QString();
}

autolot::RunCounts countsSinceLoad(const RunContext& run) {
    const auto number = [](const Count& count) { return double(count.value_or(0)); };
    return {number(run.good), number(run.goodAtLoad), number(run.defects), number(run.defectsAtLoad)};
}

ticket::Fields ticketFields(const RunContext& run, const QDate& day) {
    return {run.carName,
            run.partNumber,
            run.productName,
            run.processMachine,
            runlot::number(day, run.processCode),
            shownGood(run),
            run.productCode,
            day};
}

altticket::Fields altTicketFields(const RunContext& run, const QDate& day) {
    return {run.carName,        run.partNumber,  run.productName, run.processMachine,
            run.processCode,    run.boxQuantity, run.productCode, day};
}

}  // namespace runcontext
