#include "reports/log_reading.h"

#include "storage/settings_file.h"
#include "storage/usage_log.h"
#include "storage/number_text.h"
#include "storage/streamed_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace linjemon {

int DateNumber(const QDate &date)
{
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

QDate NumberDate(int n)
{
    return QDate(n / 10000, n / 100 % 100, n % 100);
}

namespace {

// Whether a line belongs to the period and the user.
struct PeriodFilter {
    int firstDate = 0, lastDate = 0;
    QByteArrayView user;
    int userField = 7;
    bool takes(QByteArrayView line) const
    {
        if (line.size() < 6)
            return false;
        const int date = RecordDateNumber(line);
        if (date < 0 || date < firstDate || date > lastDate)
            return false;
        return user.isEmpty() || NthField(line, userField, ' ') == user;
    }
};

PeriodFilter periodFilter(Track track, int firstDate, int lastDate, QByteArrayView user)
{
    return {firstDate, lastDate, user, track == Track::Net ? 8 : 7};
}

// Adds the open line when it qualifies, then sorts the lines of the period. A stable sort keeps
// the first of lines that are equal without regard to letter case, and that one is taken.
void finishPeriod(PeriodRecords &r, const PeriodFilter &filter)
{
    if (!r.openLine.isEmpty() && filter.takes(QByteArrayView(r.openLine)))
        r.lines.push_back(QByteArrayView(r.openLine));
    const auto less = [](QByteArrayView a, QByteArrayView b) { return compareFolded(a, b) < 0; };
    if (!std::is_sorted(r.lines.begin(), r.lines.end(), less))
        std::stable_sort(r.lines.begin(), r.lines.end(), less);
    r.lines.erase(std::unique(r.lines.begin(), r.lines.end(),
                              [](QByteArrayView a, QByteArrayView b) { return compareFolded(a, b) == 0; }),
                  r.lines.end());
}

} // namespace

void PeriodCollector::take(QByteArrayView line)
{
    m_spans.emplace_back(m_kept.size(), line.size());
    m_kept.append(line.data(), line.size());
}

PeriodRecords PeriodCollector::finish(bool logReadable, const QByteArray &openLine, Track track,
                                      int firstDate, int lastDate, QByteArrayView user)
{
    PeriodRecords r;
    r.log = std::move(m_kept);
    r.openLine = openLine;
    r.logReadable = logReadable;
    r.lines.reserve(m_spans.size() + 1);
    for (const auto &[at, size] : m_spans)
        r.lines.push_back(QByteArrayView(r.log.constData() + at, size));
    m_spans.clear();
    finishPeriod(r, periodFilter(track, firstDate, lastDate, user));
    return r;
}

PeriodRecords SelectPeriodRecords(const QString &dataDir, Track track, int firstDate, int lastDate,
                                  QByteArrayView user, const QByteArray &openLine)
{
    // The log passes through a small buffer; only the period's lines are kept.
    const PeriodFilter filter = periodFilter(track, firstDate, lastDate, user);
    PeriodCollector kept;
    StreamedFile file(LogPath(dataDir, track));
    const bool read = file.forEachLine([&](QByteArrayView line) {
        if (filter.takes(line))
            kept.take(line);
    });
    return kept.finish(file.isOpen() && read, openLine, track, firstDate, lastDate, user);
}

namespace {

// Reads one log for the queries of its track; the records go to their places in `out`.
void readForQueries(StreamedFile &file, Track track, const std::vector<PeriodQuery> &queries,
                    const std::function<void(QByteArrayView)> &eachLine, const std::function<void(qint64)> &passed,
                    std::vector<PeriodRecords> &out)
{
    std::vector<std::size_t> mine;
    std::vector<PeriodFilter> filters;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        if (queries[i].track != track)
            continue;
        mine.push_back(i);
        filters.push_back(periodFilter(track, queries[i].firstDate, queries[i].lastDate, queries[i].user));
    }
    std::vector<PeriodCollector> kept(mine.size());
    qint64 told = -1;
    const bool read = file.forEachLine([&](QByteArrayView line) {
        if (eachLine)
            eachLine(line);
        for (std::size_t k = 0; k < mine.size(); ++k)
            if (filters[k].takes(line))
                kept[k].take(line);
        if (passed && file.consumed() != told)
            passed(told = file.consumed());
    });
    for (std::size_t k = 0; k < mine.size(); ++k) {
        const PeriodQuery &q = queries[mine[k]];
        out[mine[k]] = kept[k].finish(file.isOpen() && read, q.openLine, track, q.firstDate, q.lastDate, q.user);
    }
}

} // namespace

