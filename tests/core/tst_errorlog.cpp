#include "core/apppath.h"
#include "core/clock.h"
#include "core/errorlog.h"
#include "support/testenv.h"

#include <QFile>
#include <QTest>

class ErrorLogTest : public QObject {
    Q_OBJECT

private slots:
    void recordForms_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("number and location")
            << -2147217900 << "frm_S_dayReport"
            << QByteArray("[2024년03월05일 14시07분09초]\r\nERR NO(-2147217900) : Bad column     \r\n"
                          "ERR LOCATION : frm_S_dayReport / Bad column\r\n\r\n\r\n");
        QTest::newRow("number only") << 17 << "   "
                                     << QByteArray("[2024년03월05일 14시07분09초]\r\nERR NO(17) : Bad column     \r\n");
        QTest::newRow("location only") << 0 << "board"
                                       << QByteArray("ERR LOCATION : board / Bad column\r\n\r\n\r\n");
        QTest::newRow("neither") << 0 << "" << QByteArray("\r\n");
    }
    void recordForms() {
        QFETCH(int, number);
        QFETCH(QString, location);
        QFETCH(QByteArray, expected);
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        QCOMPARE(errorlog::record(when, number, "Bad column", location, "Bad column"), expected);
    }

    // A driver that fails to connect may repeat the connection string it was given.
    void aPasswordNeverReachesTheLog_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain value") << "login failed: DRIVER={FreeTDS};Server=db1;UID=sa;PWD=#541%tavrek; database =X;"
                                     << "login failed: DRIVER={FreeTDS};Server=db1;UID=sa;PWD=***; database =X;";
        QTest::newRow("braced value with a doubled brace and a semicolon")
            << "UID=sa;PWD={p}};w};Server=db1" << "UID=sa;PWD=***;Server=db1";
        QTest::newRow("at the end, another spelling") << "Uid=sa; pwd = secret" << "Uid=sa; pwd = ***";
        QTest::newRow("the long keyword") << "User=sa;Password=secret;" << "User=sa;Password=***;";
        QTest::newRow("an unclosed brace runs to the end") << "PWD={a;b" << "PWD=***";
        QTest::newRow("no password") << "no such table: T_ITEM" << "no such table: T_ITEM";
    }
    void aPasswordNeverReachesTheLog() {
        QFETCH(QString, description);
        QFETCH(QString, logged);
        const QString expected = "[2024년03월05일 14시07분09초]\r\nERR NO(-1) : " + logged + "     \r\nERR LOCATION : start / " +
                                 logged + "\r\n\r\n\r\n";
        QCOMPARE(QString::fromUtf8(errorlog::record(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), -1, description,
                                                    "start", description)),
                 expected);
    }

    void countedBatchStopHasAnEmptyMessage() {
        QCOMPARE(errorlog::record(QDateTime(), 0, QString(), "loc", QString()),
                 QByteArray("ERR LOCATION : loc / \r\n\r\n\r\n"));
    }

    void recordsAppendToTheMonthsFile() {
        testenv::Sandbox sandbox;
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        errorlog::append(1, "first", "", "");
        errorlog::append(0, "", "", "");
        Clock::pin(QDateTime(QDate(2024, 4, 1), QTime(0, 0, 0)));
        errorlog::append(0, "", "x", "m");
        QFile march(AppPath::file("202403.err"));
        QVERIFY(march.open(QIODevice::ReadOnly));
        QCOMPARE(march.readAll(), QByteArray("[2024년03월05일 14시07분09초]\r\nERR NO(1) : first     \r\n\r\n"));
        QVERIFY(QFile::exists(AppPath::file("202404.err")));
    }

    void anUnwritableLogLosesOnlyTheRecord() {
        testenv::Sandbox sandbox;
        AppPath::set(sandbox.path("no/such/folder"));
        errorlog::append(1, "lost", "here", "lost");
        QVERIFY(!QFile::exists(sandbox.path("no/such/folder")));
    }
};

QTEST_GUILESS_MAIN(ErrorLogTest)
#include "tst_errorlog.moc"
