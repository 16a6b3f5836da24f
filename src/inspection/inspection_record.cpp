/*
 * Builds the SQL for a self-inspection record, meaning one header row in Q_CHOJUNGJONGTEST_RESULT
 * and one item row per inspection item in its _SUB table, all keyed by product, shift
 * (process_juya) and work order seq. itemsQuery reads the standard's items with this shift's
 * readings. storedRecordQuery and storedItemsQuery read what is already stored, and saveBatch uses
 * that to choose between inserting a new record and updating the stored one. The header statements
 * expect one affected row, so a header another terminal changed or created since that read does
 * not meet the count.
 */
#include "inspection/inspection_record.h"

#include "core/settings.h"

namespace inspection {
namespace {

// Dates and times are stored as text: a date as yyyy-MM-dd and a time as HHmmss, so 14:05:09 is
// written "140509".
const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kTime = QStringLiteral("HHmmss");

// The check and result columns hold the text "1" for true and "0" for false.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Yields the nine reading columns x1 to x9 of the item row, each NULL read as empty; for i = 3 the
// line is ISNULL(Q_SRS.x3,'') As [x3], ending in a comma because more columns follow.
QString readingColumns() {
    QString lines;
    for (int i = 1; i <= 9; ++i) lines += QStringLiteral("    ISNULL(Q_SRS.x%1,'') As [x%1],\n").arg(i);
    return lines;
}

// Only while this shift's record is not stored: when another terminal has saved it since the
// save read the stored record, the insert touches no row and the whole save stops.
Statement recordInsert(const RecordKey& key, const RecordValues& v) {
    // The 19 values fill the columns in order and the last three key values feed the NOT EXISTS
    // check, 22 placeholders in all. prod_no, lot_no and bigo are empty and process_test_select is
    // "0". The verdict decides where the whole quantity counts: 50 inspected and passed gives pass
    // 50 and bad 0, while failed gives pass 0 and bad 50. process_num takes drawnNumber(), the
    // same value saveBatch gives every new item row.
    Statement s{QStringLiteral("Insert into Q_CHOJUNGJONGTEST_RESULT\n"
                               "    (prod_no,\n"
                               "    seq,\n"
                               "    product_code,\n"
                               "    process_test_num,\n"
                               "    process_test_check,\n"
                               "    process_test_result,\n"
                               "    process_test_select,\n"
                               "    process_test_su,\n"
                               "    process_tester_id,\n"
                               "    lot_no,\n"
                               "    process_test_date,\n"
                               "    process_pass_su,\n"
                               "    process_bad_su,\n"
                               "    process_num,\n"
                               "    process_juya,\n"
                               "    bigo,\n"
                               "    last_date,\n"
                               "    last_time,\n"
                               "    user_id)\n"
                               "Select\n"
                               "    ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?\n"
                               "WHERE NOT EXISTS (SELECT 1 FROM Q_CHOJUNGJONGTEST_RESULT\n"
                               "                  WHERE product_code = ?\n"
                               "                  AND process_juya = ?\n"
                               "                  AND seq = ?)"),
                {QString(), key.seq, key.product, v.standard, flag(v.complete), flag(v.passed),
                 QStringLiteral("0"), v.quantity, v.inspector, QString(), v.inspectionDate.toString(kDate),
                 v.passed ? v.quantity : 0, v.passed ? 0 : v.quantity, drawnNumber(), key.juya, QString(),
                 v.now.toString(kDate), v.now.toString(kTime), gsUserID, key.product, key.juya, key.seq}};
    s.expectedRows = 1;
    return s;
}

// Changes the stored header in place, keeps its number, inspection date and standard, and empties
// lot_no and bigo. The last WHERE line matches only while last_date and last_time, joined by one
// space exactly as storedRecordQuery reads them, still equal lastSaved. A save by another terminal
// writes a new stamp, so this update then touches no row and misses the expected count of one.
Statement recordUpdate(const RecordKey& key, const RecordValues& v, const QString& lastSaved) {
    Statement s{QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT\n"
                               "SET \n"
                               "       process_test_check = ?,\n"
                               "       process_test_result = ?,\n"
                               "       process_test_select = ?,\n"
                               "       process_test_su = ?,\n"
                               "       process_tester_id = ?,\n"
                               "       lot_no = ?,\n"
                               "       bigo = ?,\n"
                               "       process_pass_su = ?,\n"
                               "       process_bad_su = ?,\n"
                               "       last_date = ?,\n"
                               "       last_time = ?,\n"
                               "       user_id = ?\n"
                               "WHERE  product_code = ?\n"
                               "AND process_juya = ?\n"
                               "AND seq = ?\n"
                               "AND ISNULL(last_date, '') + ' ' + ISNULL(last_time, '') = ?"),
                {flag(v.complete), flag(v.passed), QStringLiteral("0"), v.quantity, v.inspector, QString(), QString(),
                 v.passed ? v.quantity : 0, v.passed ? 0 : v.quantity, v.now.toString(kDate), v.now.toString(kTime),
                 gsUserID, key.product, key.juya, key.seq, lastSaved}};
    s.expectedRows = 1;
    return s;
}

// Its 22 placeholders need row.readings to hold exactly nine values, x1 to x9, between the six
// leading and seven trailing values; any other count shifts every later value into the wrong
// column. number and date must be the header's process_num and inspection date, because itemsQuery
// finds item rows by joining on process_num.
Statement itemInsert(const RecordKey& key, const RecordValues& v, const QVariant& number, const QString& date,
                     const ItemRow& row) {
    QVariantList params{key.seq, v.standard, row.item, date, key.product, number};
    for (const QString& x : row.readings) params << x;
    params << row.check << row.verdict << key.juya << row.remark << v.now.toString(kDate) << v.now.toString(kTime)
           << gsUserID;
    return Statement{QStringLiteral("Insert into Q_CHOJUNGJONGTEST_RESULT_SUB\n"
                                    "    (seq,\n"
                                    "    process_test_num,\n"
                                    "    process_test_num_sub,\n"
                                    "    process_test_date,\n"
                                    "    product_code,\n"
                                    "    process_num,\n"
                                    "    x1,\n    x2,\n    x3,\n    x4,\n    x5,\n    x6,\n    x7,\n    x8,\n    x9,\n"
                                    "    process_check,\n"
                                    "    process_test_result_sub,\n"
                                    "    process_juya,\n"
                                    "    contents_sub,\n"
                                    "    last_date,\n"
                                    "    last_time,\n"
                                    "    user_id)\n"
                                    "Values\n"
                                    "    (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     params};
}

// Rewrites one stored item row found by product, shift, item number and seq. Like the insert, it
// needs exactly nine readings to line up its twenty placeholders, and it writes the time column
// empty.
Statement itemUpdate(const RecordKey& key, const RecordValues& v, const ItemRow& row) {
    QVariantList params;
    for (const QString& x : row.readings) params << x;
    params << row.check << row.verdict << row.remark << v.now.toString(kDate) << v.now.toString(kTime) << QString()
           << gsUserID << key.product << key.juya << row.item << key.seq;
    Statement s{QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT_SUB\n"
                               "SET \n"
                               "       x1 = ?,\n       x2 = ?,\n       x3 = ?,\n       x4 = ?,\n       x5 = ?,\n"
                               "       x6 = ?,\n       x7 = ?,\n       x8 = ?,\n       x9 = ?,\n"
                               "       process_check = ?,\n"
                               "       process_test_result_sub = ?,\n"
                               "       contents_sub = ?,\n"
                               "       last_date = ?,\n"
                               "       last_time = ?,\n"
                               "       time = ?,\n"
                               "       user_id = ?\n"
                               "WHERE  product_code = ?\n"
                               "and process_juya = ?\n"
                               "AND process_test_num_sub = ?\n"
                               "AND seq = ?"),
                params};
    // An item row that is no longer stored touches no row and so does not meet the expected count
    // of one.
    s.expectedRows = 1;
    return s;
}

}  // namespace

// Maps the shift text to process_juya: "주간" gives 1, and any other text, empty included, gives 0.
int juya(const QString& shiftText) { return shiftText == QStringLiteral("주간") ? 1 : 0; }

// Lists every item of the product's registered standard (reg_yn = '1') in sortby order, with this
// shift's readings, check, verdict and remark where stored and empty text otherwise. The
// placeholders take juya and seq for the header, seq for the work order, seq and juya for the item
// rows, then the product. With no stored header, Q_SR.process_num is NULL, so no item row joins
// and every reading comes back empty. A work order of another product yields no rows at all.
Statement itemsQuery(const RecordKey& key) {
    return Statement{
        QStringLiteral("Select \n"
                       "    Q_SSS.process_test_num_sub As [세부출하검사번호],\n"
                       "    B_TLT.testlist_type_name As [유형명],\n"
                       "    B_TL.testlist_code As [검사항목코드],\n"
                       "    B_TL.testlist_name As [항목명],\n"
                       "    Q_SSS.spec_std As [기준],\n"
                       "    Q_SSS.spec_min As [MIN],\n"
                       "    Q_SSS.spec_max As [MAX],\n"
                       "    Q_SSS.spec_unit As [단위],\n"
                       "    Q_SSS.process_test_gu As [검사구],\n"
                       "    Q_SSS.process_siryo_su As [시료수],\n") +
            readingColumns() +
            QStringLiteral("    ISNULL(Q_SRS.process_check,'') As [검사확인],\n"
                           "    ISNULL(Q_SRS.process_test_result_sub,'') As [판정],\n"
                           "    ISNULL(Q_SRS.contents_sub,'') As [비고],\n"
                           // The inspector the screen names: the record's, also one no longer among the
                           // employees, so that a save keeps him; else the work order's worker, whom a
                           // save then records.
                           "    ISNULL(NULLIF(Q_SR.process_tester_id,''),ISNULL(B_EM2.employee_no,'')) As [검사자사번],\n"
                           "    CONVERT(varchar,ISNULL(process_test_check,'0')) As [등록완료유무],\n"
                           "    CASE WHEN ISNULL(Q_SR.process_tester_id,'') = '' THEN B_EM2.employee_name\n"
                           "         ELSE B_EM.employee_name END As [검사자]\n"
                           "From B_PRODUCT_MASTER B_PM\n"
                           "join B_CAR B_C On B_PM.car_code = B_C.car_code\n"
                           "JOIN Q_CHOJUNGJONGTEST_STD Q_SS On B_PM.product_code = Q_SS.product_code\n"
                           "JOIN Q_CHOJUNGJONGTEST_STD_SUB Q_SSS On Q_SS.process_test_num = Q_SSS.process_test_num \n"
                           "LEFT JOIN Q_CHOJUNGJONGTEST_RESULT Q_SR On b_pm.product_code = Q_SR.product_code\n"
                           "AND Q_SR.process_juya = ? AND Q_SR.seq = ?\n"
                           "JOIN B_JAKUPJISI_MASTER B_JM On B_JM.product_code = B_PM.product_code\n"
                           "AND B_JM.seq = ?\n"
                           // The item rows of this shift only: both shifts' records may share a number.
                           "LEFT JOIN Q_CHOJUNGJONGTEST_RESULT_SUB Q_SRS On Q_SSS.process_test_num_sub = "
                           "Q_SRS.process_test_num_sub\n"
                           "and Q_SR.process_num = Q_SRS.process_num AND q_srs.seq = ? AND Q_SRS.process_juya = ?\n"
                           "JOIN B_TESTLIST B_TL On Q_SSS.testlist_code = B_TL.testlist_code\n"
                           "JOIN B_TESTLIST_TYPE B_TLT On B_TL.testlist_type_code = B_TLT.testlist_type_code\n"
                           "LEFT JOIN B_EMPLOYEE B_EM ON B_EM.employee_no = Q_SR.process_tester_id\n"
                           "LEFT JOIN B_EMPLOYEE B_EM2 ON B_EM2.employee_no = B_JM.employee_no\n"
                           "where 1=1\n"
                           "AND Q_SS.product_code = ?\n"
                           "and q_ss.reg_yn = '1'\n"
                           "Order By Q_SSS.sortby"),
        {key.juya, key.seq, key.seq, key.seq, key.juya, key.product}};
}

// Returns one row when this shift's record is stored and none otherwise: its number, its
// inspection date and the last-saved stamp that recordUpdate compares against.
Statement storedRecordQuery(const RecordKey& key) {
    return Statement{QStringLiteral("SELECT process_num, process_test_date,\n"
                                    "ISNULL(last_date, '') + ' ' + ISNULL(last_time, '')\n"
                                    "FROM Q_CHOJUNGJONGTEST_RESULT\n"
                                    "WHERE product_code = ?\n"
                                    "AND process_juya = ?\n"
                                    "and seq = ?"),
                     {key.product, key.juya, key.seq}};
}

// Returns the item numbers already stored for this shift; saveBatch updates rows whose item is
// among StoredRecord::items and inserts the rest.
Statement storedItemsQuery(const RecordKey& key) {
    return Statement{QStringLiteral("SELECT process_test_num_sub FROM Q_CHOJUNGJONGTEST_RESULT_SUB\n"
                                    "WHERE product_code = ?\n"
                                    "and process_juya = ?\n"
                                    "AND seq = ?"),
                     {key.product, key.juya, key.seq}};
}

// Returns the standard's picture path, empty text when the path is NULL, and no row for an unknown
// standard.
Statement picturePathQuery(const QString& standard) {
    return Statement{QStringLiteral("Select\n"
                                    "    ISNULL(path,'')\n"
                                    "From\n"
                                    "    Q_CHOJUNGJONGTEST_STD\n"
                                    "Where\n"
                                    "    process_test_num = ?"),
                     {standard}};
}

// Without a stored record, sets the number draw and inserts the header and then every row, each
// item using drawnNumber() and the inspection date. With a stored record, updates the header
// against its last-saved stamp first and then each row. Items already stored are updated, and
// items not yet stored are inserted under the stored number and date, so they join the same
// record.
Batch saveBatch(const RecordKey& key, const RecordValues& values, const std::optional<StoredRecord>& stored,
                const QList<ItemRow>& rows) {
    Batch batch;
    if (!stored) {
        batch.draw = recordNumberDraw(values.inspectionDate);
        batch << recordInsert(key, values);
        for (const ItemRow& row : rows)
            batch << itemInsert(key, values, drawnNumber(), values.inspectionDate.toString(kDate), row);
        return batch;
    }
    batch << recordUpdate(key, values, stored->lastSaved);
    for (const ItemRow& row : rows) {
        if (stored->items.contains(row.item))
            batch << itemUpdate(key, values, row);
        else
            batch << itemInsert(key, values, stored->number, stored->date, row);
    }
    return batch;
}

// Names the header table and its process_num column with the inspection date formatted yyyyMMdd;
// saveBatch sets it only for a new record, so a stored record keeps its number.
NumberDraw recordNumberDraw(const QDate& inspectionDate) {
    return NumberDraw{QStringLiteral("Q_CHOJUNGJONGTEST_RESULT"), QStringLiteral("process_num"),
                      inspectionDate.toString(QStringLiteral("yyyyMMdd")), QString(), {}};
}

// Deletes the header and then the item rows of this product, shift and work order only; the other
// shift's record for the same work order stays.
Batch deleteBatch(const RecordKey& key) {
    Batch batch;
    batch << Statement{QStringLiteral("DELETE Q_CHOJUNGJONGTEST_RESULT\n"
                                      "WHERE product_code = ?\n"
                                      "AND process_juya =  ?\n"
                                      "AND seq = ?"),
                       {key.product, key.juya, key.seq}}
          << Statement{QStringLiteral("DELETE Q_CHOJUNGJONGTEST_RESULT_sub\n"
                                      "WHERE product_code = ?\n"
                                      "AND process_juya = ?\n"
                                      "AND seq = ?"),
                       {key.product, key.juya, key.seq}};
    return batch;
}

}  // namespace inspection
