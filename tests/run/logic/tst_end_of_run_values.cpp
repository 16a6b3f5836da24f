// The values the end of a run reads from the run screen's captions: the end time, the elapsed
// minutes, the counts, which caption stops the end when it cannot be read, and the times that
// cannot be booked.
#include "run/logic/end_messages.h"
#include "run/logic/end_of_run.h"

#include <QTest>

namespace {

endrun::Captions readable() {
    endrun::Captions c;
    c.workOrderKey = QStringLiteral("20240304011001");
    c.runKey = QStringLiteral("20240304091001");
    c.good = QStringLiteral("12");
    c.goodAtLoad = QStringLiteral("20");
    c.defects = QStringLiteral("2");
    c.headcount = QStringLiteral("3");
    c.minutes = QStringLiteral("585분");
    c.endDate = QStringLiteral("2024-03-05");
    c.startDate = QStringLiteral("2024-03-05");
    c.startTime = QStringLiteral("08:00");
    return c;
}

}  // namespace

class TestEndOfRunValues : public QObject {
    Q_OBJECT
private slots:
    void endTime_data();
    void endTime();
    void minutes_data();
    void minutes();
    void ticketRequired_data();
    void ticketRequired();
    void counts();
    void unreadable_data();
    void unreadable();
    void times_data();
    void times();
};

void TestEndOfRunValues::endTime_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("time");
    QTest::newRow("entered") << "09:10" << "09:10";
    QTest::newRow("none entered: now") << "" << "17:45";
    QTest::newRow("24:30") << "24:30" << "00:30";
}

void TestEndOfRunValues::endTime() {
    QFETCH(QString, caption);
    QFETCH(QString, time);
    QCOMPARE(endrun::endTime(caption, QTime(17, 45, 12)), time);
}

void TestEndOfRunValues::minutes_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("minutes");  // -1: unreadable
    QTest::newRow("585분") << "585분" << 585;
    QTest::newRow("half rounds to even") << "12.5분" << 12;
    QTest::newRow("no 분") << "585" << -1;
    QTest::newRow("분 alone") << "분" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestEndOfRunValues::minutes() {
    QFETCH(QString, caption);
    QFETCH(int, minutes);
    const std::optional<qint32> m = endrun::minutes(caption);
    QCOMPARE(m ? *m : -1, minutes);
}

void TestEndOfRunValues::ticketRequired_data() {
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("boardProcess");
    QTest::addColumn<bool>("required");
    QTest::newRow("finished product") << "완제품" << "010" << true;
    QTest::newRow("coil") << "반제품" << "003" << true;
    QTest::newRow("blanking") << "자재" << "029" << true;
    QTest::newRow("semi-finished at the press") << "반제품" << "010" << false;
    QTest::newRow("inspection") << "반제품" << "028" << false;
}

void TestEndOfRunValues::ticketRequired() {
    QFETCH(QString, productType);
    QFETCH(QString, boardProcess);
    QFETCH(bool, required);
    QCOMPARE(endrun::ticketRequired(productType, boardProcess), required);
}

void TestEndOfRunValues::counts() {
    QString failure;
    const std::optional<endrun::Values> v = endrun::read(readable(), QTime(17, 45), &failure);
    QVERIFY2(v, qPrintable(failure));
    QCOMPARE(v->good, 12);
    QCOMPARE(v->goodSinceLoad, qint64(-8));
    QCOMPARE(v->defects, 2);
    QCOMPARE(v->headcount, qint16(3));
    QCOMPARE(v->minutes, 585);
    QCOMPARE(v->endDate, QDate(2024, 3, 5));
    QCOMPARE(v->endTime, QStringLiteral("17:45"));
}

void TestEndOfRunValues::unreadable_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("failure");
    QTest::newRow("good") << "good" << "" << "양품수량을 읽을 수 없습니다: \"\"";
    QTest::newRow("good at load") << "goodAtLoad" << "x" << "불러온 양품수량을 읽을 수 없습니다: \"x\"";
    QTest::newRow("defects beyond 32 bits") << "defects" << "3000000000" << "불량수량을 읽을 수 없습니다: \"3000000000\"";
    QTest::newRow("headcount beyond 16 bits") << "headcount" << "40000" << "작업인원을 읽을 수 없습니다: \"40000\"";
    QTest::newRow("negative good") << "good" << "-1" << "양품수량을 읽을 수 없습니다: \"-1\"";
    QTest::newRow("negative defects") << "defects" << "-1" << "불량수량을 읽을 수 없습니다: \"-1\"";
    QTest::newRow("negative headcount") << "headcount" << "-2" << "작업인원을 읽을 수 없습니다: \"-2\"";
    // Good and defects make the mold shots, a 32-bit column; the other counts are 12 and 2.
    QTest::newRow("mold shots beyond 32 bits") << "good" << "2147483646" << "양품수량과 불량수량의 합이 너무 큽니다: \"2147483646 + 2\"";
    QTest::newRow("minutes") << "minutes" << "" << "경과시간을 읽을 수 없습니다: \"\"";
    QTest::newRow("end date") << "endDate" << "2024-13-01" << "종료일자를 읽을 수 없습니다: \"2024-13-01\"";
}

