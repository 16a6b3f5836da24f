// The run context without a screen: loading a run from the run statement's row, the clears after
// no run, an end, a forced end and a new machine band, the hand-over from the board, the good
// count with its progress and the typed counts, and the clock's tick.
#include "run/logic/run_context.h"

#include <QMap>
#include <QTest>

using runcount::Count;

namespace {

// Every field of the context as a text: counts as numbers, "none" for none.
QMap<QString, QString> fieldsOf(const RunContext& r) {
    // Count tests false when it holds no number, so an empty count reads "none" and a set one its
    // number, e.g. moldAllowedShots 1001 reads "1001".
    const auto count = [](const Count& c) { return c ? QString::number(*c) : QStringLiteral("none"); };
    // The keys must match the field names used in the "field=value" texts of the data rows;
    // clears() checks only the fields listed here, so a field left out of this map is never
    // compared.
    return {{"runKey", r.runKey},
            {"orderSeq", r.orderSeq},
            {"orderNumber", r.orderNumber},
            {"prodNo", r.prodNo},
            {"boardProcessCode", r.boardProcessCode},
            {"processCode", r.processCode},
            {"processMachine", r.processMachine},
            {"machineCode", r.machineCode},
            {"boardStatus", r.boardStatus},
            {"moldNo", r.moldNo},
            {"moldAllowedShots", count(r.moldAllowedShots)},
            {"moldShots", count(r.moldShots)},
            {"workOrderDate", r.workOrderDate},
            {"shift", r.shift},
            {"productCode", r.productCode},
            {"partNumber", r.partNumber},
            {"productName", r.productName},
            {"carName", r.carName},
            {"carCode", r.carCode},
            {"standard", r.standard},
            {"productType", r.productType},
            {"productTypeCode", r.productTypeCode},
            {"boxQuantity", r.boxQuantity},
            {"unitCode", r.unitCode},
            {"remaining", count(r.remaining)},
            {"production", count(r.production)},
            {"good", count(r.good)},
            {"goodAtLoad", count(r.goodAtLoad)},
            {"defects", count(r.defects)},
            {"defectsAtLoad", count(r.defectsAtLoad)},
            {"orderGood", count(r.orderGood)},
            {"orderDefects", count(r.orderDefects)},
            {"headcount", count(r.headcount)},
            {"progress", r.progress},
            {"goodAsTyped", r.goodAsTyped},
            {"headcountAsTyped", r.headcountAsTyped},
            {"workerName", r.workerName},
            {"workerNo", r.workerNo},
            {"startDate", r.startDate},
            {"startTime", r.startTime},
            {"endTime", r.endTime},
            {"startTimeAtLoad", r.startTimeAtLoad},
            {"endTimeAtLoad", r.endTimeAtLoad},
            {"elapsed", count(r.elapsed)},
            {"clockDate", r.clockDate},
            {"lot", r.lot}};
}

// "field=value" texts as a map.
QMap<QString, QString> mapOf(const QStringList& entries) {
    QMap<QString, QString> out;
    // The part before the first '=' is the key and everything after it the value, so "endTime="
    // maps endTime to an empty text; a repeated key keeps its last value.
    for (const QString& entry : entries) out.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return out;
}

// A context with every field set: each text its field's name, each count a number of its own.
RunContext full() {
    // Each text holds its own field's name and each count a distinct number, so a kept field can
    // be recognised after a call and any field that was touched shows up as a changed value.
    RunContext r;
    r.runKey = "runKey";
    r.orderSeq = "orderSeq";
    r.orderNumber = "orderNumber";
    r.prodNo = "prodNo";
    r.boardProcessCode = "boardProcessCode";
    r.processCode = "processCode";
    r.processMachine = "processMachine";
    r.machineCode = "machineCode";
    r.boardStatus = "boardStatus";
    r.moldNo = "moldNo";
    // Shot counts are set apart from every other count so that swapping two fields would show.
    r.moldAllowedShots = 1001;
    r.moldShots = 1002;
    r.workOrderDate = "workOrderDate";
    r.shift = "shift";
    r.productCode = "productCode";
    r.partNumber = "partNumber";
    r.productName = "productName";
    r.carName = "carName";
    r.carCode = "carCode";
    r.standard = "standard";
    r.productType = "productType";
    r.productTypeCode = "productTypeCode";
    r.boxQuantity = "boxQuantity";
    r.unitCode = "unitCode";
    // Remaining 200 and good 50 agree with progress "25%", since 50 of 200 is 25%.
    r.remaining = 200;
    r.production = 52;
    r.good = 50;
    // Good 50 against goodAtLoad 40 lets heldRun see a changed count, and countsSinceLoad expects
    // exactly 50, 40, 2, 1.
    r.goodAtLoad = 40;
    r.defects = 2;
    r.defectsAtLoad = 1;
    r.orderGood = 300;
    r.orderDefects = 30;
    r.headcount = 3;
    r.progress = "25%";
    // handOver expects this text back from shownGood, which shows that typed counts survive a
    // hand-over.
    r.goodAsTyped = "050";
    r.headcountAsTyped = "03";
    r.workerName = "workerName";
    r.workerNo = "workerNo";
    r.startDate = "startDate";
    r.startTime = "startTime";
    r.endTime = "endTime";
    // The loaded times hold the same texts as startTime and endTime, so heldRun's "typed back"
    // rows compare equal.
    r.startTimeAtLoad = "startTime";
    r.endTimeAtLoad = "endTime";
    r.elapsed = 585;
    r.clockDate = "clockDate";
    r.lot = "lot";
    return r;
}

// The run statement's row of an ordinary run.
QVariantMap ordinaryRow() {
    // Keyed by the aliases that load asks its lookup for; an alias missing here makes the lookup
    // return an invalid QVariant. Quantity 200 and good 50 give progress 25%, and good 50 plus
    // defects 2 give production 52.
    return {{"지시일자", "2024-03-04"},  {"주야구분", "주간"},         {"작업자", "박작업"},
            {"작업인원", 3},             {"작업지시번호", "WO-1"},    {"생산실적번호", "RUN-1"},
            {"공정코드", "010"},          {"설비코드", "M1"},           {"제품코드", "P-1"},
            {"품번", "64611-N9000"},     {"품명", "패널"},             {"차종명", "아반떼"},
            {"규격", "1.2T"},            {"지시수량", 200},           {"양품수량", 50},
            {"불량수량", 2},              {"시작일자", "2024-03-04"},  {"시작시간", "08:00"},
            {"종료시간", ""},             {"제품구분", "반제품"},       {"제품유형코드", "S"},
            {"작업자사번", "E1"}};
}

using Clear = void (*)(RunContext&);

}  // namespace

