// The run screen's pure rules: counts, the clock's counting rule, progress, elapsed minutes by
// shift, and the mold warning.
#include "run/logic/mold_check.h"
#include "run/logic/run_clock.h"
#include "run/logic/run_counters.h"

#include <QTest>

using runcount::CountUpdate;
using runcount::countOf;

// The count columns of the tables below hold counts as the database would give them: empty and
// no number are none.

class TestRunScreenRules : public QObject {
    Q_OBJECT
private slots:
    void countOfCaption_data();
    void countOfCaption();
    void countingRule_data();
    void countingRule();
    void progress_data();
    void progress();
    void elapsedMinutes_data();
    void elapsedMinutes();
    void moldDue_data();
    void moldDue();
    void repairDate_data();
    void repairDate();
};

// The rows pin how toCount reads a caption: surrounding blanks are trimmed, fractions round to the
// nearest count with exact halves going to the even neighbour (2.5 gives 2, 3.5 gives 4), and text
// that is empty, has trailing letters, or exceeds qint32 (2147483648 is one past the largest)
// yields no count.
void TestRunScreenRules::countOfCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("count");
    QTest::newRow("whole") << "85" << true << 85;
    QTest::newRow("negative") << "-3" << true << -3;
    QTest::newRow("half rounds to even down") << "2.5" << true << 2;
    QTest::newRow("half rounds to even up") << "3.5" << true << 4;
    QTest::newRow("fraction") << "2.7" << true << 3;
    QTest::newRow("blanks") << " 12 " << true << 12;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("not a number") << "12a" << false << 0;
}

void TestRunScreenRules::countOfCaption() {
    QFETCH(QString, caption);
    QFETCH(bool, readable);
    QFETCH(int, count);
    // The count column is compared only when the caption was readable.
    const std::optional<qint32> value = runcount::toCount(caption);
    QCOMPARE(value.has_value(), readable);
    if (readable) QCOMPARE(*value, count);
}

// Disconnected, the update targets production as good plus defects (80 + 5 = 85) and the typed
// production is ignored. Connected, it targets good as production minus defects (90 - 5 = 85, or 3
// - 5 = -2 with no floor at zero). An empty input, or a sum or difference leaving qint32
// (2147483647 + 1, or -2147483648 - 1), gives no update.
void TestRunScreenRules::countingRule_data() {
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("defects");
    QTest::addColumn<QString>("production");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<bool>("goodChanges");
    QTest::addColumn<int>("value");
    // Disconnected: production follows the typed good count.
    QTest::newRow("disconnected 80 + 5") << false << "80" << "5" << "0" << true << false << 85;
    QTest::newRow("disconnected ignores production") << false << "80" << "5" << "999" << true << false << 85;
    // Connected: the good count follows production.
    QTest::newRow("connected 90 - 5") << true << "0" << "5" << "90" << true << true << 85;
    QTest::newRow("connected below defects") << true << "0" << "5" << "3" << true << true << -2;
    QTest::newRow("disconnected empty good") << false << "" << "5" << "0" << false << false << 0;
    QTest::newRow("connected empty defects") << true << "80" << "" << "90" << false << false << 0;
    QTest::newRow("disconnected sum overflows") << false << "2147483647" << "1" << "0" << false << false << 0;
    QTest::newRow("connected difference overflows") << true << "0" << "1" << "-2147483648" << false << false << 0;
}

void TestRunScreenRules::countingRule() {
    QFETCH(bool, connected);
    QFETCH(QString, good);
    QFETCH(QString, defects);
    QFETCH(QString, production);
    QFETCH(bool, changes);
    QFETCH(bool, goodChanges);
    QFETCH(int, value);
    const std::optional<CountUpdate> update = runcount::countingRule(connected, countOf(good), countOf(defects), countOf(production));
    QCOMPARE(update.has_value(), changes);
    if (!changes) return;
    // goodChanges false means the update targets something other than the good count, which these
    // rows expect to be production.
    QCOMPARE(update->target == CountUpdate::Target::Good, goodChanges);
    QCOMPARE(update->value, value);
}

// Progress is good times 100 divided by planned, truncated toward zero: 2 of 3 gives 66%, 2 of -3
// gives -66%. A planned count that is zero, empty, written as 0.0 or unreadable gives 0%, as does
// an empty good count.
void TestRunScreenRules::progress_data() {
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("planned");
    QTest::addColumn<QString>("progress");
    QTest::newRow("quarter") << "50" << "200" << "25%";
    QTest::newRow("over the plan") << "300" << "200" << "150%";
    QTest::newRow("truncated") << "2" << "3" << "66%";
    QTest::newRow("negative plan") << "50" << "-200" << "-25%";
    QTest::newRow("negative truncated toward zero") << "2" << "-3" << "-66%";
    QTest::newRow("no order quantity") << "50" << "0" << "0%";
    QTest::newRow("empty order quantity") << "50" << "" << "0%";
    QTest::newRow("empty good") << "" << "200" << "0%";
    QTest::newRow("zero written otherwise") << "50" << "0.0" << "0%";
    QTest::newRow("unreadable plan") << "50" << "x" << "0%";
}

