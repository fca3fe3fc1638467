// The chart's scales: where their ticks go, the labels they carry (numbers, times of day and
// dates), and the values of the grid's lines.
#include "chart/chart_scale.h"

#include "chart/chart_scale_parts.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace linjemon {

namespace {

// Upper bound on the ticks one scale draws, so that no range can make a scale loop for long.
constexpr int kMaxTicks = 2000;

} // namespace

// ---------------------------------------------------------------------------------------------
// Ticks

NiceTickResult NiceTicks(int minTick, double lo, double hi)
{
    NiceTickResult r;
    r.first = lo;
    // For no extent or non-finite limits, the result is step 0 and first = lo, which NumericTicks
    // draws as a single tick.
    if (hi == lo || !Finite(lo) || !Finite(hi))
        return r;
    minTick = std::max(minTick, 1);

    const double dir = hi > lo ? 1.0 : -1.0;
    // l is the log10 of the ideal step, range / minTick. Its fractional part picks the largest of
    // 1, 2 or 5 times 10^k that does not exceed the ideal, so at least minTick steps fit. For 0..7
    // with minTick 3, the ideal is 2.33, f = 0.37, which gives mantissa 2, step 2 and 4
    // subdivisions.
    const double l = std::log10(std::fabs(hi - lo) / minTick);
    const double k = std::floor(l);
    const double f = l - k;
    static const double log2 = std::log10(2.0);
    static const double log5 = std::log10(5.0);
    double mantissa;
    if (f < log2) {
        mantissa = 1;
        r.subdivisions = 5;
    } else if (f < log5) {
        mantissa = 2;
        r.subdivisions = 4;
    } else {
        mantissa = 5;
        r.subdivisions = 5;
    }
    r.step = mantissa * std::pow(10.0, k) * dir;

    // first starts one step before a multiple of step near lo and advances until it is no more
    // than 0.1% of a step short of lo. For lo 0.5 and step 2, that goes -2, 0, 2. For a falling
    // 7..0 with step -2, it goes 8, 6.
    double first = (std::trunc(lo / r.step) - 1) * r.step;
    // Far from zero the step may vanish against the value; the bound keeps that from looping.
    for (int guard = 0; guard < 1000 && std::fabs(r.step) * 0.001 < dir * (lo - first); ++guard)
        first += r.step;
    r.first = first;
    return r;
}

const QList<int> &TimeStepsY()
{
    static const QList<int> steps = {1, 2, 5, 10, 20, 30, 60, 120, 180,
                                     300, 600, 1200, 1800, 3600, 7200, 14400, 21600, 43200};
    return steps;
}

const QList<int> &TimeStepsX()
{
    // This list starts at 5 s, so the x scale never uses steps of 1 or 2 seconds.
    static const QList<int> steps = {5, 10, 20, 30, 60, 120, 180, 300,
                                     600, 1200, 1800, 3600, 7200, 14400, 21600, 43200};
    return steps;
}

std::optional<int> TimeStep(const QList<int> &steps, double lo, double hi, int minTick)
{
    // q is the ideal step. For a range of 600 s with minTick 4, q is 150, and the y list gives
    // 120. A zero range, or a q below the list's first entry, returns nothing and leaves the scale
    // to NumericTicks.
    const double q = std::fabs(hi - lo) / std::max(minTick, 1);
    if (!Finite(q) || q >= 86400)
        return std::nullopt;
    std::optional<int> best;
    for (int s : steps)
        if (s <= q)
            best = s;
    return best;
}

QString TimeLabel(double seconds)
{
    // The magnitude is rounded to whole seconds first, and the sign is shown only when the rounded
    // value is nonzero, so -0.4 reads " 00:00:00". Hours do not wrap at 24: 3725 gives " 01:02:05"
    // and 90000 gives " 25:00:00".
    const qint64 s = Finite(seconds) ? qint64(std::llround(std::fabs(seconds))) : 0;
    const QChar sign = (seconds < 0 && s != 0) ? QLatin1Char('-') : QLatin1Char(' ');
    const QLatin1Char zero('0');
    return QString(sign) + QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, zero).arg((s / 60) % 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
}