// The function-pointer type must be a declared metatype before QTest can hold it in a data column
// and QFETCH can read it back.
Q_DECLARE_METATYPE(Clear)
Q_DECLARE_METATYPE(runcontext::EndTimeDay)

class TestRunContext : public QObject {
    Q_OBJECT
private slots:
    // QTest runs each test slot once for every row added by the _data slot of the same name.
    void load_data();
    void load();
    void clears_data();
    void clears();
    void handOver_data();
    void handOver();
    void goodCount_data();
    void goodCount();
    void production_data();
    void production();
    void tick_data();
    void tick();
    void heldRun_data();
    void heldRun();
    void countsSinceLoad_data();
    void countsSinceLoad();
};

void TestRunContext::load_data() {
    // Each change overwrites or adds one alias of ordinaryRow before loading; only the fields
    // named in "expected" are checked.
    QTest::addColumn<QVariantMap>("changes");  // to the ordinary row
    QTest::addColumn<QStringList>("expected");
    // orderNumber and orderSeq both come from the same work-order column, the "AtLoad" copies take
    // the loaded counts and times, and progress is 50 of 200.
    QTest::newRow("ordinary run")
        << QVariantMap{}
        << QStringList{"workOrderDate=2024-03-04", "shift=주간",         "workerName=박작업", "headcount=3",
                       "orderNumber=WO-1",         "orderSeq=WO-1",     "runKey=RUN-1",      "processCode=010",
                       "machineCode=M1",           "productCode=P-1",   "partNumber=64611-N9000",
                       "productName=패널",          "carName=아반떼",     "standard=1.2T",     "remaining=200",
                       "good=50",                  "goodAtLoad=50",     "defects=2",         "defectsAtLoad=2",
                       "production=52",            "startDate=2024-03-04", "startTime=08:00", "endTime=",
                       "startTimeAtLoad=08:00",    "endTimeAtLoad=",
                       "productType=반제품",         "productTypeCode=S", "workerNo=E1",       "progress=25%"};
    QTest::newRow("no headcount stored") << QVariantMap{{"작업인원", QVariant()}} << QStringList{"headcount=none"};
    // A count that is not a number loads as none; production then treats the missing good count as
    // 0, so 0 + 2 = 2, and progress is 0%.
    QTest::newRow("a count that is no number")
        << QVariantMap{{"양품수량", "x"}} << QStringList{"good=none", "goodAtLoad=none", "production=2", "progress=0%"};
    // 2.5 loads as 2.
    QTest::newRow("a fraction rounds half to even") << QVariantMap{{"불량수량", 2.5}} << QStringList{"defects=2"};
    QTest::newRow("production counts no defects as 0")
        << QVariantMap{{"불량수량", QVariant()}} << QStringList{"defects=none", "production=50"};
    // 2 of 3 is 66.67%, truncated to 66%, not rounded.
    QTest::newRow("progress truncated") << QVariantMap{{"양품수량", 2}, {"지시수량", 3}} << QStringList{"progress=66%"};
    // With a remaining quantity of 0 the progress reads 0%, with no division by zero.
    QTest::newRow("progress without a remaining quantity")
        << QVariantMap{{"지시수량", 0}} << QStringList{"remaining=0", "progress=0%"};
}

