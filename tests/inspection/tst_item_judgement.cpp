// Judging readings against an item's limits, completion and the overall judgement.
#include "inspection/item_judgement.h"

#include <QTest>

using judgement::Readings;

// Data-driven tests of the judgement functions. Each test slot fetches the columns its matching
// _data slot declares, so a column's name and type must agree in both places.
class TestItemJudgement : public QObject {
    Q_OBJECT
private slots:
    void number_data();
    void number();
    void row_data();
    void row();
    void complete_data();
    void complete();
    void passes_data();
    void passes();
};

// These rows fix which texts count as numbers. Blanks around the text, a sign, a point at either
// end, thousands commas, an exponent and leading zeros are accepted. A second point, a lone point,
// the empty text, verdict words, "inf" and hex are refused.
void TestItemJudgement::number_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("decimal") << "9.9" << true << 9.9;
    QTest::newRow("signed, blanks around") << " -0.5 " << true << -0.5;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    // Commas are taken as thousands separators, so "1,250.5" reads as 1250.5 rather than being
    // refused.
    QTest::newRow("thousands separators") << "1,250.5" << true << 1250.5;
    QTest::newRow("exponent") << "1.2e3" << true << 1200.0;
    QTest::newRow("leading zeros") << "0012" << true << 12.0;
    QTest::newRow("two points") << "1.2." << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("verdict") << "OK" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
}

void TestItemJudgement::number() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    // The value column is compared only when isNumber is true, so the 0.0 given in refused rows is
    // never checked.
    const std::optional<double> n = judgement::number(text);
    QCOMPARE(n.has_value(), isNumber);
    if (isNumber) QCOMPARE(*n, value);
}

void TestItemJudgement::row_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("readings");  // x1, x2, x3
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("marked");  // one character per reading: 'R' shown red, '.' not

    // Verdicts are compared against the library's own constants rather than literal texts.
    const QString pass = judgement::kPass;
    const QString fail = judgement::kFail;
    // Both limits.
    QTest::newRow("on both limits") << "10" << "20" << QStringList{"10", "20", "15"} << pass << "...";
    // Both limits are inclusive: 10 and 20 pass, while 9.9 and 20.1 fail. With both limits
    // present, the offending reading is also marked red.
    QTest::newRow("just below the minimum") << "10" << "20" << QStringList{"9.9", "", ""} << fail << "R..";
    QTest::newRow("just above the maximum") << "10" << "20" << QStringList{"", "", "20.1"} << fail << "..R";
    QTest::newRow("limits stored as decimals") << "1.52" << "1.68" << QStringList{"1.52", "1.6", "1.681"} << fail
                                               << "..R";
    // One limit.
    QTest::newRow("maximum only: above") << "" << "20" << QStringList{"25", "", ""} << fail << "...";
    // With only one limit, a reading beyond it fails the row but is not marked. In the row before
    // this one, 25 against a maximum of 20 fails with "...".
    QTest::newRow("maximum only: on it") << "" << "20" << QStringList{"20", "", ""} << pass << "...";
    // An earlier failing reading is not cancelled by a later in-range one: 25 then 15 still gives
    // fail.
    QTest::newRow("maximum only: a later good reading keeps the failure")
        << "" << "20" << QStringList{"25", "15", ""} << fail << "...";
    QTest::newRow("minimum only: on it") << "5" << "" << QStringList{"5", "", ""} << pass << "...";
    QTest::newRow("minimum only: below") << "5" << "" << QStringList{"4", "", ""} << fail << "...";
    // A limit that is no number counts as absent. Here min "ab" with max 20 becomes a maximum-only
    // check, so -3 passes.
    QTest::newRow("limit that is no number ignored") << "ab" << "20" << QStringList{"-3", "", ""} << pass << "...";
    // No limit that counts.
    QTest::newRow("no limits: a number fails") << "" << "" << QStringList{"3", "", ""} << fail << "...";
    QTest::newRow("no limits: OK and 양호 pass") << "" << "" << QStringList{"OK", "양호", ""} << pass << "...";
    QTest::newRow("text limits: a number fails") << "N/A" << "-" << QStringList{"1", "", ""} << fail << "...";
    // Verdicts and other texts.
    QTest::newRow("ng in lower case") << "" << "" << QStringList{"ng", "", ""} << fail << "R..";
    QTest::newRow("ok in lower case") << "" << "" << QStringList{"ok", "", ""} << pass << "...";
    QTest::newRow("other text") << "" << "" << QStringList{"X", "", ""} << fail << "R..";
    QTest::newRow("keypad text that is no number") << "10" << "20" << QStringList{"1.2.", "", ""} << fail << "R..";
    QTest::newRow("NG then a good number, maximum only") << "" << "20" << QStringList{"NG", "15", ""} << fail
                                                         << "R..";
    QTest::newRow("NG then a good number, both limits") << "10" << "20" << QStringList{"NG", "15", ""} << fail
                                                        << "R..";
    // Empty readings are skipped, so a row with none filled passes.
    QTest::newRow("all empty") << "10" << "20" << QStringList{"", "", ""} << pass << "...";
}

void TestItemJudgement::row() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QStringList, readings);
    QFETCH(QString, verdict);
    QFETCH(QString, marked);
    // judgeRow takes exactly three readings, so every row supplies a three-item list.
    const judgement::RowResult result = judgement::judgeRow(min, max, {readings[0], readings[1], readings[2]});
    QCOMPARE(result.verdict, verdict);
    QString shown;
    // marked holds one flag per reading in order; the loop turns it into the R/. string that is
    // compared.
    for (const bool red : result.marked) shown += red ? QLatin1Char('R') : QLatin1Char('.');
    QCOMPARE(shown, marked);
}

// A reading counts as filled whenever its text is non-empty, so a single blank already counts. Any
// one empty reading makes the whole set incomplete.
void TestItemJudgement::complete_data() {
    QTest::addColumn<QList<Readings>>("rows");
    QTest::addColumn<bool>("complete");
    QTest::newRow("every reading filled") << QList<Readings>{{"1", "OK", "2"}, {"NG", "3", "x"}} << true;
    QTest::newRow("one reading empty") << QList<Readings>{{"1", "OK", "2"}, {"NG", "", "x"}} << false;
    QTest::newRow("a blank is filled") << QList<Readings>{{" ", "1", "2"}} << true;
}

void TestItemJudgement::complete() {
    QFETCH(QList<Readings>, rows);
    QFETCH(bool, complete);
    QCOMPARE(judgement::complete(rows), complete);
}

// An empty verdict, read as not yet judged, does not stop the set passing. A single 불합격 among the
// verdicts does.
void TestItemJudgement::passes_data() {
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<bool>("passes");
    QTest::newRow("all passed") << QStringList{"합격", "합격"} << true;
    QTest::newRow("one failed") << QStringList{"합격", "불합격", ""} << false;
    QTest::newRow("not yet judged") << QStringList{"", "합격"} << true;
}

void TestItemJudgement::passes() {
    QFETCH(QStringList, verdicts);
    QFETCH(bool, passes);
    QCOMPARE(judgement::passes(verdicts), passes);
}

QTEST_MAIN(TestItemJudgement)
#include "tst_item_judgement.moc"