QString NumLabel(double value, int decimals, double range)
{
    // On a scale wider than 100000, a tick such as 1e-12 left over from step arithmetic reads as
    // zero.
    if (std::fabs(range) > 100000 && std::fabs(value) < 0.001)
        return decimals > 0 ? QStringLiteral("0.0") : QStringLiteral("0");
    QString text = decimals >= 0 ? QString::number(value, 'f', decimals) : QString::number(value, 'g', 7);
    // A value a hair below zero must not read "-0.0".
    if (text.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        // The minus is dropped only when every remaining character is a zero or a point: "-0.00"
        // becomes "0.00", while "-0.01" keeps its sign.
        for (qsizetype i = 1; i < text.size() && allZero; ++i)
            allZero = text[i] == QLatin1Char('0') || text[i] == QLatin1Char('.');
        if (allZero)
            text.remove(0, 1);
    }
    // For example, "-1234.5678" becomes "-1234.56".
    return text.left(8);
}

int ScaleDecimals(int decPlace, double step)
{
    if (decPlace != -2)
        return decPlace;
    if (step == 0 || !Finite(step))
        return 0;
    // The automatic count is minus the step's decade, clamped to 0..6: step 0.05 gives 2, and step
    // 20 gives 0. The 1e-9 keeps a step of 0.1, whose log10 may come out a hair above -1, at 1
    // decimal. Other values, -1 among them, pass through unchanged.
    return std::clamp(int(-std::floor(std::log10(std::fabs(step)) + 1e-9)), 0, 6);
}

