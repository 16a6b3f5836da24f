#pragma once
// Binds the result of a query to a chart, as the grid wrapper binds one to a grid:
//
//   clsChart chart;
//   chart.Spr(view->chart());
//   chart.SetbindRS(Statement{sql, {params}}, "label column", "value column", location);
//
// SetbindRS shows the rows as one bar series: the value column as the bars, the label column as
// their categories. SetbindRSGantt deals the rows alternately into two series, stacked on
// horizontal bars: rows 1, 3, 5, ... into the first, rows 2, 4, 6, ... into the second; the
// first series' labels stand on the left of the bars, the second's on the right. Every
// successful bind replaces what the chart showed; a failed one leaves it as it was.
#include "chart/chart_series.h"
#include "core/db/statement.h"

#include <QPointer>
#include <QString>
#include <optional>

class QChart;

class clsChart {
public:
    // Results of a bind.
    static constexpr int kDone = 0;            // the chart shows the query's rows (maybe none), or the
                                               // query or its rows failed: reported, logged, chart kept
    static constexpr int kNotConnected = -99;  // the connection is not open; nothing happened

    // Attaches the chart every bind fills.
    void Spr(QChart* chart);

    int SetbindRS(const Statement& sql, const QString& labelColumn, const QString& valueColumn,
                  const QString& location);
    int SetbindRSGantt(const Statement& sql, const QString& labelColumn, const QString& valueColumn,
                       const QString& location);

private:
    int bind(const Statement& sql, const QString& labelColumn, const QString& valueColumn, const QString& location,
             chartseries::Form form);
    // Fills the chart from the rows in gRs; the reason when it could not.
    std::optional<QString> fill(const QString& labelColumn, const QString& valueColumn, chartseries::Form form);

    QPointer<QChart> chart_;
};
