/*
 * Builds the week table: the week around the request's date is selected from the measure's log,
 * the four bands come from the report settings, and FillTable spreads the records over seven day
 * rows against the bands. It also gives the week graph's ceiling and steps the date by weeks.
 */
#include "reports/week_view.h"

#include "reports/report_settings.h"
#include "reports/report_texts.h"

namespace linjemon {

PeriodRecords SelectWeekRecords(const ViewRequest &request)
{
    const DateRange range = WeekRange(request.date);
    return SelectPeriodRecords(request.dataDir, MeasureTrack(request.measure), range.firstNumber(),
                               range.lastNumber(), request.user, OpenLineOf(request));
}

TableFigures ComputeWeek(const ViewRequest &request)
{
    const ReportBands bands = LoadReportBands(request.dataDir, request.measure);
    return ComputeWeek(request, bands, SelectWeekRecords(request));
}

TableFigures ComputeWeek(const ViewRequest &request, const ReportBands &bands, const PeriodRecords &records)
{
    TableFigures t;
    t.measure = request.measure;
    t.range = WeekRange(request.date);
    t.headline = PeriodHeadline(t.range, request.language);
    t.rowTitles = WeekRowTitles(request.language);
    // Every day starts with no band applying, so a band not in use stays false on all rows and
    // keeps an empty title.
    t.applies.assign(7, {false, false, false, false});
    for (int b = 0; b < 4; ++b) {
        t.inUse[b] = bands[b].inUse;
        if (!bands[b].inUse)
            continue;
        t.bandTitles[b] = bands[b].from + u'-' + bands[b].to;
        for (int day = 1; day <= 7; ++day)
            t.applies[day - 1][b] = BandAppliesOn(bands[b].dayMask, day);
    }
    FillTable(t, records, bands, PeriodView::Week);
    return t;
}

qint64 WeekGraphYMax(const TableFigures &week)
{
    // The floor passed on is 60 for time and 10 for every other measure.
    return TableGraphYMax(week.rowSums, week.measure, week.measure == Measure::Time ? 60 : 10);
}

QDate StepWeek(const QDate &date, int direction)
{
    // Any negative direction goes back seven days; zero or positive goes forward, so 0 also moves
    // a week.
    return date.addDays(direction < 0 ? -7 : 7);
}

} // namespace linjemon