std::vector<PeriodRecords> SelectPeriodRecordsOnce(const QString &dataDir, const std::vector<PeriodQuery> &queries,
                                                   const std::function<void(QByteArrayView)> &eachPhoneLine,
                                                   const std::function<void(int)> &progress)
{
    const auto wanted = [&](Track track) {
        return (track == Track::Phone && eachPhoneLine)
               || std::any_of(queries.begin(), queries.end(), [track](const PeriodQuery &q) { return q.track == track; });
    };
    std::vector<PeriodRecords> out(queries.size());
    StreamedFile phone(wanted(Track::Phone) ? LogPath(dataDir, Track::Phone) : QString());
    StreamedFile net(wanted(Track::Net) ? LogPath(dataDir, Track::Net) : QString());
    const qint64 total = phone.size() + net.size();
    int shown = 0;
    if (progress)
        progress(0);
    const auto tell = [&](qint64 before) {
        return [&, before](qint64 passed) {
            const int percent = total > 0 ? int(std::min<qint64>(99, (before + passed) * 100 / total)) : 0;
            if (progress && percent != shown)
                progress(shown = percent);
        };
    };
    if (wanted(Track::Phone))
        readForQueries(phone, Track::Phone, queries, eachPhoneLine, tell(0), out);
    if (wanted(Track::Net))
        readForQueries(net, Track::Net, queries, {}, tell(phone.size()), out);
    if (progress)
        progress(100);
    return out;
}

PeriodRecords SelectPeriodRecords(QByteArray log, bool logReadable, const QByteArray &openLine,
                                  Track track, int firstDate, int lastDate, QByteArrayView user)
{
    PeriodRecords r;
    r.log = std::move(log);
    r.openLine = openLine;
    r.logReadable = logReadable;
    const PeriodFilter filter = periodFilter(track, firstDate, lastDate, user);
    forEachSplitLine(r.log, [&](QByteArrayView line) {
        if (filter.takes(line))
            r.lines.push_back(line);
    });
    finishPeriod(r, filter);
    return r;
}

ReportBands ParseReportBands(const std::array<QString, 4> &strings, Track track)
{
    ReportBands bands;
    const QChar slash(u'/');
    const int firstFlag = track == Track::Net ? 6 : 5;
    for (int n = 0; n < 4; ++n) {
        const QString &s = strings[n];
        ReportBand &b = bands[n];
        if (s.size() <= 8)
            continue;
        const QString from = NthField(s, 1, slash);
        const QString to = NthField(s, 2, slash);
        const auto f = WholeNumber(from);
        const auto t = WholeNumber(to);
        // A band whose times cannot be read cannot hold a record; it is shown as not in use.
        if (!f || !t)
            continue;
        b.inUse = true;
        b.from = from;
        b.to = to;
        b.fromHhmm = *f;
        b.toHhmm = *t;
        const auto on = [&](int field) { return NthField(s, field, slash) == u"1" ? 1 : 0; };
        b.dayMask = 1000 + 100 * on(firstFlag) + 10 * on(firstFlag + 1) + on(firstFlag + 2);
    }
    return bands;
}

bool BandAppliesOn(int m, int weekday)
{
    if (weekday >= 1 && weekday <= 5)
        return m >= 1100;
    if (weekday == 6)
        return m == 1010 || m == 1011 || m == 1110 || m == 1111;
    if (weekday == 7)
        return m == 1001 || m == 1011 || m == 1101 || m == 1111;
    return false;
}

int RecordBand(int hhmm, int weekday, const ReportBands &bands)
{
    for (int n = 0; n < 4; ++n) {
        const ReportBand &b = bands[n];
        if (!b.inUse || !BandAppliesOn(b.dayMask, weekday))
            continue;
        const bool holds = b.toHhmm < b.fromHhmm ? (hhmm >= b.fromHhmm || hhmm <= b.toHhmm)
                                                 : (b.fromHhmm <= hhmm && hhmm <= b.toHhmm);
        if (holds)
            return n + 1;
    }
    return 0;
}

QDate WeekStart(const QDate &date)
{
    return date.addDays(1 - date.dayOfWeek());
}

DateRange WeekRange(const QDate &date)
{
    const QDate monday = WeekStart(date);
    return {monday, monday.addDays(6)};
}

DateRange HalfYearRange(int year, int half)
{
    if (half == 2)
        return {QDate(year, 7, 1), QDate(year, 12, 31)};
    return {QDate(year, 1, 1), QDate(year, 6, 30)};
}

DateRange MonthRange(const QDate &date)
{
    return {QDate(date.year(), date.month(), 1), QDate(date.year(), date.month(), date.daysInMonth())};
}

DateRange YearRange(const QDate &date)
{
    return {QDate(date.year(), 1, 1), QDate(date.year(), 12, 31)};
}