void TestEndOfRunValues::unreadable() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, failure);
    endrun::Captions c = readable();
    QString* field = caption == QLatin1String("good")         ? &c.good
                     : caption == QLatin1String("goodAtLoad") ? &c.goodAtLoad
                     : caption == QLatin1String("defects")    ? &c.defects
                     : caption == QLatin1String("headcount")  ? &c.headcount
                     : caption == QLatin1String("minutes")    ? &c.minutes
                                                              : &c.endDate;
    *field = text;
    QString reason;
    QVERIFY(!endrun::read(c, QTime(17, 45), &reason));
    QCOMPARE(reason, failure);
}

void TestEndOfRunValues::times_data() {
    QTest::addColumn<QString>("start");    // start date and time captions
    QTest::addColumn<QString>("endDate");  // the clock's date
    QTest::addColumn<QString>("endTime");  // the end-time caption; empty: now's
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("refusal");  // empty: the times are booked

    const QString start = QStringLiteral("2024-03-05 08:00");
    const auto refused = [&start](const char* end, int minutes) {
        return endsteps::timesRefused(start, QString::fromUtf8(end), minutes);
    };
    QTest::newRow("clock set back half an hour")
        << start << "2024-03-05" << "" << QTime(7, 30, 40) << "-30분" << refused("2024-03-05 07:30", -30);
    QTest::newRow("clock set back nine hours, to the day before")
        << start << "2024-03-04" << "" << QTime(23, 0) << "-540분" << refused("2024-03-04 23:00", -540);
    // The clock has not ticked since it was set back: the minutes still look sound.
    QTest::newRow("end before the start, minutes not yet counted")
        << start << "2024-03-05" << "" << QTime(7, 59) << "3분" << refused("2024-03-05 07:59", 3);
    QTest::newRow("end time typed before the start")
        << start << "2024-03-05" << "07:00" << QTime(17, 45) << "-60분" << refused("2024-03-05 07:00", -60);
    // The multi-machine screen counts a typed end time on the start date and ends at now.
    QTest::newRow("negative minutes, end after the start")
        << start << "2024-03-05" << "" << QTime(17, 45) << "-120분" << refused("2024-03-05 17:45", -120);
    QTest::newRow("unreadable start, negative minutes")
        << " " << "2024-03-05" << "" << QTime(17, 45) << "-5분" << endsteps::timesRefused(" ", "2024-03-05 17:45", -5);
    QTest::newRow("end in the start's minute") << start << "2024-03-05" << "" << QTime(8, 0, 59) << "0분" << "";
    QTest::newRow("night shift over midnight")
        << "2024-03-04 22:00" << "2024-03-05" << "06:00" << QTime(6, 10) << "480분" << "";
    QTest::newRow("unreadable start, minutes counted") << " " << "2024-03-05" << "" << QTime(7, 0) << "5분" << "";
}

void TestEndOfRunValues::times() {
    QFETCH(QString, start);
    QFETCH(QString, endDate);
    QFETCH(QString, endTime);
    QFETCH(QTime, now);
    QFETCH(QString, minutes);
    QFETCH(QString, refusal);
    endrun::Captions c = readable();
    c.startDate = start.section(QLatin1Char(' '), 0, 0);
    c.startTime = start.section(QLatin1Char(' '), 1, 1);
    c.endDate = endDate;
    c.endTime = endTime;
    c.minutes = minutes;
    QString reason;
    const std::optional<endrun::Values> v = endrun::read(c, now, &reason);
    QCOMPARE(reason, refusal);
    QCOMPARE(bool(v), refusal.isEmpty());
}

QTEST_MAIN(TestEndOfRunValues)
#include "tst_end_of_run_values.moc"
