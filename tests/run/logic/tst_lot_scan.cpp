// Reading a scanned process-move ticket back as lot, product and quantity, and the round trip
// from the barcode text the ticket prints.
#include "run/logic/lot_scan.h"
#include "run/logic/run_lot_number.h"
#include "run/logic/ticket_text.h"

#include <QTest>

Q_DECLARE_METATYPE(lotscan::Fault)

using lotscan::Fault;

class TestLotScan : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void roundTrip_data();
    void roundTrip();
};

void TestLotScan::read_data() {
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("product");
    QTest::addColumn<double>("quantity");

    QTest::newRow("ticket") << "*20240304/003$CP-SL%1200*" << Fault::None << "20240304/003" << "CP-SL" << 1200.0;
    QTest::newRow("without the stars") << "A1$P1%50" << Fault::None << "A1" << "P1" << 50.0;
    QTest::newRow("scanner's carriage return and tabs")
        << "\t*A1$P1%50*\r" << Fault::None << "A1" << "P1" << 50.0;
    QTest::newRow("star inside the lot vanishes") << "*A*1$P1%5*" << Fault::None << "A1" << "P1" << 5.0;
    QTest::newRow("doubled dollar: the lot keeps one") << "A1$$P1%5" << Fault::None << "A1$" << "P1" << 5.0;
    QTest::newRow("doubled percent: the product keeps one") << "A1$P1%%5" << Fault::None << "A1" << "P1%" << 5.0;
    QTest::newRow("lot holding both separators") << "L$1%x$P1%5" << Fault::None << "L$1%x" << "P1" << 5.0;
    QTest::newRow("fractional quantity") << "A1$P1%12.5" << Fault::None << "A1" << "P1" << 12.5;
    QTest::newRow("zero quantity") << "A1$P1%0" << Fault::None << "A1" << "P1" << 0.0;
    QTest::newRow("empty lot and product are read as such") << "$%5" << Fault::None << "" << "" << 5.0;
    // The parser passes quotes through unchanged; the lot is only ever a bound value.
    QTest::newRow("quote in the lot") << "A1' OR '1'='1$P1%5" << Fault::None << "A1' OR '1'='1" << "P1" << 5.0;

    QTest::newRow("nothing") << "" << Fault::Empty << "" << "" << 0.0;
    QTest::newRow("only stars, returns and tabs") << "**\r\t*" << Fault::Empty << "" << "" << 0.0;
    QTest::newRow("no dollar") << "A1P1%5" << Fault::NotATicket << "" << "" << 0.0;
    QTest::newRow("no percent") << "A1$P15" << Fault::NotATicket << "" << "" << 0.0;
    QTest::newRow("percent before dollar") << "A1%5$P1" << Fault::NotATicket << "" << "" << 0.0;
    QTest::newRow("older picker's lot/product form") << "A1/P1" << Fault::NotATicket << "" << "" << 0.0;
    QTest::newRow("no quantity") << "A1$P1%" << Fault::BadQuantity << "" << "" << 0.0;
    QTest::newRow("letters in the quantity") << "A1$P1%5O" << Fault::BadQuantity << "" << "" << 0.0;
    QTest::newRow("negative quantity") << "A1$P1%-5" << Fault::BadQuantity << "" << "" << 0.0;
    QTest::newRow("quantity with blanks") << "A1$P1% 5" << Fault::BadQuantity << "" << "" << 0.0;
    QTest::newRow("exponent") << "A1$P1%1e3" << Fault::BadQuantity << "" << "" << 0.0;
    // A ticket prints a run's good count, a 32-bit whole number.
    QTest::newRow("largest good count") << "A1$P1%2147483647" << Fault::None << "A1" << "P1" << 2147483647.0;
    QTest::newRow("beyond any good count") << "A1$P1%2147483648" << Fault::TooLarge << "" << "" << 0.0;
    QTest::newRow("far beyond") << "A1$P1%9000000000000000000" << Fault::TooLarge << "" << "" << 0.0;
    QTest::newRow("statement after the quantity")
        << "A1$P1%5; DELETE FROM S_MATERIAL_STORE" << Fault::BadQuantity << "" << "" << 0.0;
}

void TestLotScan::read() {
    QFETCH(QString, scanned);
    QFETCH(Fault, fault);
    QFETCH(QString, lot);
    QFETCH(QString, product);
    QFETCH(double, quantity);
    const lotscan::Reading reading = lotscan::read(scanned);
    QCOMPARE(reading.fault, fault);
    QCOMPARE(reading.ticket.lot, lot);
    QCOMPARE(reading.ticket.product, product);
    QCOMPARE(reading.ticket.quantity, quantity);
}

void TestLotScan::roundTrip_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("good");
    QTest::newRow("slitting") << "003" << "CP-SL" << "1200";
    QTest::newRow("blanking") << "029" << "BK-2001" << "85";
    QTest::newRow("press, a single part") << "010" << "SF-1001" << "1";
    QTest::newRow("product code with a slash") << "003" << "SL/590-1642" << "40";
    QTest::newRow("no process code") << "" << "FG-1001" << "6";
}

void TestLotScan::roundTrip() {
    QFETCH(QString, process);
    QFETCH(QString, product);
    QFETCH(QString, good);
    const QString lot = runlot::number(QDate(2024, 3, 4), process);
    // The scanner ends its text with a carriage return.
    const lotscan::Reading reading = lotscan::read(ticket::barcodeText(lot, product, good) + QLatin1Char('\r'));
    QCOMPARE(reading.fault, Fault::None);
    QCOMPARE(reading.ticket.lot, lot);
    QCOMPARE(reading.ticket.product, product);
    QCOMPARE(reading.ticket.quantity, good.toDouble());
}

QTEST_APPLESS_MAIN(TestLotScan)
#include "tst_lot_scan.moc"
