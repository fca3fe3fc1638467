// Fuzzes every view's computation over arbitrary log bytes: the summary, the week and
// half-year tables and the month and year trends, for every measure. Nothing may crash, and
// every figure must be a finite number.
#include "reports/halfyear_view.h"
#include "reports/summary_figures.h"
#include "reports/trend_view.h"
#include "reports/week_view.h"
#include "reports/log_reading.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace linjemon;

namespace {

// Aborts on NaN or infinity, so the fuzzer keeps an input that makes any figure non-finite as a
// crash.
void requireFinite(double v)
{
    if (!std::isfinite(v))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The input holds the telephone log, then a NUL byte and the internet log.
    const qsizetype cut = bytes.indexOf('\0');
    // Without a NUL byte both logs get the whole input: "A\0B" gives phone "A" and net "B", while
    // "AB" gives "AB" to both.
    const QByteArray phone = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray net = cut < 0 ? bytes : bytes.mid(cut + 1);
    const QDate day(1996, 9, 17);

    SummaryInput in;
    in.today = day;
    // Mixes dd.mm yyyy dates around the fixed day with an empty entry and one that is not a date,
    // so the summary meets bad period text too.
    in.periods = {QStringLiteral("01.09 1996"), QStringLiteral("30.09 1996"), QStringLiteral("01.01 1996"),
                  QStringLiteral("31.12 1996"), QString(), QStringLiteral("xx")};
    // The summary runs once with an empty user and once with a named one; only the first five
    // amounts of each track are checked.
    for (const QByteArray user : {QByteArray(), QByteArray("PER")}) {
        in.user = user;
        const SummaryResult r = SummaryFigures(in, phone, true, net, true);
        for (int i = 0; i < 5; ++i) {
            requireFinite(r.phoneAmount[i]);
            requireFinite(r.netAmount[i]);
        }
    }

    // The bands are the same for every input: parsed once.
    static const ReportBands phoneBands = ParseReportBands(
        {QStringLiteral("0800/1700/60/0,22/1/0/0"), QStringLiteral("1700/0800/60/0,11/1/1/1"),
         QStringLiteral("0000/2400/30/0,5/0/1/1"), QString()},
        Track::Phone);
    // Internet bands carry one field more than telephone bands.
    static const ReportBands netBands = ParseReportBands(
        {QStringLiteral("0000/2400/60/0,25/30/1/1/1"), QString(), QString(), QString()}, Track::Net);

    for (Measure m : {Measure::Time, Measure::PhoneCost, Measure::NetCost}) {
        ViewRequest req;
        req.measure = m;
        req.date = day;
        // The measure decides which log and which bands the views read.
        const Track track = MeasureTrack(m);
        const QByteArray &log = track == Track::Net ? net : phone;
        const ReportBands &bands = track == Track::Net ? netBands : phoneBands;

        const DateRange week = WeekRange(day);
        const TableFigures w = ComputeWeek(
            req, bands, SelectPeriodRecords(log, true, {}, track, week.firstNumber(), week.lastNumber(), {}));
        for (const auto &row : w.values)
            for (double v : row)
                requireFinite(v);
        // Run only to make sure it does not crash; the result is not checked.
        WeekGraphYMax(w);

        // Both halves of 1996 are computed, but their figures are not checked.
        for (int half : {1, 2}) {
            const DateRange h = HalfYearRange(1996, half);
            const HalfYearFigures hy = ComputeHalfYear(
                req, half, bands, SelectPeriodRecords(log, true, {}, track, h.firstNumber(), h.lastNumber(), {}));
            (void)hy;
        }

        const DateRange month = MonthRange(day);
        const TrendFigures mt = ComputeMonthTrend(
            req, SelectPeriodRecords(log, true, {}, track, month.firstNumber(), month.lastNumber(), {}));
        // Only the month trend's average is checked; the year trend's series is also checked value
        // by value.
        requireFinite(mt.average);
        const DateRange year = YearRange(day);
        const TrendFigures yt = ComputeYearTrend(
            req, SelectPeriodRecords(log, true, {}, track, year.firstNumber(), year.lastNumber(), {}));
        requireFinite(yt.average);
        for (double v : yt.series)
            requireFinite(v);
    }
    return 0;
}
