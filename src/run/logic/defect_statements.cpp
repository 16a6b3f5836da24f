#include "run/logic/defect_statements.h"

namespace defects {

using codeqty::text;

Statement list(const QString& runKey, const QString& process, const QString& product) {
    return {QStringLiteral(
                "   Select\n"
                "    PBAD.idx as [IDX],\n"
                "    ? as [생산실적순번],\n"
                "    ? As [공정코드],\n"
                "    ? As [제품코드],\n"
                "    BPRO.ProcessBad_code as [공정불량코드],\n"
                "    BPRO.PROCESSBAD_NAME As [공정불량명],\n"
                "    ISNULL(Bad_Qty,0) As [불량수량],\n"
                "    isnull(PBAD.bigo,'') as [비고]\n"
                "  From B_PROCESSBAD BPRO\n"
                "  LEFT JOIN P_BADQTY PBAD ON BPRO.ProcessBad_code = PBAD.ProcessBad_code AND PBAD.op_seq_sub= ?\n"
                "LEFT JOIN\n"
                "    B_PROCESSBAD1 B_PR1 ON BPRO.processbad_code = B_PR1.processbad_code\n"
                "where B_PR1.process_code = ?\n"
                "ORDER BY BPRO.processbad_name"),
            {text(runKey), text(process), text(product), runKey, process}};
}

Statement insertRow(const Row& row, qint32 quantity, const QString& machine, const codeqty::Stamp& stamp) {
    const QString& run = row.key.run;
    return {QStringLiteral("INSERT INTO P_BADQTY\n"
                           "(\n"
                           "    Prod_No, Seq, Op_seq, Op_seq_sub, ProcessBad_code, Bad_Qty, Process_Code,\n"
                           "    EquipMent_Code, Bigo, Product_code, Employee_no, Last_Date, Last_Time, User_Id\n"
                           ")\n"
                           "Values\n"
                           "(\n"
                           "    '', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?\n"
                           ")"),
            {text(run.left(11)), text(run), text(row.key.code), quantity, text(row.process), text(machine),
             text(row.remark), text(row.product), text(stamp.userId), stamp.day(), stamp.time(),
             text(stamp.userId)}};
}

Statement updateRow(const Row& row, qint32 quantity, const codeqty::Stamp& stamp) {
    return {QStringLiteral("    UPDATE  P_BADQTY\n"
                           "    SET\n"
                           "        BAD_QTY = ?,\n"
                           "        BIGO = ?,\n"
                           "        Employee_no = ?,\n"
                           "        User_id = ?,\n"
                           "        last_date = ?,\n"
                           "        last_time = ?\n"
                           "    WHERE op_seq_sub = ?\n"
                           "    and processbad_code = ?"),
            {quantity, text(row.remark), text(stamp.userId), text(stamp.userId), stamp.day(), stamp.time(),
             row.key.run, row.key.code}};
}

Statement deleteRow(const codeqty::RowKey& key) {
    return codeqty::deleteRow(QStringLiteral("P_BADQTY"), QStringLiteral("processbad_code"), key);
}

Statement runTotal(const QString& runKey, qint32 total) {
    return {QStringLiteral("UPDATE P_SM\n"
                           "SET\n"
                           "    Bad_Qty = ?\n"
                           "FROM P_SANGSAN_MASTER P_SM\n"
                           "WHERE\n"
                           "    P_SM.Op_seq_sub=?"),
            {total, runKey},
            1};
}

}  // namespace defects
