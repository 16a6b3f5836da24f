#include "run/logic/inspection_start.h"

#include "run/logic/run_counters.h"

namespace inspectionstart {

namespace {

const QString kRecordCondition = QStringLiteral("where product_code = ?\n"
                                                "AND SEQ = ? ");

}  // namespace

Statement standardOf(const QString& productCode) {
    return {QStringLiteral("select process_test_num from Q_CHOJUNGJONGTEST_STD\n"
                           "where product_code = ?\n"
                           "and reg_yn = ?"),
            {productCode, QStringLiteral("1")}};
}

Statement recordOf(const QString& productCode, const QString& orderSeq) {
    return {QStringLiteral("select process_num from Q_CHOJUNGJONGTEST_RESULT\n") + kRecordCondition,
            {productCode, orderSeq}};
}

Statement resultOf(const QString& productCode, const QString& orderSeq) {
    return {QStringLiteral("select process_test_result from Q_CHOJUNGJONGTEST_RESULT\n") + kRecordCondition,
            {productCode, orderSeq}};
}

bool resultFailed(const QString& result) {
    const std::optional<double> value = runcount::toNumber(result);
    return value && *value == 0.0;
}

qint64 intake(const RunContext& run) {
    return run.orderGood.value_or(0) + run.remaining.value_or(0) + run.orderDefects.value_or(0);
}

}  // namespace inspectionstart
