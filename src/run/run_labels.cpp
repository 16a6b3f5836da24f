#include "run/run_labels.h"

#include <QLabel>

#include <utility>

void showRun(const RunContext& r, const RunLabels& l) {
    using runcount::countText;
    const std::pair<QLabel*, QString> shown[] = {
        {l.runKey, r.runKey},
        {l.orderSeq, r.orderSeq},
        {l.orderNumber, r.orderNumber},
        {l.prodNo, r.prodNo},
        {l.boardProcessCode, r.boardProcessCode},
        {l.processCode, r.processCode},
        {l.processMachine, r.processMachine},
        {l.machineCode, r.machineCode},
        {l.boardStatus, r.boardStatus},
        {l.moldNo, r.moldNo},
        {l.moldAllowedShots, countText(r.moldAllowedShots)},
        {l.moldShots, countText(r.moldShots)},
        {l.workOrderDate, r.workOrderDate},
        {l.shift, r.shift},
        {l.productCode, r.productCode},
        {l.partNumber, r.partNumber},
        {l.productName, r.productName},
        {l.carName, r.carName},
        {l.carCode, r.carCode},
        {l.standard, r.standard},
        {l.productType, r.productType},
        {l.productTypeCode, r.productTypeCode},
        {l.boxQuantity, r.boxQuantity},
        {l.unitCode, r.unitCode},
        {l.remaining, countText(r.remaining)},
        {l.production, countText(r.production)},
        {l.good, runcontext::shownGood(r)},
        {l.goodAtLoad, countText(r.goodAtLoad)},
        {l.defects, countText(r.defects)},
        {l.defectsAtLoad, countText(r.defectsAtLoad)},
        {l.orderGood, countText(r.orderGood)},
        {l.orderDefects, countText(r.orderDefects)},
        {l.headcount, runcontext::shownHeadcount(r)},
        {l.progress, r.progress},
        {l.workerName, r.workerName},
        {l.workerNo, r.workerNo},
        {l.startDate, r.startDate},
        {l.startTime, r.startTime},
        {l.endTime, r.endTime},
        {l.elapsed, runcontext::shownElapsed(r)},
        {l.clockDate, r.clockDate},
        {l.lot, r.lot},
    };
    // Only what changed is written: the clock shows the run every second.
    for (const auto& [label, text] : shown)
        if (label && label->text() != text) label->setText(text);
}
