#pragma once
// The month and year trends: one total per day, whatever the time band, and the average over
// the days that had any use.

#include "reports/period_table.h"

namespace linjemon {

struct TrendFigures {
    Measure measure = Measure::Time;
    DateRange range;
    QString headline;
    int days = 0;               // days plotted: 28..31 for a month, 366 for every year
    double xMax = 0;            // the x upper limit: days + 0.1 for a month, 366 for a year
    std::vector<double> series; // `days` totals, day 1 first (seconds or amounts)
    bool drawn = false;         // some line of the period was read: the lines are drawn
    double average = 0;         // over the days with use
    QString averageText;        // the average's label
    qint64 yMax = 10;           // the y upper limit K
    double averageLabelX = 0;   // where the label stands
    double averageLabelY = 0;
};

TrendFigures ComputeMonthTrend(const ViewRequest &request);
TrendFigures ComputeMonthTrend(const ViewRequest &request, const PeriodRecords &records);
PeriodRecords SelectMonthRecords(const ViewRequest &request);

TrendFigures ComputeYearTrend(const ViewRequest &request);
TrendFigures ComputeYearTrend(const ViewRequest &request, const PeriodRecords &records);
PeriodRecords SelectYearRecords(const ViewRequest &request);

// Average, K and the label from the day totals already in `trend.series`.
void FinishTrend(TrendFigures &trend);

// "Forrige mnd" (-1) and "Neste mnd" (+1): the same day a month away, or the last day of that
// month when it is shorter.
QDate StepMonth(const QDate &date, int direction);

// "Forrige år" (-1) and "Neste år" (+1) of the year trend: 1 January of that year.
QDate StepYearTrend(const QDate &date, int direction);

} // namespace linjemon
