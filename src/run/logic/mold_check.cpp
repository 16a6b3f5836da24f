#include "run/logic/mold_check.h"

#include <QDate>
#include <QDateTime>

bool moldInspectionDue(const runcount::Count& allowedShots, const runcount::Count& shotsSinceRepair) {
    return allowedShots && shotsSinceRepair && *allowedShots < *shotsSinceRepair;
}

QString repairDateText(const QString& stored) {
    const QString text = stored.trimmed();
    const QString dayFormat = QStringLiteral("yyyy-MM-dd");
    for (const QString& format : {dayFormat, QStringLiteral("yyyyMMdd")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid()) return date.toString(dayFormat);
    }
    for (const QString& format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"),
                                  QStringLiteral("yyyy-MM-dd HH:mm")}) {
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid()) return moment.date().toString(dayFormat);
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid()) return iso.date().toString(dayFormat);
    return stored;
}

namespace moldrule {

Statement interval(const QString& moldNo, const QString& productCode) {
    return {QStringLiteral("SELECT B_M.mold_no AS [금형번호],\n"
                           "    B_MT.Test_Su AS [점검타수],\n"
                           "    ISNULL(B_MR.repair_date,'') AS [수리날짜]\n"
                           "FROM B_METALLIC B_M\n"
                           "JOIN B_METALLIC_TYPE B_MT ON B_M.Metallic_Type_Code = B_MT.Metallic_Type_Code\n"
                           "JOIN (SELECT mold_no, MAX(repair_date) As repair_date\n"
                           "      FROM B_METALLIC_REPAIR\n"
                           "      WHERE mold_no = ?\n"
                           "      AND product_code = ?\n"
                           "      GROUP BY mold_no) B_MR ON B_M.mold_no = B_MR.mold_no"),
            {moldNo, productCode}};
}

Statement shots(const QString& moldNo, const QString& productCode, const QString& repairDate) {
    Statement shots{QStringLiteral("SELECT mold_no AS [금형번호],\n"
                                   "    SUM(ISNULL(Qty,0)) AS [누적타수]\n"
                                   "FROM B_METALLIC_COUNT\n"
                                   "WHERE mold_no = ?\n"
                                   "AND product_code = ?\n"),
                    {moldNo, productCode}};
    // Shots are counted from the day after the last repair.
    if (!repairDate.isEmpty()) {
        shots.text += QStringLiteral("AND jakup_date > ? \n");
        shots.params << repairDateText(repairDate);
    }
    shots.text += QStringLiteral("GROUP BY mold_no");
    return shots;
}

}  // namespace moldrule
