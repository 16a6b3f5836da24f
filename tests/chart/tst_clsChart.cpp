// The chart wrapper on a fixture database: what the chart shows after a bind, and its results:
// 0 after a bind and after a failure (reported, the chart left alone), -99 without a
// connection (nothing happens).
#include "chart/clsChart.h"
#include "core/db/database.h"
#include "platform/messagebox.h"
#include "support/testenv.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QTest>

// Registers the nested list types so binds_data can use them as data-table columns.
Q_DECLARE_METATYPE(QList<QList<double>>)
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// Every bind receives this as its last argument; the tests only pass it through.
const QString kLocation = QStringLiteral("tst_clsChart");

// Cushion readings of one work order, a day apart; W2 holds one reading that is no number
// (written past the dialect, which refuses such a value for a numeric column).
void openReadings() {
    // QVERIFY inside this void helper returns from the helper only. The failure is recorded, but
    // the calling test keeps running.
    QVERIFY(testenv::openFixtureDatabase({QStringLiteral(
        "INSERT INTO Q_MOLDTEST_RESULT (op_seq_sub, test_date, cylinder5) VALUES ('W2', '2024-03-01', 'x');")}));
    // Five W1 readings, 10, 12.5, 11, 9 and 14, are inserted for March 1 to 5 through bound
    // placeholders.
    for (const auto& [day, value] : QList<std::pair<QString, QVariant>>{
             {"2024-03-01", 10}, {"2024-03-02", 12.5}, {"2024-03-03", 11}, {"2024-03-04", 9}, {"2024-03-05", 14}})
        testenv::exec(QStringLiteral("INSERT INTO Q_MOLDTEST_RESULT (op_seq_sub, test_date, cylinder5) VALUES ('W1', ?, ?)"),
                      {day, value});
}

// The work order's readings of the first days of March, in date order.
Statement readings(const QString& workOrder, int days) {
    // The cutoff is 2024-02-29 plus days. For example, days = 3 gives "2024-03-03" and the first
    // three readings, while days = 0 gives 2024-02-29 and no rows.
    return {QStringLiteral("SELECT test_date, cylinder5 FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = ? AND test_date <= ? "
                           "ORDER BY test_date"),
            {workOrder, QDate(2024, 2, 29).addDays(days).toString(QStringLiteral("yyyy-MM-dd"))}};
}

// Each series is cast to a bar series without a check, so this helper is used only on charts the
// binds filled.
QList<QList<double>> barValues(const QChart& chart) {
    QList<QList<double>> out;
    for (QAbstractSeries* s : chart.series())
        for (QBarSet* set : static_cast<QAbstractBarSeries*>(s)->barSets()) {
            QList<double> values;
            for (int i = 0; i < set->count(); ++i) values.append(set->at(i));
            out.append(values);
        }
    return out;
}

// The categories of the category axes, the left (or bottom) one first.
QList<QStringList> categories(const QChart& chart) {
    QList<QStringList> out;
    for (QAbstractAxis* axis : chart.axes())
        if (auto* c = qobject_cast<QBarCategoryAxis*>(axis)) {
            if (axis->alignment() == Qt::AlignRight)
                out.append(c->categories());
            else
                out.prepend(c->categories());
        }
    return out;
}

}  // namespace

class TestClsChart : public QObject {
    Q_OBJECT
private slots:
    void binds_data();
    void binds();
    void failedBindIsReportedAndLeavesTheChart_data();
    void failedBindIsReportedAndLeavesTheChart();
    void notConnected();
};

void TestClsChart::binds_data() {
    QTest::addColumn<bool>("gantt");
    QTest::addColumn<int>("days");
    QTest::addColumn<QList<QList<double>>>("values");
    QTest::addColumn<QList<QStringList>>("labels");  // per series that has labels
    // Three days give the first three W1 readings as a single bar set, with their dates as
    // categories.
    QTest::newRow("one series") << false << 3 << QList<QList<double>>{{10, 12.5, 11}}
                                << QList<QStringList>{{"2024-03-01", "2024-03-02", "2024-03-03"}};
    // Five rows dealt alternately put 10, 11 and 14 in the first bar set and 12.5 and 9 in the
    // second, and the dates split the same way. Both sets sit in one horizontal stacked series.
    QTest::newRow("Gantt, odd count") << true << 5 << QList<QList<double>>{{10, 11, 14}, {12.5, 9}}
                                      << QList<QStringList>{{"2024-03-01", "2024-03-03", "2024-03-05"},
                                                            {"2024-03-02", "2024-03-04"}};
    // The second series has no labels to show.
    QTest::newRow("Gantt, one row") << true << 1 << QList<QList<double>>{{10}, {}}
                                    << QList<QStringList>{{"2024-03-01"}};
    // An empty result still draws one bar set with no values and one empty category axis.
    QTest::newRow("empty result") << false << 0 << QList<QList<double>>{{}} << QList<QStringList>{{}};
}

