/*
 * Builds the month and year trend charts: the period's records are selected from the data
 * directory, each line's value is added to its day's total, and FinishTrend then sets the average,
 * the y limit and where the average label stands. Each Compute function has one form that selects
 * the records itself and one that takes records already selected. The month and year forms differ
 * only in range, day count, x limit and label x. StepMonth and StepYearTrend give the dates for
 * the previous and next buttons.
 */
#include "reports/trend_view.h"

#include "reports/report_texts.h"

namespace linjemon {

namespace {

PeriodRecords selectRange(const ViewRequest &request, const DateRange &range)
{
    // The track comes from the measure, and the range is passed as its first and last numbers.
    return SelectPeriodRecords(request.dataDir, MeasureTrack(request.measure), range.firstNumber(),
                               range.lastNumber(), request.user, OpenLineOf(request));
}

void fillSeries(TrendFigures &t, const PeriodRecords &records, PeriodView view)
{
    RecordStep step;
    step.view = view;
    step.measure = t.measure;
    step.first = t.range.first;
    for (QByteArrayView line : records.lines) {
        int row = 0, band = 0;
        double value = 0;
        // The band is read but not used, so every band goes into the same day total; a row outside
        // 1..series size is dropped, and row 1 lands in series[0].
        if (step.add(line, row, band, value) && row >= 1 && row <= int(t.series.size()))
            t.series[row - 1] += value;
    }
}

} // namespace

PeriodRecords SelectMonthRecords(const ViewRequest &request)
{
    return selectRange(request, MonthRange(request.date));
}

PeriodRecords SelectYearRecords(const ViewRequest &request)
{
    return selectRange(request, YearRange(request.date));
}

TrendFigures ComputeMonthTrend(const ViewRequest &request)
{
    return ComputeMonthTrend(request, SelectMonthRecords(request));
}

TrendFigures ComputeMonthTrend(const ViewRequest &request, const PeriodRecords &records)
{
    TrendFigures t;
    t.measure = request.measure;
    t.range = MonthRange(request.date);
    t.headline = PeriodHeadline(t.range, request.language);
    // February 2024, for example, gives 29 days and an x limit of 29.1.
    t.days = t.range.last.day();
    t.xMax = t.days + 0.1;
    t.series.assign(t.days, 0.0);
    t.averageLabelX = 3.5;
    // With no lines the series stays all zeros, and the average and label are never computed; yMax
    // keeps its default of 10.
    t.drawn = !records.lines.empty();
    if (!t.drawn)
        return t;
    fillSeries(t, records, PeriodView::MonthTrend);
    FinishTrend(t);
    return t;
}

TrendFigures ComputeYearTrend(const ViewRequest &request)
{
    return ComputeYearTrend(request, SelectYearRecords(request));
}

TrendFigures ComputeYearTrend(const ViewRequest &request, const PeriodRecords &records)
{
    TrendFigures t;
    t.measure = request.measure;
    t.range = YearRange(request.date);
    t.headline = PeriodHeadline(t.range, request.language);
    // Every year has 366 places; in a year of 365 days the last one stays 0.
    t.days = 366;
    t.xMax = 366;
    t.series.assign(366, 0.0);
    t.averageLabelX = 35;
    t.drawn = !records.lines.empty();
    if (!t.drawn)
        return t;
    fillSeries(t, records, PeriodView::YearTrend);
    FinishTrend(t);
    return t;
}

void FinishTrend(TrendFigures &t)
{
    // Starting k at 9 means that after the +1 the limit is at least 10 before rounding.
    qint64 k = 9;
    double sum = 0;
    int count = 0;
    for (double v : t.series) {
        k = std::max(k, RoundWhole(v));
        sum += v;
        // Days with no use are left out of the average: totals {0, 60, 120} give 90, not 60.
        if (v > 0)
            ++count;
    }
    t.average = count > 0 ? sum / count : 0.0;
    k += 1;
    // The step follows the measure: time totals below 3600 seconds round to 600, larger ones to
    // 1800; amounts below 100 round to 10, larger ones to 50.
    if (t.measure == Measure::Time)
        k = RoundUpTo(k, k < 3600 ? 600 : 1800);
    else
        k = RoundUpTo(k, k < 100 ? 10 : 50);
    t.yMax = k;
    t.averageText = t.measure == Measure::Time ? FormatDuration(RoundWhole(t.average)) : FormatAmount(t.average);
    // The label sits above the average line by K/15 rounded, so a K of 600 puts it 40 above.
    t.averageLabelY = t.average + double(RoundWhole(double(k) / 15));
}

QDate StepMonth(const QDate &date, int direction)
{
    // addMonths puts a day that does not exist in the new month on its last day.
    return date.addMonths(direction < 0 ? -1 : 1);
}

QDate StepYearTrend(const QDate &date, int direction)
{
    // Any direction that is not negative, 0 included, moves forward one year.
    return QDate(date.year() + (direction < 0 ? -1 : 1), 1, 1);
}

} // namespace linjemon
