// The older lot picker's rules: reading a "lot/product" label, the lot list of the
// work-in-process store, the first-in-first-out question and the check of a scanned lot, the
// statements run on a fixture store.
#include "core/clock.h"
#include "core/db/database.h"
#include "platform/messagebox.h"
#include "run/logic/lot_fixture.h"
#include "run/logic/older_lots.h"
#include "support/testenv.h"

#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(olderlots::ScanFault)
Q_DECLARE_METATYPE(olderlots::Fifo)
Q_DECLARE_METATYPE(olderlots::ScanStock)

using olderlots::Fifo;
using olderlots::ScanFault;
using olderlots::ScanStock;

namespace {

const QString kLocation = QStringLiteral("tst_older_lot_picker_rules");

void openStore() { lotsteps::openPlantWith({"altrun_lots_older.sql"}); }

// The embedded database's statements read the lots' balances; SQL Server's sum every lot.
constexpr Connection::Dialect kServers[] = {Connection::Dialect::Sqlite, Connection::Dialect::SqlServer};

// "lot:stock" per listed row, in the order listed, by the statement the server is sent.
QStringList listed(const QString& product, Connection::Dialect server) {
    QStringList out;
    if (!gfOPEN_RS(olderlots::lotList(product, Clock::today(), server), false, kLocation)) return out;
    for (; !gRs.eof(); gRs.moveNext())
        out << QStringLiteral("%1:%2").arg(gRs.field(0).toString()).arg(gRs.field(1).toDouble());
    gRs.close();
    return out;
}

}  // namespace

class TestOlderLotPickerRules : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.begin(); }
    void cleanup() { fixture.end(); }

    void read_data();
    void read();
    void lotList_data();
    void lotList();
    void lotOrder_data();
    void lotOrder();
    void firstInFirstOut_data();
    void firstInFirstOut();
    void scannedLot_data();
    void scannedLot();

private:
    lotsteps::Fixture fixture;
};

void TestOlderLotPickerRules::read_data() {
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<ScanFault>("fault");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("product");
    QTest::newRow("label") << "A1/P1" << ScanFault::None << "A1" << "P1";
    QTest::newRow("framed by stars, carriage return last") << "*A1/P1*\r" << ScanFault::None << "A1" << "P1";
    QTest::newRow("further parts ignored") << "A1/P1/X9" << ScanFault::None << "A1" << "P1";
    QTest::newRow("empty product part") << "A1/" << ScanFault::None << "A1" << "";
    QTest::newRow("quotes pass through, bound later") << "A1'--/P1" << ScanFault::None << "A1'--" << "P1";
    QTest::newRow("nothing") << "" << ScanFault::Empty << "" << "";
    QTest::newRow("only stars and returns") << "**\r" << ScanFault::Empty << "" << "";
    QTest::newRow("no slash") << "A1P1" << ScanFault::NoSlash << "" << "";
    QTest::newRow("the other ticket's form") << "*A1$P1%5*" << ScanFault::NoSlash << "" << "";
}

void TestOlderLotPickerRules::read() {
    QFETCH(QString, scanned);
    QFETCH(ScanFault, fault);
    QFETCH(QString, lot);
    QFETCH(QString, product);
    const olderlots::ScanReading reading = olderlots::read(scanned);
    QCOMPARE(reading.fault, fault);
    QCOMPARE(reading.label.lot, lot);
    QCOMPARE(reading.label.product, product);
}

void TestOlderLotPickerRules::lotList_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("lots");  // sorted
    // Used-up, overdrawn and future lots and the lot-less rows stay out; "0" with stock is
    // listed; AB10 is listed once despite its two receipts.
    QTest::newRow("lots with stock") << "OL-P1" << QStringList{"0:50", "AA9:5", "AB10:10", "AB2:4", "ABX1:7"};
    QTest::newRow("rows booked in small letters count") << "OL-P2" << QStringList{"A1:6", "A2:3"};
    QTest::newRow("product no longer in use") << "OL-OFF" << QStringList{};
    QTest::newRow("product without a car model") << "OL-NOCAR" << QStringList{};
    QTest::newRow("unknown product") << "OL-NONE" << QStringList{};
    QTest::newRow("quote in the product") << "OL-P1' OR '1'='1" << QStringList{};
}

void TestOlderLotPickerRules::lotList() {
    QFETCH(QString, product);
    QFETCH(QStringList, lots);
    openStore();
    for (const Connection::Dialect server : kServers) {
        QStringList got = listed(product, server);
        got.sort();
        QCOMPARE(got, lots);
    }
    QVERIFY(msgbox::script::shown().isEmpty());
}