void TestClsChart::binds() {
    QFETCH(bool, gantt);
    QFETCH(int, days);
    QFETCH(QList<QList<double>>, values);
    QFETCH(QList<QStringList>, labels);
    testenv::Sandbox sandbox;
    openReadings();
    QChart chart;
    clsChart wrapper;
    // Spr hands the wrapper the chart it draws on, and it has to come before any bind.
    wrapper.Spr(&chart);
    // A previous bind's bars are replaced, not added to.
    QCOMPARE(wrapper.SetbindRS(readings(QStringLiteral("W1"), 2), "test_date", "cylinder5", kLocation), clsChart::kDone);

    // The same query goes through either bind, chosen by the row.
    const int result = gantt ? wrapper.SetbindRSGantt(readings(QStringLiteral("W1"), days), "test_date", "cylinder5", kLocation)
                             : wrapper.SetbindRS(readings(QStringLiteral("W1"), days), "test_date", "cylinder5", kLocation);
    QCOMPARE(result, clsChart::kDone);
    // Exactly one series after two binds shows that the first bind's series was removed.
    QCOMPARE(chart.series().size(), 1);
    QCOMPARE(chart.series().first()->type(),
             gantt ? QAbstractSeries::SeriesTypeHorizontalStackedBar : QAbstractSeries::SeriesTypeBar);
    QCOMPARE(barValues(chart), values);
    QCOMPARE(categories(chart), labels);
    // A successful bind shows no message box.
    QVERIFY(msgbox::script::texts().isEmpty());
    // The shared record set gRs is closed again once the bind is over.
    QVERIFY(!gRs.isOpen());
}

void TestClsChart::failedBindIsReportedAndLeavesTheChart_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("valueColumn");
    QTest::addColumn<QString>("message");
    // For a failing query, the message only has to contain the missing table's name.
    QTest::newRow("query fails") << "SELECT test_date, cylinder5 FROM NO_SUCH_TABLE" << "cylinder5" << "NO_SUCH_TABLE";
    // W2's single reading 'x' is refused as row 1, in the words build uses.
    QTest::newRow("value is no number") << "SELECT test_date, cylinder5 FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = 'W2'"
                                        << "cylinder5" << "row 1: cylinder5 \"x\" is no number";
    QTest::newRow("value column missing") << "SELECT test_date, cylinder5 FROM Q_MOLDTEST_RESULT" << "cylinder9"
                                          << "the query has no column cylinder9";
}

void TestClsChart::failedBindIsReportedAndLeavesTheChart() {
    QFETCH(QString, sql);
    QFETCH(QString, valueColumn);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    openReadings();
    QChart chart;
    clsChart wrapper;
    wrapper.Spr(&chart);
    // This first bind leaves two bars, 10 and 12.5, which every failed bind below has to leave
    // untouched.
    QCOMPARE(wrapper.SetbindRS(readings(QStringLiteral("W1"), 2), "test_date", "cylinder5", kLocation), clsChart::kDone);

    for (const bool gantt : {false, true}) {
        // Clearing before each form means texts() holds only this attempt's messages.
        msgbox::script::clearShown();
        const int result = gantt ? wrapper.SetbindRSGantt(Statement{sql, {}}, "test_date", valueColumn, kLocation)
                                 : wrapper.SetbindRS(Statement{sql, {}}, "test_date", valueColumn, kLocation);
        // A failed bind still returns 0; the failure shows only as the single message box checked
        // next.
        QCOMPARE(result, 0);
        QCOMPARE(msgbox::script::texts().size(), 1);
        QVERIFY2(msgbox::script::texts().first().contains(message), qPrintable(msgbox::script::texts().first()));
        // The chart still holds the first bind's values after the failure.
        QCOMPARE(barValues(chart), (QList<QList<double>>{{10, 12.5}}));
        QVERIFY(!gRs.isOpen());
    }
}

void TestClsChart::notConnected() {
    // No fixture database is opened here, so both binds meet no connection.
    testenv::Sandbox sandbox;
    QChart chart;
    clsChart wrapper;
    wrapper.Spr(&chart);
    QCOMPARE(wrapper.SetbindRS(readings(QStringLiteral("W1"), 1), "test_date", "cylinder5", kLocation),
             clsChart::kNotConnected);
    QCOMPARE(wrapper.SetbindRSGantt(readings(QStringLiteral("W1"), 1), "test_date", "cylinder5", kLocation),
             clsChart::kNotConnected);
    QVERIFY(chart.series().isEmpty());
    QVERIFY(msgbox::script::texts().isEmpty());
}

// QChart is a graphics widget, so this test needs the application object that QTEST_MAIN creates.
QTEST_MAIN(TestClsChart)
#include "tst_clsChart.moc"