void TestRunContext::load() {
    QFETCH(QVariantMap, changes);
    QFETCH(QStringList, expected);
    QVariantMap row = ordinaryRow();
    // insert replaces an existing alias, so a change wins over ordinaryRow's value.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) row.insert(it.key(), it.value());
    // Typed counts of the run shown before are replaced by the loaded ones.
    RunContext r = full();
    // The lambda captures row by reference, so it sees the changes made above; QVariantMap::value
    // returns an invalid QVariant for an absent alias.
    runcontext::load(r, [&row](const QString& alias) { return row.value(alias); });
    const QMap<QString, QString> fields = fieldsOf(r);
    // Comparing the "name=value" text rather than the value alone puts the field's name into any
    // failure message.
    for (const QString& entry : expected)
        QCOMPARE(entry.section('=', 0, 0) + '=' + fields.value(entry.section('=', 0, 0)), entry);
    QCOMPARE(r.goodAsTyped, QString());
    QCOMPARE(r.headcountAsTyped, QString());
    // What the board handed over and what the screen shows besides stays.
    for (const char* kept : {"boardProcessCode", "prodNo", "boardStatus", "moldNo", "processMachine", "clockDate"})
        QCOMPARE(fields.value(kept), QString::fromLatin1(kept));
}

// Each row gives a clearing function and the fields it must change; every field not listed must
// keep its value from full().
void TestRunContext::clears_data() {
    QTest::addColumn<Clear>("clear");
    QTest::addColumn<QStringList>("changed");  // every other field is kept
    // These fields are emptied by every clear in the rows below.
    const QStringList run{"workOrderDate=", "shift=",       "workerName=",  "headcount=none", "headcountAsTyped=",
                          "orderNumber=",   "runKey=",      "processCode=", "productCode=",   "partNumber=",
                          "productName=",   "carName=",     "standard=",    "startDate=",     "startTime=",
                          "elapsed=none",   "progress=",    "goodAsTyped="};
    // With no run the counts become 0 rather than none, and the order totals are zeroed too.
    QTest::newRow("no run") << Clear(runcontext::clearNoRun)
                            << run + QStringList{"remaining=0",     "production=0",   "defects=0",   "good=0",
                                                 "defectsAtLoad=0", "goodAtLoad=0",   "orderGood=0", "orderDefects=0",
                                                 "carCode=",        "lot=",           "productType=", "endTime=",
                                                 "productTypeCode=", "orderSeq="};
    // An ended run zeroes remaining, defects and good but leaves production as none, and keeps the
    // order totals 300 and 30.
    const QStringList ended = run + QStringList{"endTime=",    "processMachine=",  "remaining=0",  "defects=0",
                                                "good=0",      "workerNo=",        "orderSeq=",    "production=none",
                                                "machineCode=", "productTypeCode=", "productType=", "lot=",
                                                "carCode="};
    QTest::newRow("ended") << Clear(runcontext::clearEnded) << ended;
    // closeEnded does what clearEnded does and also zeroes both order totals.
    QTest::newRow("ended and saved") << Clear(runcontext::closeEnded)
                                     << ended + QStringList{"orderGood=0", "orderDefects=0"};
    // A forced end sets orderDefects to none while orderGood stays 300.
    QTest::newRow("forced to an end") << Clear(runcontext::clearForced) << ended + QStringList{"orderDefects=none"};
    // Filling a machine band sets the four run counts to none and keeps endTime, lot, carCode and
    // the order totals.
    QTest::newRow("machine band filled")
        << Clear(runcontext::clearForBand)
        << run + QStringList{"remaining=none", "production=none", "defects=none", "good=none"};
}

