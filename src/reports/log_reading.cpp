/*
 * Selects the log lines of one period and one user, either by streaming a log file or from bytes
 * already read, and turns each kept line into a row, a band and a value for a view. PeriodFilter
 * decides which lines are kept. PeriodCollector copies kept lines out of the stream's passing
 * buffer, and its finish builds views into its own bytes before finishPeriod adds the open line,
 * sorts and drops repeats. SelectPeriodRecordsOnce serves many queries by reading the telephone
 * log and then the internet log once each, with one progress scale over both. ParseReportBands,
 * BandAppliesOn and RecordBand map a start time and weekday to a band, which RecordStep::add uses
 * with the pricing functions.
 */
#include "reports/log_reading.h"

#include "storage/settings_file.h"
#include "storage/usage_log.h"
#include "storage/number_text.h"
#include "storage/streamed_file.h"

#include <algorithm>

namespace linjemon {

namespace {

// Whether a line belongs to the period and the user.
struct PeriodFilter {
    // Bounds are yyyymmdd numbers and both are inclusive.
    int firstDate = 0, lastDate = 0;
    QByteArrayView user;
    Track track = Track::Phone;
    bool takes(QByteArrayView line) const
    {
        // Short lines are dropped before any field is read from them.
        if (line.size() < 6)
            return false;
        const int date = RecordDateNumber(line);
        // A negative date number means the line's date could not be read.
        if (date < 0 || date < firstDate || date > lastDate)
            return false;
        // An empty user takes every line; otherwise the track's user field must match byte for
        // byte.
        return user.isEmpty() || RecordUser(line, track) == user;
    }
};

// Brace initialisation follows the field order, so the arguments are put in that order here.
PeriodFilter periodFilter(Track track, int firstDate, int lastDate, QByteArrayView user)
{
    return {firstDate, lastDate, user, track};
}

// Adds the open line when it qualifies, then sorts the lines of the period. A stable sort keeps
// the first of lines that are equal without regard to letter case, and that one is taken.
void finishPeriod(PeriodRecords &r, const PeriodFilter &filter)
{
    // The open line passes the same filter, so an open Segment outside the period or of another
    // user is not shown.
    if (!r.openLine.isEmpty() && filter.takes(QByteArrayView(r.openLine)))
        r.lines.push_back(QByteArrayView(r.openLine));
    const auto less = [](QByteArrayView a, QByteArrayView b) { return compareFolded(a, b) < 0; };
    // The sort is skipped when the lines already stand in order.
    if (!std::is_sorted(r.lines.begin(), r.lines.end(), less))
        std::stable_sort(r.lines.begin(), r.lines.end(), less);
    // std::unique keeps the first line of each run of equal lines. After the stable sort that is
    // the earliest in file order, and the open line, appended last, loses to an equal line from
    // the file.
    r.lines.erase(std::unique(r.lines.begin(), r.lines.end(),
                              [](QByteArrayView a, QByteArrayView b) { return compareFolded(a, b) == 0; }),
                  r.lines.end());
}

} // namespace

void PeriodCollector::take(QByteArrayView line)
{
    // The offset is the buffer's end before the append. Only offsets are stored because a later
    // append may move the buffer.
    m_spans.emplace_back(m_kept.size(), line.size());
    m_kept.append(line.data(), line.size());
}

PeriodRecords PeriodCollector::finish(bool logReadable, const QByteArray &openLine, Track track,
                                      int firstDate, int lastDate, QByteArrayView user)
{
    PeriodRecords r;
    // The kept bytes move into the result; with the spans cleared below, the collector starts
    // empty again.
    r.log = std::move(m_kept);
    r.openLine = openLine;
    r.logReadable = logReadable;
    r.lines.reserve(m_spans.size() + 1);
    // Views are made only now, when the buffer no longer grows, so none of them can point into
    // freed memory.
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
    // The records count as readable only when the file opened and every line was read; a log that
    // cannot be opened gives no lines and false.
    return kept.finish(file.isOpen() && read, openLine, track, firstDate, lastDate, user);
}

namespace {

// Reads one log for the queries of its track; the records go to their places in `out`.
void readForQueries(StreamedFile &file, Track track, const std::vector<PeriodQuery> &queries,
                    const std::function<void(QByteArrayView)> &eachLine, const std::function<void(qint64)> &passed,
                    std::vector<PeriodRecords> &out)
{
    // The indices of the queries on this track, with a filter for each at the same position.
    std::vector<std::size_t> mine;
    std::vector<PeriodFilter> filters;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        if (queries[i].track != track)
            continue;
        mine.push_back(i);
        filters.push_back(periodFilter(track, queries[i].firstDate, queries[i].lastDate, queries[i].user));
    }
    std::vector<PeriodCollector> kept(mine.size());
    // It starts at -1 so that the first line always reports.
    qint64 told = -1;
    const bool read = file.forEachLine([&](QByteArrayView line) {
        if (eachLine)
            eachLine(line);
        for (std::size_t k = 0; k < mine.size(); ++k)
            if (filters[k].takes(line))
                kept[k].take(line);
        // Progress is passed on only when the consumed byte count has changed since the last
        // report.
        if (passed && file.consumed() != told)
            passed(told = file.consumed());
    });
    for (std::size_t k = 0; k < mine.size(); ++k) {
        const PeriodQuery &q = queries[mine[k]];
        // Results go to the query's own index, so the output keeps the order of the queries
        // whatever their tracks.
        out[mine[k]] = kept[k].finish(file.isOpen() && read, q.openLine, track, q.firstDate, q.lastDate, q.user);
    }
}

} // namespace

