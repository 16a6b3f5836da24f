#include "chart/clsChart.h"

#include "core/db/bound_query.h"
#include "core/db/database.h"
#include "platform/pointer.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QValueAxis>

namespace {

// Replaces what the chart shows by the series: bars of the values over the first series' labels;
// the Gantt form's second series brings its own labels on the other side.
void show(QChart& chart, const QList<chartseries::Series>& series, chartseries::Form form) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    // The Gantt form stacks its two series on horizontal bars.
    const bool gantt = form == chartseries::Form::Gantt;
    QAbstractBarSeries* bars = gantt ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries) : new QBarSeries;
    for (qsizetype i = 0; i < series.size(); ++i) {
        auto* set = new QBarSet(QString::number(i + 1));
        set->append(series.at(i).values);
        bars->append(set);
    }
    chart.addSeries(bars);

    auto* categories = new QBarCategoryAxis;
    categories->append(series.value(0).labels);
    auto* values = new QValueAxis;
    chart.addAxis(categories, gantt ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, gantt ? Qt::AlignBottom : Qt::AlignLeft);
    bars->attachAxis(categories);
    bars->attachAxis(values);
    // An axis without categories would number the bars itself.
    if (gantt && !series.value(1).labels.isEmpty()) {
        auto* second = new QBarCategoryAxis;
        second->append(series.value(1).labels);
        chart.addAxis(second, Qt::AlignRight);
        bars->attachAxis(second);
    }
}

}  // namespace

void clsChart::Spr(QChart* chart) { chart_ = chart; }

int clsChart::SetbindRS(const Statement& sql, const QString& labelColumn, const QString& valueColumn,
                        const QString& location) {
    return bind(sql, labelColumn, valueColumn, location, chartseries::Form::Single);
}

int clsChart::SetbindRSGantt(const Statement& sql, const QString& labelColumn, const QString& valueColumn,
                             const QString& location) {
    return bind(sql, labelColumn, valueColumn, location, chartseries::Form::Gantt);
}

int clsChart::bind(const Statement& sql, const QString& labelColumn, const QString& valueColumn,
                   const QString& location, chartseries::Form form) {
    switch (boundquery::open(sql, location)) {
    case boundquery::Opened::NotConnected: return kNotConnected;
    case boundquery::Opened::Failed: return kDone;  // reported by the query's own handling
    case boundquery::Opened::Rows: break;
    }
    const std::optional<QString> failure = fill(labelColumn, valueColumn, form);
    gRs.close();
    pointer::normal();
    if (failure) boundquery::reportFailure(DbError{0, *failure, false}, location);
    return kDone;
}

std::optional<QString> clsChart::fill(const QString& labelColumn, const QString& valueColumn,
                                      chartseries::Form form) {
    if (chart_.isNull()) return QStringLiteral("no chart is attached");
    const chartseries::Result result = chartseries::build(gRs, labelColumn, valueColumn, form);
    if (!result.ok()) return result.error;
    show(*chart_, result.series, form);
    return std::nullopt;
}
