#include "run/logic/downtime_statements.h"

namespace downtime {

using codeqty::text;

Statement list(const QString& runKey, const QString& product) {
    return {QStringLiteral(
                "select p_bi.idx As [idx],\n"
                "   ? as [생산실적순번],\n"
                "    ? As [제품코드],\n"
                "    b_bi1.bigadong_code As [비가동코드],\n"
                "    b_bi.bigadong_name As [비가동명],\n"
                "    ISNULL(p_bi.min,0) As [비가동시간]\n"
                "from B_BIGADONG b_bi1\n"
                "left join B_BIGADONG b_bi on b_bi.bigadong_code = b_bi1.bigadong_code\n"
                "left join P_BIGADONG p_bi on p_bi.Bigadong_Code = b_bi.bigadong_code AND p_bi.op_seq_sub= ?\n"
                "order by  b_bi1.bigadong_code"),
            {text(runKey), text(product), runKey}};
}

Statement insertRow(const codeqty::RowKey& key, qint32 minutes, qint32 headcount, const QString& machine,
                    const codeqty::Stamp& stamp) {
    const QString day = stamp.day();
    return {QStringLiteral("INSERT INTO P_BIGADONG\n"
                           "(\n"
                           "    Prod_No, Seq, Op_seq, Op_seq_sub, bigadong_code, employee_su, Min,\n"
                           "    EquipMent_Code, Bigo, Biga_date, Last_Date, Last_Time, User_Id\n"
                           ")\n"
                           "Values\n"
                           "(\n"
                           "    '', '', ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?\n"
                           ")"),
            {text(key.run.left(11)), text(key.run), text(key.code), headcount, minutes, text(machine), day, day,
             stamp.time(), text(stamp.userId)}};
}

Statement updateRow(const codeqty::RowKey& key, qint32 minutes, qint32 headcount, const codeqty::Stamp& stamp) {
    const QString day = stamp.day();
    return {QStringLiteral("    UPDATE  P_BIGADONG\n"
                           "    SET\n"
                           "        min = ?,\n"
                           "        BIGO = '',\n"
                           "        employee_su = ?,\n"
                           "        biga_date = ?, \n"
                           "        User_id = ?,\n"
                           "        last_date = ?,\n"
                           "        last_time = ?\n"
                           "    WHERE op_seq_sub = ?\n"
                           "    and bigadong_code = ?"),
            {minutes, headcount, day, text(stamp.userId), day, stamp.time(), key.run, key.code}};
}

Statement deleteRow(const codeqty::RowKey& key) {
    return codeqty::deleteRow(QStringLiteral("P_BIGADONG"), QStringLiteral("bigadong_code"), key);
}

}  // namespace downtime