void TestRunContext::clears() {
    QFETCH(Clear, clear);
    QFETCH(QStringList, changed);
    RunContext r = full();
    QMap<QString, QString> expected = fieldsOf(r);
    // QMap::insert of a whole map overwrites the expected values with the changed ones and leaves
    // the rest as full() set them.
    expected.insert(mapOf(changed));
    clear(r);
    const QMap<QString, QString> fields = fieldsOf(r);
    // Every field is compared, so a clear that changes a field not listed in "changed" fails here.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(fields.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2, not %3").arg(it.key(), fields.value(it.key()), it.value())));
}

// The run key and machine are compared with full()'s texts "runKey" and "machineCode".
void TestRunContext::handOver_data() {
    QTest::addColumn<QString>("runKey");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the run shown") << "runKey" << "machineCode" << true;
    QTest::newRow("another run") << "RUN-2" << "machineCode" << false;
    QTest::newRow("the run on another machine") << "runKey" << "M2" << false;
    // An empty run key is not the shown run even when the machine matches.
    QTest::newRow("a run not started yet") << "" << "machineCode" << false;
}

void TestRunContext::handOver() {
    QFETCH(QString, runKey);
    QFETCH(QString, machine);
    QFETCH(bool, shown);
    // The fields follow the order in which the QCOMPARE below lists the context's fields.
    const RunHandover handover{"P-9", "WO-9", machine, "003", "진행중", "MOLD-9", runKey};
    RunContext r = full();
    // shows is asked before handOver, because handOver overwrites the run key and the machine that
    // shows compares.
    QCOMPARE(runcontext::shows(r, handover), shown);
    // The hand-over copies all seven fields whether or not the run was the one shown.
    runcontext::handOver(r, handover);
    QCOMPARE(QStringList({r.prodNo, r.orderSeq, r.machineCode, r.boardProcessCode, r.boardStatus, r.moldNo, r.runKey}),
             QStringList({"P-9", "WO-9", machine, "003", "진행중", "MOLD-9", runKey}));
    // The typed counts stay until the run is loaded.
    QCOMPARE(runcontext::shownGood(r), QStringLiteral("050"));
}

