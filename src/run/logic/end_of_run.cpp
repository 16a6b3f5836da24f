#include "run/logic/end_of_run.h"

#include "run/logic/entered_number.h"
#include "run/logic/run_clock.h"
#include "run/logic/run_counters.h"
#include "run/logic/run_guard.h"

namespace endrun {

namespace {

std::nullopt_t fail(QString* failure, const QString& what, const QString& caption) {
    if (failure) *failure = QStringLiteral("%1: \"%2\"").arg(what, caption);
    return std::nullopt;
}

}  // namespace

bool ticketRequired(const QString& productType, const QString& boardProcessCode) {
    return productType == QStringLiteral("완제품") || boardProcessCode == QLatin1String("029") ||
           boardProcessCode == QLatin1String("003");
}

QString endTime(const QString& caption, const QTime& now) {
    const QString time = caption.isEmpty() ? now.toString(QStringLiteral("HH:mm")) : caption;
    if (time.startsWith(QLatin1String("24"))) return QStringLiteral("00") + time.right(3);
    return time;
}

std::optional<qint32> minutes(const QString& caption) {
    const qsizetype unit = caption.indexOf(QStringLiteral("분"));
    if (unit < 0) return std::nullopt;
    return runcount::toCount(caption.left(unit));
}

QDate endDate(const QString& caption) { return QDate::fromString(caption, QStringLiteral("yyyy-MM-dd")); }

std::optional<QString> timesRefusal(const Captions& c, const QTime& now) {
    const std::optional<qint32> elapsed = minutes(c.minutes);
    if (!elapsed) return std::nullopt;
    const QString end = endTime(c.endTime, now);
    const QDateTime startMoment = runclock::moment(c.startDate, c.startTime);
    const QDateTime endMoment = runclock::moment(c.endDate, end);
    const bool endsBeforeStart = startMoment.isValid() && endMoment.isValid() && endMoment < startMoment;
    if (!endsBeforeStart && *elapsed >= 0) return std::nullopt;
    return QStringLiteral("시작시간과 종료시간이 맞지 않습니다.\n"
                          "시작: %1 %2\n"
                          "종료: %3 %4\n"
                          "경과시간: %5분\n"
                          "시작시간이나 종료시간을 바르게 입력하여 주십시요.")
        .arg(c.startDate, c.startTime, c.endDate, end)
        .arg(*elapsed);
}

std::optional<Values> read(const Captions& c, const QTime& now, QString* failure) {
    Values v;
    v.workOrderKey = c.workOrderKey;
    v.runKey = c.runKey;
    v.processCode = c.processCode;
    v.productCode = c.productCode;
    v.productType = c.productType;
    v.worker = c.worker;
    v.moldNo = c.moldNo;
    v.workOrderDate = c.workOrderDate;
    v.startTime = c.startTime;
    v.endTime = endTime(c.endTime, now);

    const std::optional<qint64> good = entered::wholeNumber(c.good, entered::kCount);
    if (!good) return fail(failure, QStringLiteral("양품수량을 읽을 수 없습니다"), c.good);
    const std::optional<qint32> goodAtLoad = runcount::toCount(c.goodAtLoad);
    if (!goodAtLoad)
        return fail(failure, QStringLiteral("불러온 양품수량을 읽을 수 없습니다"), c.goodAtLoad);
    const std::optional<qint64> defects = entered::wholeNumber(c.defects, entered::kCount);
    if (!defects) return fail(failure, QStringLiteral("불량수량을 읽을 수 없습니다"), c.defects);
    // The mold shots are good + defects in a 32-bit column.
    if (!entered::fits(double(*good + *defects), entered::kCount))
        return fail(failure, QStringLiteral("양품수량과 불량수량의 합이 너무 큽니다"), c.good + QStringLiteral(" + ") + c.defects);
    const std::optional<qint64> headcount = entered::wholeNumber(c.headcount, entered::kHeadcount);
    if (!headcount) return fail(failure, QStringLiteral("작업인원을 읽을 수 없습니다"), c.headcount);
    const std::optional<qint32> elapsed = minutes(c.minutes);
    if (!elapsed) return fail(failure, QStringLiteral("경과시간을 읽을 수 없습니다"), c.minutes);
    v.endDate = endDate(c.endDate);
    if (!v.endDate.isValid()) return fail(failure, QStringLiteral("종료일자를 읽을 수 없습니다"), c.endDate);
    if (const std::optional<QString> refusal = timesRefusal(c, now)) {
        if (failure) *failure = *refusal;
        return std::nullopt;
    }

    v.good = qint32(*good);
    v.goodSinceLoad = *good - qint64(*goodAtLoad);
    v.defects = qint32(*defects);
    v.headcount = qint16(*headcount);
    v.minutes = *elapsed;
    return v;
}

QList<Statement> resultStatements(const Result& r) {
    const QString auditDate = r.audit.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString auditTime = r.audit.time().toString(QStringLiteral("HHmmss"));
    QList<Statement> out;
    // The order's counts become this run's, not a sum over its runs. Only a running order is
    // completed: one that another terminal completed or set back meanwhile is left alone.
    QVariantList orderValues{r.good, r.defects, r.endYn, r.workOrderKey, runguard::kOrderRunning};
    if (r.ordersAsMade) orderValues.prepend(r.good);
    out << Statement{QStringLiteral("UPDATE P_SM \n"
                                    "SET\n"
                                    "%1"
                                    "    Qty = ?,\n"
                                    "    Bad_Qty = ?,\n"
                                    "    end_yn = ?\n"
                                    "FROM B_JAKUPJISI_MASTER P_SM\n"
                                    "Where P_SM.Seq = ?\n"
                                    "  And P_SM.end_yn = ?")
                         .arg(r.ordersAsMade ? QStringLiteral("    order_Qty = ?,\n") : QString()),
                     orderValues,
                     1};
    // The start date becomes the work order's date.
    out << Statement{QStringLiteral("UPDATE P_SM\n"
                                    "SET\n"
                                    "    Qty = ?,\n"
                                    "    Bad_Qty = ?,\n"
                                    "    EDATE = ?,\n"
                                    "    ETIME = ?,\n"
                                    "    SDATE = ?,\n"
                                    "    STIME = ?,\n"
                                    "    MIN = ?,\n"
                                    "    EMPLOYEE_SU = ?,\n"
                                    "    employee_no = ?,\n"
                                    "    Last_date = ?,\n"
                                    "    Last_time = ?,\n"
                                    "    User_id = ?\n"
                                    "FROM P_SANGSAN_MASTER P_SM\n"
                                    "WHERE\n"
                                    "    P_SM.Op_seq_sub = ?"),
                     {r.good, r.defects, r.endDate, r.endTime, r.workOrderDate, r.startTime, r.minutes,
                      int(r.headcount), r.worker, auditDate, auditTime, r.userId, r.runKey},
                     1};
    if (!r.moldNo.isEmpty()) {
        // The shots are the run's whole production; the server adds good and defects.
        out << Statement{QStringLiteral("Insert Into  B_METALLIC_COUNT\n"
                                        "(\n"
                                        "    Op_Seq_sub,\n"
                                        "    mold_no,\n"
                                        "    Product_Code,\n"
                                        "    Qty,\n"
                                        "    jakup_Date,\n"
                                        "    Last_date,\n"
                                        "    Last_time,\n"
                                        "    User_id )\n"
                                        " Values \n"
                                        "    (?, ?, ?, ? + ?, ?, ?, ?, ?)"),
                         {r.runKey, r.moldNo, r.productCode, r.good, r.defects, r.endDate, auditDate, auditTime,
                          r.userId}};
    }
    return out;
}

}  // namespace endrun