bool RecordStep::add(QByteArrayView line, int &row, int &band, double &value)
{
    const Track track = MeasureTrack(measure);
    RecordFields rec;
    if (!ParseRecordLine(line, track, rec))
        return false;
    const QDate date(rec.date / 10000, rec.month, rec.day);
    if (!date.isValid())
        return false;

    band = 0;
    switch (view) {
    case PeriodView::Week:
        row = static_cast<int>(first.daysTo(date)) + 1;
        if (row < 1 || row > 7)
            return false;
        break;
    case PeriodView::HalfYear:
        row = rec.month > 6 ? rec.month - 6 : rec.month;
        break;
    case PeriodView::MonthTrend:
        row = rec.day;
        break;
    case PeriodView::YearTrend:
        row = static_cast<int>(QDate(first.year(), 1, 1).daysTo(date)) + 1;
        if (row < 1 || row > 366)
            return false;
        break;
    }
    const bool table = view == PeriodView::Week || view == PeriodView::HalfYear;
    if (table) {
        band = bands ? RecordBand(rec.startHhmm, date.dayOfWeek(), *bands) : 0;
        if (band == 0)
            return false;
    }

    switch (measure) {
    case Measure::Time:
        value = RecordSeconds(rec.startSeconds, rec.endSeconds);
        break;
    case Measure::PhoneCost:
        value = PhoneRecordCost(rec);
        break;
    case Measure::NetCost:
        value = InternetRecordCost(rec, freeMinutes, table ? NetReader::Table : NetReader::Trend);
        break;
    }
    // The tables count every record of a band; the trends only days that had something.
    return table || value > 0;
}

namespace {

QString padLeft9(const QString &s)
{
    return s.size() >= 9 ? s : QString(9 - s.size(), u' ') + s;
}

} // namespace

QString FormatDuration(qint64 n)
{
    if (n == 0)
        return {};
    const qint64 h = n / 3600;
    const int m = static_cast<int>(n % 3600 / 60);
    const int s = static_cast<int>(n % 60);
    QString text;
    if (h > 0)
        text = QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    else if (m > 0)
        text = QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
    else
        text = QString::number(s);
    return padLeft9(text);
}

QString FormatAmount(double x)
{
    if (x == 0)
        return {};
    return padLeft9(FixedTwoDecimals(x));
}

// Amounts are rounded as by hand: a half øre away from zero. The value is taken in øre and
// nudged away from zero by a trillionth of itself before rounding, so that the noise the binary
// arithmetic leaves in the last bits (2.675 is stored as 2.67499999..., 3 * 0.145 comes out as
// 0.43499999...) never decides the last øre. The nudge lies far above that noise (a few parts in
// 10^16 per step, even over thousands of summed lines) and far below any difference an amount
// can really have: it moves 10^8 kroner by a hundredth of an øre.
// to_chars never follows the process locale.
QString FixedTwoDecimals(double x)
{
    char buf[400];
    if (!std::isfinite(x)) {
        const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
        return QString::fromLatin1(buf, res.ec == std::errc() ? res.ptr - buf : 0);
    }
    constexpr double kNoise = 1e-12;
    const double ore = x * 100.0;
    const double rounded = std::round(ore + std::copysign(std::abs(ore) * kNoise, ore));
    const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(rounded), std::chars_format::fixed, 0);
    QString digits = QString::fromLatin1(buf, res.ec == std::errc() ? res.ptr - buf : 0);
    if (digits.size() < 3)
        digits = QString(3 - digits.size(), u'0') + digits;
    digits.insert(digits.size() - 2, u',');
    return std::signbit(rounded) ? QLatin1Char('-') + digits : digits;
}

qint64 ParseDuration(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QString t = text.mid(i);
    const auto num = [](const QString &s) -> qint64 {
        bool ok = false;
        const qint64 v = s.toLongLong(&ok);
        return ok ? v : 0;
    };
    const qsizetype n = t.size();
    if (n == 0)
        return 0;
    if (n <= 2)
        return num(t);
    const qint64 seconds = num(t.right(2));
    if (n >= 6) {
        const qsizetype lastColon = t.lastIndexOf(u':');
        const qsizetype firstColon = t.indexOf(u':');
        const qint64 minutes = lastColon >= 2 ? num(t.mid(lastColon - 2, 2)) : 0;
        const qint64 hours = firstColon >= 0 ? num(t.left(firstColon)) : 0;
        return hours * 3600 + minutes * 60 + seconds;
    }
    const qsizetype colon = t.indexOf(u':');
    const qint64 minutes = colon >= 0 ? num(t.left(colon)) : 0;
    return minutes * 60 + seconds;
}

double ParseAmount(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    return DecimalPrefix(t);
}

qint64 RoundWhole(double v)
{
    // A hand-edited log can give absurd figures (a price of 10^58): they stop at a bound far
    // beyond any real one, which leaves room for the arithmetic of the scales built on them.
    constexpr double kBound = 1e15;
    if (std::isnan(v))
        return 0;
    return static_cast<qint64>(std::nearbyint(std::clamp(v, -kBound, kBound)));
}

qint64 RoundUpTo(qint64 v, qint64 step)
{
    if (step <= 0)
        return v;
    const qint64 q = v / step + (v % step > 0 ? 1 : 0);
    return q * step;
}

} // namespace linjemon
