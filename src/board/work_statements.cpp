#include "board/work_statements.h"

#include "core/settings.h"

#include <QDate>

namespace work {

namespace {
const QString kNotStarted = QStringLiteral("1");
const QString kRunning = QStringLiteral("2");
const QString kCompleted = QStringLiteral("3");
}  // namespace

Batch runInsertBatch(const RunStart& run) {
    Batch batch;
    const QDate orderDate = QDate::fromString(run.orderDate, QStringLiteral("yyyy-MM-dd"));
    if (!orderDate.isValid()) return batch;
    batch.draw = NumberDraw{QStringLiteral("P_SANGSAN_MASTER"), QStringLiteral("OP_SEQ"),
                            orderDate.toString(QStringLiteral("yyyyMMdd")), {}, {}};
    batch << Statement{QStringLiteral("\nInsert Into  P_SANGSAN_MASTER"
                                      "\n("
                                      "\n    Prod_no,"
                                      "\n    Seq,"
                                      "\n    Op_Seq,"
                                      "\n    Op_Seq_sub,"
                                      "\n    Process_Code,"
                                      "\n    Equipment_Code,"
                                      "\n    Product_Code,"
                                      "\n    JisiQty,"
                                      "\n    Qty,"
                                      "\n    Bad_Qty,"
                                      "\n    Sdate,"
                                      "\n    Edate,"
                                      "\n    Stime,"
                                      "\n    Etime,"
                                      "\n    Min,"
                                      "\n    JISI_DATE,"
                                      "\n    jakup_Date,"
                                      "\n    employee_Su,"
                                      "\n    employee_No,"
                                      "\n    Last_date,"
                                      "\n    Last_time,"
                                      "\n    User_id )"
                                      "\n Values "
                                      "\n    (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {run.prodNo, run.seq, drawnNumber(), drawnNumber(QStringLiteral("001")), run.processCode,
                        run.machineCode, run.productCode, run.orderQty, 0, 0, run.startDate, QString(), run.startTime,
                        QString(), 0, run.orderDate, run.orderDate, run.headcount, run.worker, run.auditDate,
                        run.auditTime, gsUserID}};
    return batch;
}

Batch startBatch(const RunStart& run) {
    Batch batch = runInsertBatch(run);
    if (batch.isEmpty()) return batch;
    batch << Statement{QStringLiteral("\nUPDATE B_JAKUPJISI_MASTER "
                                      "\nSET"
                                      "\n    end_yn = ?"
                                      "\nWhere Prod_no = ?"
                                      "\nAnd Seq = ?"
                                      "\nAnd ISNULL(end_yn, '') NOT IN (?, ?)"),
                       {kRunning, run.prodNo, run.seq, kRunning, kCompleted}};
    return batch;
}

Batch cancelBatch(const QString& prodNo, const QString& seq) {
    Batch batch;
    batch << Statement{QStringLiteral("\n DELETE  FROM B_JAKUPJISI_MASTER"
                                      "\n  WHERE PROD_NO = ?"
                                      "\n    AND     SEQ = ?"
                                      "\n    AND  end_yn = ?"),
                       {prodNo, seq, kNotStarted}};
    return batch;
}

Statement runKeyStatement(const QString& seq) {
    return {QStringLiteral("\nselect op_seq_Sub from p_sangsan_master"
                           "\nwhere seq = ?"),
            {seq}};
}

Statement orderStatusStatement(const QString& prodNo, const QString& seq) {
    return {QStringLiteral("\nselect COUNT(*), MAX(end_yn) from B_JAKUPJISI_MASTER"
                           "\nwhere Prod_no = ?"
                           "\nand Seq = ?"),
            {prodNo, seq}};
}

}  // namespace work
