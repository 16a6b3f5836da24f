// Series from query rows: one series or the Gantt form's two, numbers as the chart takes them,
// and the rows that cannot be charted.
#include "chart/chart_series.h"

#include <QTest>

using chartseries::Form;
using chartseries::Series;

// Registers both types with the meta-type system so they can serve as data-table columns for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(chartseries::Form)
Q_DECLARE_METATYPE(QList<chartseries::Series>)

namespace {

// Rows of (label, value) under the field names "name" and "qty".
RecordSet records(const QList<QVariantList>& rows) {
    RecordSet r;
    // The first element of each row becomes the label cell and the second the value cell; build
    // finds them under "name" and "qty", and the refused cases ask for "title" or "amount" to hit
    // a column the record set lacks.
    r.open({QStringLiteral("name"), QStringLiteral("qty")}, rows);
    return r;
}

// An invalid QVariant is the form a NULL cell takes in these rows.
QVariant null() { return QVariant(); }

}  // namespace

class TestChartSeries : public QObject {
    Q_OBJECT
private slots:
    void series_data();
    void series();
    void refused_data();
    void refused();
    void number_data();
    void number();
};

void TestChartSeries::series_data() {
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QList<Series>>("expected");

    const QList<QVariantList> one{{"A", 5}};
    const QList<QVariantList> three{{"A", 1}, {"B", 2}, {"C", 3}};
    const QList<QVariantList> four{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}};

    // Even with no rows, build yields series rather than an empty list: one empty series for
    // Single and two for Gantt. series() compares the count first.
    QTest::newRow("no rows") << QList<QVariantList>{} << Form::Single << QList<Series>{{}};
    QTest::newRow("no rows, Gantt") << QList<QVariantList>{} << Form::Gantt << QList<Series>{{}, {}};
    QTest::newRow("one row") << one << Form::Single << QList<Series>{{{"A"}, {5}}};
    // In the Gantt form, row 1 goes to the first series, so a single row leaves the second series
    // empty.
    QTest::newRow("one row, Gantt") << one << Form::Gantt << QList<Series>{{{"A"}, {5}}, {}};
    QTest::newRow("rows in order") << three << Form::Single << QList<Series>{{{"A", "B", "C"}, {1, 2, 3}}};
    // The Gantt form deals rows out alternately. Rows 1 and 3 (A, C) go to the first series and
    // row 2 (B) to the second, so an odd count makes the first series one longer.
    QTest::newRow("odd count, Gantt") << three << Form::Gantt << QList<Series>{{{"A", "C"}, {1, 3}}, {{"B"}, {2}}};
    QTest::newRow("even count, Gantt") << four << Form::Gantt
                                       << QList<Series>{{{"A", "C"}, {1, 3}}, {{"B", "D"}, {2, 4}}};
    // Labels are turned into text: the integer 20240305 becomes "20240305" and the double 2.5
    // becomes "2.5".
    QTest::newRow("numeric labels as text") << QList<QVariantList>{{20240305, 1}, {2.5, 2}} << Form::Single
                                            << QList<Series>{{{"20240305", "2.5"}, {1, 2}}};
    // Numeric text is trimmed and parsed, so " 3.5 " becomes 3.5 and "-0.25" becomes -0.25.
    QTest::newRow("numeric text values as numbers")
        << QList<QVariantList>{{"A", "12"}, {"B", " 3.5 "}, {"C", "-0.25"}} << Form::Single
        << QList<Series>{{{"A", "B", "C"}, {12, 3.5, -0.25}}};
}

void TestChartSeries::series() {
    QFETCH(QList<QVariantList>, rows);
    QFETCH(Form, form);
    QFETCH(QList<Series>, expected);
    const chartseries::Result result = chartseries::build(records(rows), QStringLiteral("name"), QStringLiteral("qty"), form);
    // When build refuses the rows, its error text is printed with the failure.
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Comparing sizes first means a missing series fails here instead of reaching at() out of
    // range.
    QCOMPARE(result.series.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(result.series.at(i).labels, expected.at(i).labels);
        QCOMPARE(result.series.at(i).values, expected.at(i).values);
    }
}

void TestChartSeries::refused_data() {
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<QString>("labelColumn");
    QTest::addColumn<QString>("valueColumn");
    QTest::addColumn<QString>("error");
    const QList<QVariantList> good{{"A", 1}};
    // Row numbers in messages count from 1, so the NULL in the second row is reported as "row 2".
    QTest::newRow("NULL value") << QList<QVariantList>{{"A", 1}, {"B", null()}} << "name" << "qty" << "row 2: qty is NULL";
    QTest::newRow("NULL label") << QList<QVariantList>{{null(), 1}} << "name" << "qty" << "row 1: name is NULL";
    QTest::newRow("text value") << QList<QVariantList>{{"A", "12kg"}} << "name" << "qty"
                                << "row 1: qty \"12kg\" is no number";
    QTest::newRow("empty value") << QList<QVariantList>{{"A", ""}} << "name" << "qty" << "row 1: qty \"\" is no number";
    QTest::newRow("unknown label column") << good << "title" << "qty" << "the query has no column title";
    QTest::newRow("unknown value column") << good << "name" << "amount" << "the query has no column amount";
}

void TestChartSeries::refused() {
    QFETCH(QList<QVariantList>, rows);
    QFETCH(QString, labelColumn);
    QFETCH(QString, valueColumn);
    QFETCH(QString, error);
    // Each refusal is checked in both forms: the same error text, and no partial series kept.
    for (const Form form : {Form::Single, Form::Gantt}) {
        const chartseries::Result result = chartseries::build(records(rows), labelColumn, valueColumn, form);
        QCOMPARE(result.error, error);
        QVERIFY(result.series.isEmpty());
    }
}

void TestChartSeries::number_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole number") << QVariant(7) << true << 7.0;
    // 5000000000 does not fit in 32 bits, so this checks that a qint64 converts without
    // truncation.
    QTest::newRow("64-bit number") << QVariant(qint64(5000000000)) << true << 5e9;
    QTest::newRow("fraction") << QVariant(2.75) << true << 2.75;
    QTest::newRow("text with blanks") << QVariant(" 42 ") << true << 42.0;
    QTest::newRow("negative text") << QVariant("-1.5") << true << -1.5;
    QTest::newRow("null") << QVariant() << false << 0.0;
    QTest::newRow("empty text") << QVariant("") << false << 0.0;
    QTest::newRow("words") << QVariant("OK") << false << 0.0;
    // "inf" is refused even though it parses as a double, because only finite values count as
    // numbers.
    QTest::newRow("not finite") << QVariant("inf") << false << 0.0;
}

void TestChartSeries::number() {
    QFETCH(QVariant, value);
    QFETCH(bool, isNumber);
    QFETCH(double, expected);
    const std::optional<double> n = chartseries::number(value);
    QCOMPARE(n.has_value(), isNumber);
    // The expected column is compared only when a number came back; its 0.0 for the refused rows
    // is never read.
    if (n) QCOMPARE(*n, expected);
}

// No application object is created, since these checks only build data.
QTEST_APPLESS_MAIN(TestChartSeries)
#include "tst_chart_series.moc"
