/*
 * Builds what the part identification tag needs from the production row's Source: the statements
 * that check the run and read its lot, the tag's texts for the length check, the batch that
 * rewrites the terminal's scratch row, and the report query whose rows bandOf turns into printed
 * bands. The car-name suffix, the date text and the starred barcode each come from one helper. The
 * texts checked for length are therefore the same texts that are written.
 */
#include "history/part_tag.h"

#include <QDate>
#include <QHostAddress>

namespace parttag {

namespace {
// Joins the pieces with newlines into one statement text; each piece is read as UTF-8, so the
// Korean aliases in reportQuery pass through unchanged.
QString lines(std::initializer_list<const char*> parts) {
    QStringList out;
    for (const char* p : parts) out << QString::fromUtf8(p);
    return out.join(QLatin1Char('\n'));
}

// The first copy's car model carries the " - CAR" suffix, and scratchTexts checks it for length
// with that suffix; Car_Name3 keeps the bare name for the large print.
QString tagCarName(const Source& s) { return s.carName + QStringLiteral(" - CAR"); }
// The run number framed by asterisks: run R12 gives "*R12*", the text the report prints in the
// barcode field.
QString tagBarcode(const Source& s) { return QLatin1Char('*') + s.runNumber + QLatin1Char('*'); }

// Empties the terminal's scratch row.
Statement clearScratch(qint32 key) { return {QStringLiteral("DELETE S_DATAREPORT1 WHERE idx = ?"), {key}}; }
}  // namespace

QString dateText(const QString& endDate) {
    // Only the first ten characters are parsed, so an end date with a time after the day still
    // gives its date.
    const QDate date = QDate::fromString(endDate.left(10), QStringLiteral("yyyy-MM-dd"));
    // Empty or unparsable text keeps the tag's date layout with the numbers left blank.
    if (!date.isValid()) return QStringLiteral("년 월 일 ");
    return date.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + date.toString(QStringLiteral("MM")) +
           QStringLiteral("월 ") + date.toString(QStringLiteral("dd")) + QStringLiteral("일 ");
}

qint32 terminalKey(const QString& address) {
    bool ok = false;
    // Surrounding blanks are dropped first; the ok flag, not the returned number, decides whether
    // the text was an IPv4 address.
    const quint32 ipv4 = QHostAddress(address.trimmed()).toIPv4Address(&ok);
    // The unsigned value is reinterpreted as signed to fit the 32-bit column: 3000000000 becomes
    // -1294967296. Every text that is not an IPv4 address shares key 0.
    return ok ? static_cast<qint32>(ipv4) : 0;
}

// print takes an empty result as a run whose production is not finished and stops there.
Statement runQuantity(const QString& runNumber) {
    return {lines({"select  p_sm.Qty", "from p_sangsan_master p_sm", "where p_sm.op_seq_sub = ?"}), {runNumber}};
}

// lotOf reads a NULL lot number as no lot at all, and a missing row as the empty lot.
Statement runLot(const QString& runNumber) {
    return {lines({"select  p_sm.lot_no", "from p_sangsan_master p_sm", "where p_sm.op_seq_sub = ?"}), {runNumber}};
}

// The column names here must stay in step with scratchRows, because textsFit checks these texts in
// place of the ones written there; the quantity is a number and is not checked.
QList<entered::ColumnText> scratchTexts(const Source& s, const QString& lot) {
    const QString table = QStringLiteral("S_DATAREPORT1");
    return {{table, QStringLiteral("Process_name"), s.processName, QStringLiteral("공정명")},
            {table, QStringLiteral("Car_Name"), tagCarName(s), QStringLiteral("차종명")},
            {table, QStringLiteral("Car_Name3"), s.carName, QStringLiteral("차종명")},
            {table, QStringLiteral("Jakup_Date"), dateText(s.endDate), QStringLiteral("생산일자")},
            {table, QStringLiteral("Product_code"), s.productCode, QStringLiteral("제품코드")},
            {table, QStringLiteral("Pumbun"), s.partNumber, QStringLiteral("품번")},
            {table, QStringLiteral("Product_name"), s.productName, QStringLiteral("품명")},
            {table, QStringLiteral("Lot_no"), lot, QStringLiteral("LOT_NO")},
            {table, QStringLiteral("BarCode"), tagBarcode(s), QStringLiteral("바코드")},
            {table, QStringLiteral("employee_name"), s.workerName, QStringLiteral("작업자")},
            {table, QStringLiteral("op_seq_sub"), s.runNumber, QStringLiteral("생산실적순번")}};
}

// Each derived text is made once, so both copies carry identical values.
Batch scratchRows(const Source& s, const QString& lot, qint32 key) {
    const QString carName = tagCarName(s);
    const QString date = dateText(s.endDate);
    const QString barcode = tagBarcode(s);
    const QString remark;  // the grid has no remark column and the tag prints none

    Batch batch;
    // Deleting first keeps one row per key: without it a second print would add a row, and the
    // report, which reads every row with this idx, would show one band per print.
    batch << clearScratch(key);
    // Fifteen columns, fifteen placeholders and fifteen values in the same order; Qty and
    // Palette_ea both take the good quantity, and bandOf reads it back from Palette_ea.
    batch << Statement{lines({"INSERT into S_DATAREPORT1", "(", "    idx", "    ,Process_name", "    ,Car_Name",
                              "    ,Car_Name3", "    ,Qty", "    ,Palette_ea", "    ,Jakup_Date", "    ,Product_code",
                              "    ,Pumbun", "    ,Product_name", "    ,Lot_no", "    ,BarCode", "    ,employee_name",
                              "    ,Bigo", "    ,op_seq_sub", ")", "Values", "(", "    ?", "    ,?", "    ,?", "    ,?",
                              "    ,?", "    ,?", "    ,?", "    ,?", "    ,?", "    ,?", "    ,?", "    ,?", "    ,?",
                              "    ,?", "    ,?", " )"}),
                       {key, s.processName, carName, s.carName, s.goodQuantity, s.goodQuantity, date, s.productCode,
                        s.partNumber, s.productName, lot, barcode, s.workerName, remark, s.runNumber}};
    // The second copy goes into the 2 columns of the same row rather than into a row of its own,
    // so one row makes one band holding both tags; the key comes last, for the where clause.
    batch << Statement{lines({"UPDATE S_DATAREPORT1", "SET", "    Process_name2 = ?", "    ,Car_Name2 = ?",
                              "    ,Qty2 = ?", "    ,Palette_ea2 = ?", "    ,Jakup_Date2 = ?", "    ,Product_code2 = ?",
                              "    ,Pumbun2 = ?", "    ,Product_name2 = ?", "    ,Lot_no2 = ?", "    ,BarCode2 = ?",
                              "    ,employee_name2 = ?", "    ,Bigo2 = ?", "    ,op_seq_sub2 = ?", "    where idx = ?"}),
                       {s.processName, carName, s.goodQuantity, s.goodQuantity, date, s.productCode, s.partNumber,
                        s.productName, lot, barcode, s.workerName, remark, s.runNumber, key}};
    return batch;
}

Statement reportQuery(qint32 key) {
    // The Korean aliases are the names bandOf looks fields up by; renaming one here means renaming
    // it there too.
    return {lines({"SELECT Process_Name AS 공정명, Product_Name AS 품명, Car_Name AS 차종명, Car_Name3 AS 차종명3, "
                   "Pumbun AS 품번, Qty AS [LOT 수량], Palette_ea AS 용기수량, employee_name AS 작업자, "
                   "Jakup_Date AS 작업일자, Lot_no AS LOT_NO, BarCode AS 바코드, Bigo AS 비고, Process_Name2 AS 공정명2, "
                   "Product_Name2 AS 품명2, Car_Name2 AS 차종명2, Pumbun2 AS 품번2, Qty2 AS [LOT 수량2], "
                   "Palette_ea2 AS 용기수량2, employee_name2 AS 작업자2, Jakup_Date2 AS 작업일자2, Lot_no2 AS LOT_NO2, "
                   "BarCode2 AS 바코드2, Bigo2 AS 비고2, op_seq_sub AS 세부전표번호, op_seq_sub2 AS 세부전표번호2 "
                   "FROM S_DATAREPORT1",
                   "WHERE idx = ?"}),
            {key}};
}

Band bandOf(const RecordSet& row) {
    // Fields are looked up by alias, and each value is taken as text, numbers included.
    auto text = [&row](const char* field) { return row.field(QString::fromUtf8(field)).toString(); };
    Band band;
    // The brace order follows Copy's members: car model, part number, quantity (용기수량), date, lot,
    // worker, run number.
    band.left = {text("차종명"), text("품번"), text("용기수량"), text("작업일자"),
                 text("LOT_NO"), text("작업자"), text("세부전표번호")};
    band.right = {text("차종명2"), text("품번2"), text("용기수량2"), text("작업일자2"),
                  text("LOT_NO2"), text("작업자2"), text("세부전표번호2")};
    // Only the first copy's barcode and bare car model (Car_Name3) are read, and both tags of the
    // band print them.
    band.barcode = text("바코드");
    band.bigCarName = text("차종명3");
    return band;
}

}  // namespace parttag