void TestRunContext::goodCount_data() {
    // An empty text means the count goes through setGood; any other text goes through typeGood
    // with the parsed number.
    QTest::addColumn<QString>("typed");  // empty: set, not typed
    QTest::addColumn<Count>("good");
    QTest::addColumn<Count>("remaining");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("progress");
    // 50 of 200 gives 25%.
    QTest::newRow("set") << "" << Count(50) << Count(200) << "50" << "25%";
    // No good count shows an empty text and 0% progress.
    QTest::newRow("none") << "" << Count() << Count(200) << "" << "0%";
    // The shown text keeps its leading zeros while the count is 7; 7 of 28 gives 25%.
    QTest::newRow("typed with leading zeros") << "007" << Count(7) << Count(28) << "007" << "25%";
    // Without a remaining quantity the progress is 0%.
    QTest::newRow("no remaining quantity") << "" << Count(50) << Count() << "50" << "0%";
}

void TestRunContext::production_data() {
    QTest::addColumn<Count>("good");
    QTest::addColumn<Count>("defects");
    // production() seeds 999 before counting, so a row that expects 999 shows the count was left
    // alone.
    QTest::addColumn<Count>("production");  // before: 999
    QTest::newRow("good + defects") << Count(80) << Count(5) << Count(85);
    QTest::newRow("no good count keeps it") << Count() << Count(5) << Count(999);
    QTest::newRow("no defect count keeps it") << Count(80) << Count() << Count(999);
    // 2147483647 + 1 does not fit in 32 bits, so countProduction leaves the old 999 in place.
    QTest::newRow("sum beyond 32 bits keeps it") << Count(2147483647) << Count(1) << Count(999);
}

void TestRunContext::production() {
    QFETCH(Count, good);
    QFETCH(Count, defects);
    QFETCH(Count, production);
    RunContext r = full();
    // The good count goes through setGood, while defects are set directly on the field.
    runcontext::setGood(r, good);
    r.defects = defects;
    r.production = 999;
    runcontext::countProduction(r);
    QCOMPARE(r.production, production);
}

void TestRunContext::goodCount() {
    QFETCH(QString, typed);
    QFETCH(Count, good);
    QFETCH(Count, remaining);
    QFETCH(QString, shown);
    QFETCH(QString, progress);
    RunContext r = full();
    r.remaining = remaining;
    if (typed.isEmpty())
        runcontext::setGood(r, good);
    else
        runcontext::typeGood(r, typed, *good);
    QCOMPARE(r.good, good);
    QCOMPARE(runcontext::shownGood(r), shown);
    QCOMPARE(r.progress, progress);
    // The typed headcount is shown as typed, whatever happens to the good count.
    QCOMPARE(runcontext::shownHeadcount(r), QStringLiteral("03"));
    // The typed text keeps its zeros, "0012", while the count holds 12.
    runcontext::typeHeadcount(r, "0012", 12);
    QCOMPARE(r.headcount, Count(12));
    QCOMPARE(runcontext::shownHeadcount(r), QStringLiteral("0012"));
}