void TestRunScreenRules::progress() {
    QFETCH(QString, good);
    QFETCH(QString, planned);
    QFETCH(QString, progress);
    QCOMPARE(runcount::progressText(countOf(good), countOf(planned)), progress);
}

// now is 09:30:59 on 2024-03-04, and its seconds are dropped, as are the 45 seconds of a start
// written with seconds, so a start of 08:00 gives 90 minutes on either shift. A start later than
// now gives a negative count (10:00 gives -30). Across midnight, 22:00 on the 3rd to 06:00 on the
// 4th is 480 minutes.
void TestRunScreenRules::elapsedMinutes_data() {
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QString>("endTime");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("minutes");  // "-" keeps the minutes
    const QDateTime morning(QDate(2024, 3, 4), QTime(9, 30, 59));
    QTest::newRow("running, seconds ignored") << "2024-03-04" << "08:00" << "" << "주간" << morning << "90분";
    QTest::newRow("running on the night shift") << "2024-03-04" << "08:00" << "" << "야간" << morning << "90분";
    QTest::newRow("start with seconds") << "2024-03-04" << "08:00:45" << "" << "주간" << morning << "90분";
    QTest::newRow("across midnight")
        << "2024-03-03" << "22:00" << "" << "야간" << QDateTime(QDate(2024, 3, 4), QTime(6, 0)) << "480분";
    QTest::newRow("start after now") << "2024-03-04" << "10:00" << "" << "주간" << morning << "-30분";
    QTest::newRow("end time on the day shift") << "2024-03-04" << "08:00" << "17:30" << "주간" << morning << "570분";
    // The end time is placed on today's date, not the start date: 08:00 on the 3rd to 17:30 on the
    // 4th is 1440 + 570 = 2010 minutes.
    QTest::newRow("end time counted with today")
        << "2024-03-03" << "08:00" << "17:30" << "주간" << morning << "2010분";
    // With an end time, only the 주간 shift is counted. The 야간 shift, an empty start or an invalid
    // end such as 24:30 yields no value.
    QTest::newRow("end time on the night shift keeps") << "2024-03-04" << "08:00" << "17:30" << "야간" << morning << "-";
    QTest::newRow("unreadable start keeps") << "2024-03-04" << "" << "" << "주간" << morning << "-";
    QTest::newRow("unreadable end keeps") << "2024-03-04" << "08:00" << "24:30" << "주간" << morning << "-";
}

void TestRunScreenRules::elapsedMinutes() {
    QFETCH(QString, startDate);
    QFETCH(QString, startTime);
    QFETCH(QString, endTime);
    QFETCH(QString, shift);
    QFETCH(QDateTime, now);
    QFETCH(QString, minutes);
    const std::optional<qint64> counted = runclock::elapsedMinutes(startDate, startTime, endTime, shift,
                                                                   now.date().toString(QStringLiteral("yyyy-MM-dd")), now);
    if (minutes == QLatin1String("-"))
        QVERIFY(!counted.has_value());
    else
        QCOMPARE(counted ? QString::number(*counted) + QStringLiteral("분") : QStringLiteral("(kept)"), minutes);
}

// Inspection is due only when shots strictly exceed the allowed count: 1000 shots against 1000 is
// not due, 1001 is. With no repair record (allowed 0), any shot makes it due. An unreadable
// allowed count is never due.
void TestRunScreenRules::moldDue_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("shots");
    QTest::addColumn<bool>("due");
    QTest::newRow("below") << "1000" << "999" << false;
    QTest::newRow("equal stays") << "1000" << "1000" << false;
    QTest::newRow("one more") << "1000" << "1001" << true;
    QTest::newRow("no repair record, any shot") << "0" << "1" << true;
    QTest::newRow("no shots") << "0" << "0" << false;
    QTest::newRow("unreadable") << "" << "5" << false;
}

void TestRunScreenRules::moldDue() {
    QFETCH(QString, allowed);
    QFETCH(QString, shots);
    QFETCH(bool, due);
    QCOMPARE(moldInspectionDue(countOf(allowed), countOf(shots)), due);
}

// A stored repair date is reduced to its yyyy-MM-dd day: the time part is dropped and a compact
// yyyyMMdd is given dashes. Any other text passes through unchanged.
void TestRunScreenRules::repairDate_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("compared");
    QTest::newRow("day") << "2024-03-01" << "2024-03-01";
    QTest::newRow("with time") << "2024-03-01 13:45:00" << "2024-03-01";
    QTest::newRow("compact") << "20240301" << "2024-03-01";
    QTest::newRow("other text kept") << "soon" << "soon";
}

void TestRunScreenRules::repairDate() {
    QFETCH(QString, stored);
    QFETCH(QString, compared);
    QCOMPARE(repairDateText(stored), compared);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object, which is enough
// because every rule tested here is a plain function.
QTEST_APPLESS_MAIN(TestRunScreenRules)
#include "tst_run_screen_rules.moc"