namespace {

void NumericTicks(ScaleTicks &out, ScaleAxis which, const ChartAxis &axis, int minTick, int decPlace,
                  bool labels)
{
    const double lo = axis.lo, hi = axis.hi;
    const double range = std::fabs(hi - lo);

    // The decade ticks are used only with both limits positive and at least a factor of 10 apart.
    // A narrower or non-positive log axis gets the linear ticks below, in data units.
    if (axis.log && lo > 0 && hi > 0 && std::fabs(std::log10(hi / lo)) >= 1) {
        // Logarithmic axis over a decade or more: a labelled tick at every power of ten, minor
        // ticks at its 2 to 9 multiples.
        const double mn = std::min(lo, hi), mx = std::max(lo, hi);
        // The 1e-9 slack keeps exact powers of ten whose log10 comes out a hair off. For 5..2000,
        // kLo is 1 and kHi is 3, giving ticks at 10, 100 and 1000.
        const int kLo = int(std::ceil(std::log10(mn) - 1e-9));
        const int kHi = int(std::floor(std::log10(mx) + 1e-9));
        for (int k = kLo; k <= kHi && out.major.size() < kMaxTicks; ++k) {
            const double v = std::pow(10.0, k);
            out.major.append(v);
            // With automatic decimals, 10^k gets -k decimals, so 0.01 is written with 2.
            out.labels.append(labels ? NumLabel(v, decPlace == -2 ? std::clamp(-k, 0, 6) : decPlace, range)
                                     : QString());
        }
        if (which == ScaleAxis::X) {
            // Starting a decade below kLo brings in the multiples between lo and the first power:
            // for 5..2000, that adds 5 to 9.
            for (int k = kLo - 1; k <= kHi && out.minor.size() < kMaxTicks; ++k)
                for (int m = 2; m <= 9; ++m) {
                    const double v = m * std::pow(10.0, k);
                    if (v >= mn * (1 - 1e-9) && v <= mx * (1 + 1e-9))
                        out.minor.append(v);
                }
        }
        return;
    }

    const NiceTickResult nice = NiceTicks(minTick, lo, hi);
    const int decimals = ScaleDecimals(decPlace, nice.step);
    if (nice.step == 0) {
        out.major.append(nice.first);
        out.labels.append(labels ? NumLabel(nice.first, decimals, range) : QString());
        return;
    }
    const double dir = nice.step > 0 ? 1 : -1;
    const double tol = std::fabs(nice.step) * 0.001;
    // Ticks continue until one passes hi by more than 0.1% of a step, in the axis direction, so a
    // tick landing on hi despite rounding is kept.
    for (int i = 0; i < kMaxTicks; ++i) {
        const double v = nice.first + i * nice.step;
        if (dir * (v - hi) > tol)
            break;
        out.major.append(v);
        out.labels.append(labels ? NumLabel(v, decimals, range) : QString());
    }
    if (which == ScaleAxis::X) {
        const double sub = nice.step / nice.subdivisions;
        // The minor ticks start one step before first, so that those between lo and the first
        // labelled tick are drawn. Any ticks before lo are skipped.
        const double start = nice.first - nice.step;
        for (int j = 0; j < kMaxTicks * 5; ++j) {
            const double v = start + j * sub;
            if (dir * (v - hi) > tol)
                break;
            if (dir * (v - lo) < -tol)
                continue;
            out.minor.append(v);
        }
    }
}

// Minor intervals per labelled step of the x time scale, so that minor ticks fall on round times.
int TimeSubdivisions(int step)
{
    // The minor tick spacing for each step: 600 s is split into 300 s, 1800 s into 600 s, 21600 s
    // into 3600 s, and by default 60 s into 15 s and 3600 s into 900 s.
    switch (step) {
    case 10:
    case 600: return 2;
    case 30:
    case 180:
    case 1800: return 3;
    case 21600: return 6;
    case 5:
    case 300: return 5;
    default: return 4;
    }
}

void TimeTicks(ScaleTicks &out, ScaleAxis which, const ChartAxis &axis, int step, bool labels)
{
    // The limits are sorted so that a falling axis gets the same ticks. The bounds are widened by
    // a relative 1e-5 to keep ticks on the limits.
    const double lo = std::min(axis.lo, axis.hi), hi = std::max(axis.lo, axis.hi);
    const double wideLo = lo - std::fabs(lo) * 1e-5, wideHi = hi + std::fabs(hi) * 1e-5;
    // The factor 1.00001 lifts a quotient a hair below a whole number onto it. count is the number
    // of steps in the range plus 5 spare. For 100..700 with step 120, first is 0 and count is 10,
    // and the filter keeps 120 to 600.
    const double first = std::trunc(lo / step * 1.00001) * step;
    const qint64 count = qint64(std::trunc((hi - lo) / step)) + 5;
    for (qint64 k = 0; k <= count && out.major.size() < kMaxTicks; ++k) {
        const double v = first + k * double(step);
        if (v < wideLo || v > wideHi)
            continue;
        out.major.append(v);
        out.labels.append(labels ? TimeLabel(v) : QString());
    }
    if (which == ScaleAxis::X) {
        const double sub = double(step) / TimeSubdivisions(step);
        // Starting one whole step before first gives the minor ticks between lo and the first
        // labelled tick.
        for (qint64 k = -TimeSubdivisions(step); k <= count * TimeSubdivisions(step) && out.minor.size() < kMaxTicks; ++k) {
            const double v = first + k * sub;
            if (v >= wideLo && v <= wideHi)
                out.minor.append(v);
        }
    }
}

// ---- DateTime scale: day numbers counted from 30 December 1899, the fraction being the time.

QDate DayNumberDate(qint64 day) { return QDate(1899, 12, 30).addDays(day); }
// This is the inverse of DayNumberDate: day 0 is the epoch, and day 2 is the first of January
// 1900.
double DateDayNumber(QDate date) { return double(QDate(1899, 12, 30).daysTo(date)); }

QString DateText(QDate date, const TDTLabel &f, bool withDay = true, bool withMonth = true)
{
    const QLatin1Char zero('0');
    const QString day = QStringLiteral("%1").arg(date.day(), 2, 10, zero);
    const QString month = f.MonthName ? QLocale().monthName(date.month(), QLocale::ShortFormat)
                                      : QStringLiteral("%1").arg(date.month(), 2, 10, zero);
    QString year;
    if (f.YearLength == ylYY)
        year = QStringLiteral("%1").arg(date.year() % 100, 2, 10, zero);
    else if (f.YearLength == ylYYYY)
        year = QString::number(date.year());
    QStringList parts;
    auto add = [&](const QString &p, bool on) {
        if (on && !p.isEmpty())
            parts.append(p);
    };
    switch (f.DateOrder) {
    case doMMDDYY:
        add(month, withMonth);
        add(day, withDay);
        add(year, true);
        break;
    case doDDMMYY:
        add(day, withDay);
        add(month, withMonth);
        add(year, true);
        break;
    case doYYMMDD:
        add(year, true);
        add(month, withMonth);
        add(day, withDay);
        break;
    }
    // The list can only be empty with ylNone and both day and month left out. The full year number
    // is then written.
    if (parts.isEmpty()) // a year scale without years shown
        return QString::number(date.year());
    return parts.join(f.DateSeparator);
}

QString ClockText(qint64 secondsOfDay, const TDTLabel &f)
{
    const QLatin1Char zero('0');
    const int h = int(secondsOfDay / 3600), m = int(secondsOfDay / 60 % 60), s = int(secondsOfDay % 60);
    switch (f.TimeFormat) {
    case tfHHhMM:
        return QStringLiteral("%1h%2").arg(h, 2, 10, zero).arg(m, 2, 10, zero);
    // Hours 0 and 12 read 12, with no leading zero, so 13:05 reads "1:05 PM".
    case tfAMPM:
        return QString::number(h % 12 == 0 ? 12 : h % 12) + f.TimeSeparator + QStringLiteral("%1").arg(m, 2, 10, zero)
            + (h < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
    case tfHHMMSS:
        break;
    }
    return QStringLiteral("%1").arg(h, 2, 10, zero) + f.TimeSeparator + QStringLiteral("%1").arg(m, 2, 10, zero)
        + f.TimeSeparator + QStringLiteral("%1").arg(s, 2, 10, zero);
}

double LargestNotAbove(std::initializer_list<double> steps, double limit)
{
    // This expects a non-empty ascending list. When no entry fits, the smallest is returned: {1,
    // 2, 5} with a limit of 0.5 gives 1.
    double best = *steps.begin();
    for (double s : steps)
        if (s <= limit)
            best = s;
    return best;
}

void DateTimeTicks(ScaleTicks &out, const ChartAxis &axis, int minTick, const TDTLabel &f, bool labels)
{
    const double lo = axis.lo, hi = axis.hi;
    // The negated test also rejects NaN. A falling axis (hi < lo) is refused too.
    if (!(lo >= 1 && hi >= lo && hi <= 3000000)) {
        out.notice = {QStringLiteral("invalid"), QStringLiteral("DateTime"), QStringLiteral("scale")};
        return;
    }
    const double perTick = (hi - lo) / std::max(minTick, 1); // days
    const double perTickSeconds = perTick * 86400;
    // At or below 1 s per tick, the scale is replaced by the notice text.
    if (perTickSeconds <= 1) {
        out.notice = {QStringLiteral("DateTime"), QStringLiteral("range is"), QStringLiteral("below 1"),
                      QStringLiteral("second")};
        return;
    }
    auto put = [&](double v, const QString &text) {
        out.major.append(v);
        out.labels.append(labels ? text : QString());
    };

    if (perTickSeconds <= 86400) {
        // Steps within a day: seconds, minutes or hours; ticks on multiples of the step.
        double step;
        // For example, half a day with minTick 5 gives 8640 s per tick, which is 2.4 hours, so the
        // step becomes 2 hours (7200 s).
        if (perTickSeconds <= 60)
            step = LargestNotAbove({1, 2, 5, 10, 15, 30}, perTickSeconds);
        else if (perTickSeconds <= 3600)
            step = 60 * LargestNotAbove({1, 2, 5, 10, 15, 30}, perTickSeconds / 60);
        else
            step = 3600 * LargestNotAbove({1, 2, 3, 6, 12}, perTickSeconds / 3600);
        const qint64 s = qint64(step);
        // t counts whole seconds from day 0 and starts at the first multiple of the step at or
        // after lo. Integer steps keep the ticks from drifting over a long range.
        qint64 t = qint64(std::ceil(lo * 86400 / step - 1e-6)) * s;
        const double end = hi * 86400 + 1e-6 * step;
        qint64 lastDay = -1;
        for (; double(t) <= end && out.major.size() < kMaxTicks; t += s) {
            const qint64 day = t / 86400;
            QString text = ClockText(t % 86400, f);
            // The date goes on a second line: never for dtNone, on the first tick for
            // dtOnePerChart, on every tick for dtAllTicks, and for dtOnePerDay on the first tick
            // and the first of each new day, since lastDay starts at -1.
            const bool dated = f.DateForTime == dtAllTicks || (f.DateForTime == dtOnePerChart && out.major.isEmpty())
                || (f.DateForTime == dtOnePerDay && day != lastDay);
            if (dated)
                text += QLatin1Char('\n') + DateText(DayNumberDate(day), f);
            lastDay = day;
            put(double(t) / 86400, text);
        }
        return;
    }
    if (perTick <= 30) {
        const double step = LargestNotAbove({1, 2, 5, 10, 15}, perTick);
        // The ticks fall on day numbers that are multiples of the step, and each is labelled with
        // its full date.
        for (double d = std::ceil(lo / step - 1e-9) * step; d <= hi + 1e-9 && out.major.size() < kMaxTicks; d += step)
            put(d, DateText(DayNumberDate(qint64(d)), f));
        return;
    }
    const QDate start = DayNumberDate(qint64(std::floor(lo)));
    if (perTick <= 366) {
        // The months per tick pick a step of 1, 2, 3 or 6: 100 days per tick is 3.3 months, which
        // gives a step of 3. The ticks start from January of lo's year, and those before lo are
        // skipped.
        const int step = int(LargestNotAbove({1, 2, 3, 6}, perTick / 30.4));
        QDate m(start.year(), 1, 1);
        for (; DateDayNumber(m) <= hi && out.major.size() < kMaxTicks; m = m.addMonths(step))
            if (DateDayNumber(m) >= lo)
                put(DateDayNumber(m), DateText(m, f, false));
        return;
    }
    const int step = int(LargestNotAbove({1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}, perTick / 365.25));
    // The years start at lo's year rounded down to a multiple of the step, and the loop stops at
    // hi or at the first date QDate cannot represent. Labels show the year alone.
    for (int y = start.year() - start.year() % step; out.major.size() < kMaxTicks; y += step) {
        const QDate d(y, 1, 1);
        if (!d.isValid() || DateDayNumber(d) > hi)
            break;
        if (DateDayNumber(d) >= lo)
            put(DateDayNumber(d), DateText(d, f, false, false));
    }
}

} // namespace

ScaleTicks ComputeScaleTicks(ScaleAxis which, const ChartAxis &axis, FigType type, int minTick, int decPlace,
                             const TDTLabel &format)
{
    ScaleTicks out;
    // NoScales and non-finite limits give an empty result.
    if (type == FigType::NoScales || !Finite(axis.lo) || !Finite(axis.hi))
        return out;
    if (type == FigType::DateTime) {
        DateTimeTicks(out, axis, minTick, format, true);
        return out;
    }
    // On a log axis, or when no time step fits, a Time scale falls back to numeric ticks.
    if (type == FigType::Time && !axis.log) {
        if (auto step = TimeStep(which == ScaleAxis::Y ? TimeStepsY() : TimeStepsX(), axis.lo, axis.hi, minTick)) {
            TimeTicks(out, which, axis, *step, true);
            return out;
        }
    }
    // NoFigs still fills labels, with empty strings, so labels stays parallel to major.
    NumericTicks(out, which, axis, minTick, decPlace, type != FigType::NoFigs);
    return out;
}

QList<double> GridValues(const ChartAxis &axis, double spacing)
{
    QList<double> out;
    if (!(spacing > 0) || !Finite(spacing))
        return out;
    const double mn = std::min(axis.lo, axis.hi), mx = std::max(axis.lo, axis.hi);
    // Each value is n * spacing rather than a running sum, so errors do not add up. For 0..1 with
    // spacing 0.25, n runs from 0 to 4. If no multiple lies between the limits, the list is empty.
    const double n0 = std::ceil(mn / spacing - 1e-9), n1 = std::floor(mx / spacing + 1e-9);
    if (!Finite(n0) || !Finite(n1) || n1 - n0 > 2000)
        return out;
    for (double n = n0; n <= n1; ++n)
        out.append(n * spacing);
    return out;
}

} // namespace linjemon