// tick() uses a fixed clock of 2024-03-05 09:30:20 and sets defects 5, remaining 200, a good count
// typed as "080" and elapsed 12345. Disconnected from 08:00 gives 90 minutes, with the seconds
// dropped.
void TestRunContext::tick_data() {
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("start");  // "yyyy-mm-dd HH:MM"; empty: no start date
    QTest::addColumn<QString>("endTime");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<runcontext::EndTimeDay>("endTimeDay");
    QTest::addColumn<Count>("good");
    QTest::addColumn<Count>("production");
    QTest::addColumn<QStringList>("expected");
    using Day = runcontext::EndTimeDay;
    // Defects 5, now 2024-03-05 09:30.
    QTest::newRow("disconnected: production follows the good count")
        << false << "2024-03-05 08:00" << "" << "주간" << Day::Today << Count(80) << Count(0)
        << QStringList{"elapsed=90", "good=80", "production=85", "goodAsTyped=080", "clockDate=2024-03-05"};
    // Connected, good becomes production minus defects, 90 - 5 = 85; progress is 85 of 200, 42.5%
    // truncated to 42%, and the typed text is cleared.
    QTest::newRow("connected: the good count follows production")
        << true << "2024-03-05 08:00" << "" << "주간" << Day::Today << Count(80) << Count(90)
        << QStringList{"good=85", "production=90", "goodAsTyped=", "progress=42%"};
    // With no production count the good count and its typed text "080" stay.
    QTest::newRow("connected without production keeps the good count")
        << true << "2024-03-05 08:00" << "" << "주간" << Day::Today << Count(80) << Count()
        << QStringList{"good=80", "production=none", "goodAsTyped=080"};
    // Counting from 2024-03-04 08:00 to 17:30 on 2024-03-05 gives 1440 + 570 = 2010 minutes.
    QTest::newRow("end time counted on today")
        << false << "2024-03-04 08:00" << "17:30" << "주간" << Day::Today << Count(80) << Count(0)
        << QStringList{"elapsed=2010"};
    // Counting to 17:30 on the start date gives 570 minutes.
    QTest::newRow("end time counted on the start date")
        << false << "2024-03-04 08:00" << "17:30" << "주간" << Day::StartDate << Count(80) << Count(0)
        << QStringList{"elapsed=570"};
    // The elapsed minutes keep their seeded 12345 in this row.
    QTest::newRow("end time on the night shift keeps the minutes")
        << false << "2024-03-04 20:00" << "05:30" << "야간" << Day::Today << Count(80) << Count(0)
        << QStringList{"elapsed=12345"};
    // Without a start date only clockDate changes: elapsed stays 12345 and the good count stays 80
    // even though the context is connected and production is 90.
    QTest::newRow("no start date: only the clock's date")
        << true << "" << "" << "주간" << Day::Today << Count(80) << Count(90)
        << QStringList{"clockDate=2024-03-05", "elapsed=12345", "good=80", "goodAsTyped=080"};
}

void TestRunContext::tick() {
    QFETCH(bool, connected);
    QFETCH(QString, start);
    QFETCH(QString, endTime);
    QFETCH(QString, shift);
    QFETCH(runcontext::EndTimeDay, endTimeDay);
    QFETCH(Count, good);
    QFETCH(Count, production);
    QFETCH(QStringList, expected);
    // A default context is used here, not full(), so only the fields set below feed the tick.
    RunContext r;
    // "yyyy-mm-dd HH:MM" splits at the space; an empty start leaves both date and time empty.
    r.startDate = start.section(' ', 0, 0);
    r.startTime = start.section(' ', 1, 1);
    r.endTime = endTime;
    r.shift = shift;
    r.elapsed = 12345;  // kept where the rule keeps the minutes
    r.remaining = 200;
    runcontext::typeGood(r, "080", *good);
    r.defects = 5;
    r.production = production;
    // The clock is passed in, so the elapsed minutes do not depend on when the test runs.
    runcontext::tick(r, connected, QDateTime(QDate(2024, 3, 5), QTime(9, 30, 20)), endTimeDay);
    const QMap<QString, QString> fields = fieldsOf(r);
    for (const QString& entry : expected)
        QCOMPARE(entry.section('=', 0, 0) + '=' + fields.value(entry.section('=', 0, 0)), entry);
}