void TestOlderLotPickerRules::lotOrder_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("lots");  // in the order listed
    // First two characters, then a third that is no digit before one; AB10 and AB2 are alike
    // in both and come in lot-number order.
    QTest::newRow("first two characters, then a third that is no digit")
        << "OL-P1" << QStringList{"0:50", "AA9:5", "ABX1:7", "AB10:10", "AB2:4"};
    // Lots alike in both keys are not listed as they were registered; the used-up one not at all.
    QTest::newRow("lot-number order, not registration order")
        << "OL-P3" << QStringList{"20240301/010:30", "20240302/010:40", "20240303/010:20"};
}

void TestOlderLotPickerRules::lotOrder() {
    QFETCH(QString, product);
    QFETCH(QStringList, lots);
    openStore();
    for (const Connection::Dialect server : kServers) QCOMPARE(listed(product, server), lots);
}

void TestOlderLotPickerRules::firstInFirstOut_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("workDate");
    QTest::addColumn<Fifo>("result");
    QTest::addColumn<QString>("olderLot");
    QTest::newRow("oldest lot with stock") << "AB10" << "2024-03-04" << Fifo::Oldest << "";
    // The lot-less rows and the used-up UP1 came in earlier and do not hide AB10.
    QTest::newRow("newer lot: the oldest with stock first") << "AA9" << "2024-03-04" << Fifo::OlderWaiting << "AB10";
    QTest::newRow("same day, later row") << "AB2" << "2024-03-04" << Fifo::OlderWaiting << "AB10";
    QTest::newRow("in small letters") << "ab2" << "2024-03-04" << Fifo::OlderWaiting << "AB10";
    QTest::newRow("older lot booked after the work date") << "AB2" << "2024-02-28" << Fifo::Oldest << "";
    QTest::newRow("no lot chosen") << "0" << "2024-03-04" << Fifo::Oldest << "";
    QTest::newRow("lot not in the store") << "ZZ" << "2024-03-04" << Fifo::Unknown << "";
    QTest::newRow("quote in the lot") << "AB2' OR '1'='1" << "2024-03-04" << Fifo::Unknown << "";
}

void TestOlderLotPickerRules::firstInFirstOut() {
    QFETCH(QString, lot);
    QFETCH(QString, workDate);
    QFETCH(Fifo, result);
    QFETCH(QString, olderLot);
    openStore();
    const olderlots::FifoCheck check = olderlots::checkFirstInFirstOut("OL-P1", lot, workDate, kLocation);
    QCOMPARE(check.result, result);
    QCOMPARE(check.olderLot, olderLot);
    QVERIFY(msgbox::script::shown().isEmpty());
}

void TestOlderLotPickerRules::scannedLot_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<ScanStock>("stock");
    QTest::addColumn<QString>("spelled");  // the lot as the store spells it
    QTest::newRow("lot with stock") << "OL-P1" << "AB2" << ScanStock::InStock << "AB2";
    QTest::newRow("in small letters") << "OL-P1" << "ab2" << ScanStock::InStock << "AB2";
    QTest::newRow("used up") << "OL-P1" << "UP1" << ScanStock::Unknown << "";
    QTest::newRow("overdrawn") << "OL-P1" << "NEG1" << ScanStock::UsedUp << "NEG1";
    QTest::newRow("booked after today") << "OL-P1" << "FUT1" << ScanStock::Unknown << "";
    QTest::newRow("unknown lot") << "OL-P1" << "ZZ" << ScanStock::Unknown << "";
    QTest::newRow("another product's lot") << "OL-P1" << "A1" << ScanStock::Unknown << "";
    QTest::newRow("booked in small letters") << "OL-P2" << "A2" << ScanStock::InStock << "A2";
    QTest::newRow("product without a class") << "OL-NOABC" << "X3" << ScanStock::Unknown << "";
    QTest::newRow("statement in the lot")
        << "OL-P1" << "AB2'; DELETE FROM S_PRODUCT_STORE; --" << ScanStock::Unknown << "";
}

void TestOlderLotPickerRules::scannedLot() {
    QFETCH(QString, product);
    QFETCH(QString, lot);
    QFETCH(ScanStock, stock);
    QFETCH(QString, spelled);
    openStore();
    const int storeRows = testenv::scalar("SELECT COUNT(*) FROM S_PRODUCT_STORE").toInt();
    const QVariantList row = gfGET_ROW(olderlots::scannedLot(product, lot, Clock::today()), kLocation);
    QCOMPARE(olderlots::scanStock(row), stock);
    if (!spelled.isEmpty()) QCOMPARE(row.at(2).toString(), spelled);
    QVERIFY(msgbox::script::shown().isEmpty());
    QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM S_PRODUCT_STORE").toInt(), storeRows);
}

QTEST_MAIN(TestOlderLotPickerRules)
#include "tst_older_lot_picker_rules.moc"
