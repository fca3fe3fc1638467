#include "reports/halfyear_view.h"

#include "reports/report_settings.h"
#include "reports/report_texts.h"

namespace linjemon {

int HalfOf(const QDate &date) { return date.month() > 6 ? 2 : 1; }

PeriodRecords SelectHalfYearRecords(const ViewRequest &request, int half)
{
    const DateRange range = HalfYearRange(request.date.year(), half);
    return SelectPeriodRecords(request.dataDir, MeasureTrack(request.measure), range.firstNumber(),
                               range.lastNumber(), request.user, OpenLineOf(request));
}

HalfYearFigures ComputeHalfYear(const ViewRequest &request, int half)
{
    const ReportBands bands = LoadReportBands(request.dataDir, request.measure);
    return ComputeHalfYear(request, half, bands, SelectHalfYearRecords(request, half));
}

HalfYearFigures ComputeHalfYear(const ViewRequest &request, int half, const ReportBands &bands,
                                const PeriodRecords &records)
{
    HalfYearFigures t;
    t.half = half == 2 ? 2 : 1;
    t.measure = request.measure;
    t.range = HalfYearRange(request.date.year(), t.half);
    t.headline = PeriodHeadline(t.range, request.language);
    t.rowTitles = HalfYearRowTitles(request.language, t.half);
    t.applies.assign(6, {false, false, false, false});
    // The half-year table shades whole columns: a band in use is white in every month, unless
    // it has no day flag and so applies on no day at all.
    for (int b = 0; b < 4; ++b) {
        t.inUse[b] = bands[b].inUse;
        if (!bands[b].inUse)
            continue;
        t.bandTitles[b] = bands[b].from + u'-' + bands[b].to;
        bool someDay = false;
        for (int day = 1; day <= 7; ++day)
            someDay = someDay || BandAppliesOn(bands[b].dayMask, day);
        for (auto &row : t.applies)
            row[b] = someDay;
    }
    FillTable(t, records, bands, PeriodView::HalfYear);
    return t;
}

qint64 HalfYearGraphYMax(const TableFigures &table)
{
    return TableGraphYMax(table.rowSums, table.measure, 10);
}

QDate StepHalfYear(const QDate &date, int direction)
{
    // addYears puts a 29 February that does not exist on the 28th.
    return date.addYears(direction < 0 ? -1 : 1);
}

} // namespace linjemon