// Changes are applied to full() after good has been set to goodAtLoad, so an empty list is a run
// exactly as it was loaded.
void TestRunContext::heldRun_data() {
    QTest::addColumn<QStringList>("changes");  // to an unchanged run
    QTest::addColumn<bool>("hasRun");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("unbooked");
    QTest::newRow("loaded, nothing typed") << QStringList{} << true << false << "";
    // 41 differs from the loaded 40, so the good count is reported as unbooked.
    QTest::newRow("good count typed") << QStringList{"good=41"} << true << false << "수량";
    // Typing 40 again matches goodAtLoad, and nothing is reported.
    QTest::newRow("good count typed back to the loaded one") << QStringList{"good=40"} << true << false << "";
    // A missing count differs from the loaded 40 and is reported.
    QTest::newRow("good count gone") << QStringList{"good=none"} << true << false << "수량";
    QTest::newRow("start time typed") << QStringList{"startTime=07:00"} << true << false << "시간";
    QTest::newRow("end time typed") << QStringList{"endTime=17:30"} << true << false << "시간";
    // "startTime" is the same text as startTimeAtLoad, so nothing is reported.
    QTest::newRow("start time typed back to the loaded one")
        << QStringList{"startTime=startTime"} << true << false << "";
    // A changed count and a changed time are reported together in one text.
    QTest::newRow("good count and end time typed")
        << QStringList{"good=41", "endTime=17:30"} << true << false << "수량과 시간";
    // Without a run key nothing is reported, whatever was typed.
    QTest::newRow("no run") << QStringList{"runKey=", "good=41", "endTime=17:30"} << false << false << "";
    // The context is blank only when the run key, work order date, shift and product name are all
    // empty.
    QTest::newRow("nothing to end")
        << QStringList{"runKey=", "workOrderDate=", "shift=", "productName="} << false << true << "";
    // A product name that is still set keeps the context from being blank.
    QTest::newRow("only the product name left") << QStringList{"runKey=", "workOrderDate=", "shift="} << false
                                                << false << "";
}

void TestRunContext::heldRun() {
    QFETCH(QStringList, changes);
    QFETCH(bool, hasRun);
    QFETCH(bool, blank);
    QFETCH(QString, unbooked);
    RunContext r = full();
    // Lining good up with goodAtLoad (both 40) makes the unchanged run the starting point of every
    // row.
    r.good = r.goodAtLoad;
    // Only the fields handled below are applied; any other name in a change is ignored.
    for (const QString& change : changes) {
        const QString field = change.section('=', 0, 0);
        const QString value = change.section('=', 1);
        if (field == "good")
            r.good = value == "none" ? Count() : Count(value.toLongLong());
        else if (field == "runKey")
            r.runKey = value;
        else if (field == "workOrderDate")
            r.workOrderDate = value;
        else if (field == "shift")
            r.shift = value;
        else if (field == "productName")
            r.productName = value;
        else if (field == "startTime")
            r.startTime = value;
        else if (field == "endTime")
            r.endTime = value;
    }
    QCOMPARE(runcontext::hasRun(r), hasRun);
    QCOMPARE(runcontext::isBlank(r), blank);
    QCOMPARE(runcontext::unbookedEntries(r), unbooked);
    // The guard's run is the work order as loaded, not as handed over.
    const runguard::Run held = runcontext::held(r);
    // full() gives orderNumber and orderSeq different texts, so this comparison tells the two
    // apart.
    QCOMPARE(QStringList({held.workOrder, held.key}), QStringList({"orderNumber", r.runKey}));
}

void TestRunContext::countsSinceLoad_data() {
    QTest::addColumn<bool>("counted");          // false: the run holds no counts
    QTest::addColumn<QList<double>>("counts");  // good, good at load, defects, defects at load
    QTest::newRow("each count in its place") << true << QList<double>{50, 40, 2, 1};
    // With all four counts none, each is read as 0.
    QTest::newRow("none counts 0") << false << QList<double>{0, 0, 0, 0};
}

void TestRunContext::countsSinceLoad() {
    QFETCH(bool, counted);
    QFETCH(QList<double>, counts);
    RunContext r = full();
    // The chained assignment empties all four counts at once.
    if (!counted) r.good = r.goodAtLoad = r.defects = r.defectsAtLoad = Count();
    const autolot::RunCounts c = runcontext::countsSinceLoad(r);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QList<double>{c.good, c.goodAtLoad, c.defects, c.defectsAtLoad}), counts);
}

// The context is tested without a screen, so a core application with no GUI is enough.
QTEST_GUILESS_MAIN(TestRunContext)
#include "tst_run_context.moc"