std::vector<PeriodRecords> SelectPeriodRecordsOnce(const QString &dataDir, const std::vector<PeriodQuery> &queries,
                                                   const std::function<void(QByteArrayView)> &eachPhoneLine,
                                                   const std::function<void(int)> &progress)
{
    // The telephone log is also wanted for the line callback alone, even when no query reads it.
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
    // Each log's reader reports bytes of its own file; `before` adds the bytes of the logs read
    // earlier. With a telephone log of 300 bytes and an internet log of 700, 350 bytes into the
    // internet log gives (300 + 350) * 100 / 1000 = 65.
    const auto tell = [&](qint64 before) {
        return [&, before](qint64 passed) {
            // The percentage stops at 99 until both logs are read and 100 is sent; with no bytes
            // at all it stays 0.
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
    // The lines are views straight into r.log; nothing is copied line by line.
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
    // The three day flags start one field later in an internet band string.
    const int firstFlag = track == Track::Net ? 6 : 5;
    for (int n = 0; n < 4; ++n) {
        const QString &s = strings[n];
        ReportBand &b = bands[n];
        // Such a band keeps its defaults: not in use, with day mask 0.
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
        // For example, weekdays on, Saturday off and Sunday on give 1000 + 100 + 0 + 1 = 1101.
        b.dayMask = 1000 + 100 * on(firstFlag) + 10 * on(firstFlag + 1) + on(firstFlag + 2);
    }
    return bands;
}

bool BandAppliesOn(int m, int weekday)
{
    // Masks from 1100 to 1111 have the weekday digit set; a mask of 0 fails every day.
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
        // When to is earlier than from, the band crosses midnight: 2200-0600 holds 2330 and 0500
        // but not 1200.
        const bool holds = b.toHhmm < b.fromHhmm ? (hhmm >= b.fromHhmm || hhmm <= b.toHhmm)
                                                 : (b.fromHhmm <= hhmm && hhmm <= b.toHhmm);
        // The first band that holds the time wins, so of overlapping bands the lower number
        // counts.
        if (holds)
            return n + 1;
    }
    return 0;
}

bool RecordStep::add(QByteArrayView line, int &row, int &band, double &value)
{
    const Track track = MeasureTrack(measure);
    RecordFields rec;
    if (!ParseRecordLine(line, track, rec))
        return false;
    // The year comes from the yyyymmdd date number, month and day from their own fields; a date
    // that does not exist drops the line.
    const QDate date(rec.date / 10000, rec.month, rec.day);
    if (!date.isValid())
        return false;

    band = 0;
    switch (view) {
    case PeriodView::Week:
        // The row is days since the period's first day plus one; dates outside the seven days are
        // dropped.
        row = static_cast<int>(first.daysTo(date)) + 1;
        if (row < 1 || row > 7)
            return false;
        break;
    case PeriodView::HalfYear:
        // Months 7..12 become rows 1..6; the record selection already keeps only the half's dates.
        row = rec.month > 6 ? rec.month - 6 : rec.month;
        break;
    case PeriodView::MonthTrend:
        row = rec.day;
        break;
    case PeriodView::YearTrend:
        // Days are counted from 1 January of the first day's year.
        row = static_cast<int>(QDate(first.year(), 1, 1).daysTo(date)) + 1;
        if (row < 1 || row > 366)
            return false;
        break;
    }
    const bool table = view == PeriodView::Week || view == PeriodView::HalfYear;
    if (table) {
        // Without bands every table record gets band 0 and is dropped.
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

} // namespace linjemon
