#include "reports/tariff_compare.h"

#include "reports/log_reading.h"
#include "reports/summary_figures.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "storage/streamed_file.h"
#include "tariff/pricing.h"
#include "tariff/record_lines.h"

#include <algorithm>

namespace linjemon {

namespace {

constexpr qint64 kDaySeconds = 86400;
const qint64 kEpochDay = QDate(1970, 1, 1).toJulianDay();

// Whole days and the rest, rounding down also before 1970.
qint64 daysOf(qint64 wall) { return wall >= 0 ? wall / kDaySeconds : -((-wall + kDaySeconds - 1) / kDaySeconds); }

// Wall-clock seconds since 1970 (UTC stands for the wall clock) of a record's date and time.
qint64 wallSeconds(const QDate &date, int secondsOfDay) { return (date.toJulianDay() - kEpochDay) * kDaySeconds + secondsOfDay; }

QDateTime wallClock(qint64 wall)
{
    const qint64 day = daysOf(wall);
    const int second = int(wall - day * kDaySeconds);
    return QDateTime(QDate::fromJulianDay(kEpochDay + day), QTime(second / 3600, second % 3600 / 60, second % 60), Qt::UTC);
}

qint64 wallSeconds(const QDateTime &t) { return wallSeconds(t.date(), t.time().msecsSinceStartOfDay() / 1000); }

// The band of every minute of the week, Sunday first, as CurrentBand finds it.
class BandWeek {
public:
    explicit BandWeek(const BandTable &bands)
        : m_band(7 * 1440)
    {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            for (int minute = 0; minute < 1440; ++minute) {
                const int hhmm = minute / 60 * 100 + minute % 60;
                int band = 0;
                for (int n = 0; n < 4 && band == 0; ++n)
                    if (bands[n].inUse && BandHolds(bands[n], hhmm, weekday))
                        band = n + 1;
                m_band[size_t((weekday - 1) * 1440 + minute)] = quint8(band);
            }
        }
    }

    int at(qint64 wall) const
    {
        const qint64 day = daysOf(wall);
        const int weekday = int(((day + 4) % 7 + 7) % 7); // 1 January 1970 was a Thursday
        return m_band[size_t(weekday * 1440 + (wall - day * kDaySeconds) / 60)];
    }

    // Calls piece(start, end, band) for the pieces of [start, end): the band at the start, and a
    // new piece at each whole minute whose band differs, as the Monitor splits a Segment at the
    // first tick in the new band.
    template<typename F>
    void split(qint64 start, qint64 end, F &&piece) const
    {
        qint64 from = start;
        int band = at(start);
        for (qint64 minute = start + 60 - (start % 60 + 60) % 60; minute < end; minute += 60) {
            const int next = at(minute);
            if (next == band)
                continue;
            piece(from, minute, band);
            from = minute;
            band = next;
        }
        piece(from, end, band);
    }

private:
    std::vector<quint8> m_band;
};

// Another tariff's bands, and the values its record lines carry in each band: the lines the
// Monitor would write are read once per band, and a piece is priced from them with its own
// times by the pricing rule.
class RepricedTariff {
public:
    RepricedTariff(const Tariff &tariff, Track track)
        : m_week(tariff.bands)
        , m_track(track)
    {
        const QDateTime start(QDate(1996, 1, 1), QTime(0, 0), Qt::UTC);
        for (int band = 0; band <= 4; ++band) {
            m_lines[band] = PieceRecordLine(SessionPiece {start, start.addSecs(60), band}, tariff, track, "X");
            m_readable[band] = ParseRecordLine(m_lines[band], track, m_fields[band]);
        }
    }

    const BandWeek &week() const { return m_week; }

    // The amount of a piece; its free minutes are those of the month of `countedDate`. The
    // rest of a piece cut at a period's edge carries no start cost: that was counted where the
    // piece began.
    double cost(qint64 start, qint64 end, int band, int countedDate, bool withStartCost, FreeMinuteLedger &ledger) const
    {
        if (!m_readable[band])
            return 0;
        RecordFields f = m_fields[band];
        if (!withStartCost)
            f.startCost = 0;
        f.date = countedDate;
        f.month = countedDate / 100 % 100;
        f.day = countedDate % 100;
        f.startSeconds = int(start - daysOf(start) * kDaySeconds);
        f.endSeconds = int(end - daysOf(end) * kDaySeconds);
        f.startHhmm = f.startSeconds / 3600 * 100 + f.startSeconds % 3600 / 60;
        return m_track == Track::Phone ? PhoneRecordCost(f) : InternetRecordCost(f, ledger, NetReader::Summary);
    }

private:
    BandWeek m_week;
    Track m_track;
    std::array<QByteArray, 5> m_lines; // the fields' user views point into these
    std::array<RecordFields, 5> m_fields;
    std::array<bool, 5> m_readable {};
};

// One recorded record as a Session is joined of them.
struct JoinedRecord {
    qint64 start = 0, end = 0; // wall-clock seconds
    int date = 0;              // yyyymmdd as recorded
    QByteArrayView user;
};

// The record of a line, when it can be read and its date is a day.
bool joinedRecord(QByteArrayView line, Track track, JoinedRecord &out)
{
    RecordFields f;
    if (!ParseRecordLine(line, track, f))
        return false;
    const QDate date(f.date / 10000, f.month, f.day);
    if (!date.isValid())
        return false;
    out.start = wallSeconds(date, f.startSeconds);
    out.end = out.start + RecordSeconds(f.startSeconds, f.endSeconds);
    out.date = f.date;
    out.user = f.user;
    return true;
}

// A Session goes on with a record that starts where it ends, of the same user.
bool continues(qint64 sessionEnd, const QByteArray &sessionUser, const JoinedRecord &r)
{
    return sessionEnd == r.start && QByteArrayView(sessionUser) == r.user;
}

} // namespace

std::vector<RecordedSession> JoinSessions(const std::vector<QByteArrayView> &lines, Track track)
{
    std::vector<RecordedSession> sessions;
    qint64 end = 0;
    for (const QByteArrayView line : lines) {
        JoinedRecord r;
        if (!joinedRecord(line, track, r))
            continue;
        if (!sessions.empty() && continues(end, sessions.back().user, r))
            sessions.back().end = wallClock(r.end);
        else
            sessions.push_back(RecordedSession {wallClock(r.start), wallClock(r.end), r.user.toByteArray()});
        end = r.end;
    }
    return sessions;
}

std::vector<SessionPiece> SplitAtBands(const RecordedSession &session, const BandTable &bands)
{
    std::vector<SessionPiece> pieces;
    BandWeek(bands).split(wallSeconds(session.start), wallSeconds(session.end), [&](qint64 from, qint64 to, int band) {
        pieces.push_back(SessionPiece {wallClock(from), wallClock(to), band});
    });
    return pieces;
}

QByteArray PieceRecordLine(const SessionPiece &piece, const Tariff &tariff, Track track, const QByteArray &user)
{
    TrackState state;
    state.band = piece.band;
    state.segmentStart = piece.start;
    state.head = RecordHead(piece.start);
    if (track == Track::Phone)
        return BuildPhoneRecord(state, piece.band, tariff, piece.end, user);
    return BuildNetRecord(state, state, piece.band, tariff, piece.end, user);
}

Tariff ReadTariff(const SettingsFile &ini, Track track, const QString &name)
{
    Tariff t;
    ReadTariff(ini, track, name, t);
    return t;
}

std::optional<DateRange> ComparePeriodRange(ComparePeriod period, const QDate &date,
                                            const std::array<QString, 6> &periods)
{
    if (period == ComparePeriod::Month)
        return MonthRange(date);
    if (period == ComparePeriod::Year)
        return YearRange(date);
    const PeriodNumbers chosen = PeriodDates(periods)[1];
    if (!chosen.chosen())
        return std::nullopt;
    return DateRange {NumberDate(chosen.from), NumberDate(chosen.to)};
}

namespace {

// The lines a comparison reads: those of the user from the day before the first month of the
// range to the day after it, so that Sessions across the range's ends are read whole and the
// free minutes count from the 1st.
struct CompareWindow {
    int first = 0, last = 0; // yyyymmdd
    QByteArrayView user;
    Track track = Track::Phone;
    bool takes(QByteArrayView line) const
    {
        if (line.size() < 6)
            return false;
        const int date = RecordDateNumber(line);
        if (date < first || date > last)
            return false;
        return user.isEmpty() || RecordUser(line, track) == user;
    }
};

CompareWindow compareWindow(Track track, const CompareRequest &request)
{
    const QDate from = QDate(request.range.first.year(), request.range.first.month(), 1).addDays(-1);
    return {DateNumber(from), DateNumber(request.range.last.addDays(1)), QByteArrayView(request.user), track};
}

// One log's comparison. The recorded amount is fed the window's lines in file order, as the
// summary prices them; the Sessions are fed them in time order.
//
// Every second of a Session counts where the recorded record that holds it counts, in the
// period and with the free minutes of that record's month. A re-priced piece is therefore cut
// where the Session's records pass from one month to the next or into or out of the period,
// and each part is priced as a record of its own (ticks rounded up in each); the start cost
// counts once, with the part where the piece begins. A Session recorded on 31 May as one
// record into 1 June counts in May for every tariff; recorded as two records, one each side of
// midnight, its June seconds count in June for every tariff.
class LogComparison {
public:
    LogComparison(Track track, const CompareRequest &request, const QList<Tariff> &tariffs)
        : m_track(track)
        , m_first(request.range.firstNumber())
        , m_last(request.range.lastNumber())
        , m_ledgers(size_t(tariffs.size()))
        , m_sums(size_t(tariffs.size()))
    {
        m_tariffs.reserve(size_t(tariffs.size()));
        for (const Tariff &t : tariffs)
            m_tariffs.emplace_back(t, track);
        m_names.reserve(tariffs.size());
        for (const Tariff &t : tariffs)
            m_names << t.name;
    }

    void recordedLine(QByteArrayView line)
    {
        RecordFields f;
        if (!ParseRecordLine(line, m_track, f))
            return;
        const double cost = m_track == Track::Phone ? PhoneRecordCost(f) : InternetRecordCost(f, m_ledger, NetReader::Summary);
        if (f.date >= m_first && f.date <= m_last)
            m_recorded += cost;
    }

    void sessionLine(QByteArrayView line)
    {
        JoinedRecord r;
        if (!joinedRecord(line, m_track, r))
            return;
        if (m_parts.empty() || !continues(m_end, m_user, r)) {
            closeSession();
            m_user = r.user.toByteArray();
        }
        const bool inRange = r.date >= m_first && r.date <= m_last;
        const bool edge = !m_parts.empty() && (r.date / 100 != m_parts.back().date / 100 || inRange != m_parts.back().inRange);
        m_parts.push_back(Part {r.start, r.date, inRange, edge});
        m_end = r.end;
    }

    QList<CompareRow> rows(const QString &active)
    {
        closeSession();
        QList<CompareRow> rows;
        for (size_t i = 0; i < m_tariffs.size(); ++i) {
            CompareRow row;
            row.name = m_names[qsizetype(i)];
            row.active = row.name == active;
            row.amount = m_sums[i];
            row.difference = row.amount - m_recorded;
            rows.append(row);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const CompareRow &a, const CompareRow &b) { return a.amount < b.amount; });
        CompareRow recorded;
        recorded.recorded = true;
        recorded.amount = m_recorded;
        rows.prepend(recorded);
        return rows;
    }

private:
    struct Part {
        qint64 start = 0;
        int date = 0;
        bool inRange = false;
        bool edge = false;   // another month than the record before, or into or out of the period
        size_t nextEdge = 0; // the first later part at an edge; the number of parts when none
    };

    // Prices the open Session's pieces under every other tariff, each cut at the edges.
    void closeSession()
    {
        if (m_parts.empty())
            return;
        for (size_t part = m_parts.size(), next = part; part-- > 0;) {
            m_parts[part].nextEdge = next;
            if (m_parts[part].edge)
                next = part;
        }
        for (size_t i = 0; i < m_tariffs.size(); ++i) {
            const RepricedTariff &t = m_tariffs[i];
            size_t part = 0;
            t.week().split(m_parts.front().start, m_end, [&](qint64 from, qint64 to, int band) {
                while (part + 1 < m_parts.size() && m_parts[part + 1].start <= from)
                    ++part;
                bool first = true;
                for (qint64 at = from;;) {
                    const size_t edge = m_parts[part].nextEdge;
                    const qint64 until = edge < m_parts.size() ? std::min(to, m_parts[edge].start) : to;
                    const double cost = t.cost(at, until, band, m_parts[part].date, first, m_ledgers[i]);
                    if (m_parts[part].inRange)
                        m_sums[i] += cost;
                    if (until >= to)
                        break;
                    at = until;
                    part = edge;
                    first = false;
                }
            });
        }
        m_parts.clear();
    }

    Track m_track;
    int m_first, m_last;
    std::vector<RepricedTariff> m_tariffs;
    QStringList m_names;
    std::vector<FreeMinuteLedger> m_ledgers;
    std::vector<double> m_sums;
    FreeMinuteLedger m_ledger; // of the recorded amount
    double m_recorded = 0;
    std::vector<Part> m_parts; // the records of the open Session
    qint64 m_end = 0;
    QByteArray m_user;
};

// The comparison of a log whose lines `forEachLine(f)` gives in file order (it returns
// whether the log was read to its end). A log is nearly always in time order, and is then
// compared as it streams past; one out of order (after a start-up merge, until the next commit
// sorts it) is read again, its window's lines kept and sorted. Lines equal without regard to
// letter case are taken once, the first of them.
template<typename ForEachLine>
QList<CompareRow> compareLines(ForEachLine &&forEachLine, Track track, const CompareRequest &request,
                               const QList<Tariff> &tariffs, const QString &active, bool *read)
{
    const CompareWindow window = compareWindow(track, request);
    {
        LogComparison inOrder(track, request, tariffs);
        QByteArray previous;
        bool any = false, sorted = true;
        const bool whole = forEachLine([&](QByteArrayView line) {
            if (!sorted || !window.takes(line))
                return;
            if (any) {
                const int order = compareFolded(QByteArrayView(previous), line);
                sorted = order <= 0;
                if (order >= 0)
                    return;
            }
            any = true;
            previous.resize(line.size());
            std::copy(line.begin(), line.end(), previous.begin());
            inOrder.recordedLine(line);
            inOrder.sessionLine(line);
        });
        if (sorted) {
            if (read)
                *read = whole;
            return inOrder.rows(active);
        }
    }
    QByteArray kept;
    std::vector<std::pair<qsizetype, qsizetype>> spans; // offset and size in `kept`, in file order
    const bool whole = forEachLine([&](QByteArrayView line) {
        if (window.takes(line)) {
            spans.emplace_back(kept.size(), line.size());
            kept.append(line.data(), line.size());
        }
    });
    if (read)
        *read = whole;
    const auto lineAt = [&](size_t i) { return QByteArrayView(kept.constData() + spans[i].first, spans[i].second); };
    std::vector<size_t> order(spans.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return compareFolded(lineAt(a), lineAt(b)) < 0; });
    order.erase(std::unique(order.begin(), order.end(), [&](size_t a, size_t b) { return compareFolded(lineAt(a), lineAt(b)) == 0; }),
                order.end());
    LogComparison sortedLines(track, request, tariffs);
    for (const size_t i : order)
        sortedLines.sessionLine(lineAt(i));
    std::sort(order.begin(), order.end());
    for (const size_t i : order)
        sortedLines.recordedLine(lineAt(i));
    return sortedLines.rows(active);
}

} // namespace

QList<CompareRow> CompareLog(const QByteArray &log, Track track, const CompareRequest &request,
                             const QList<Tariff> &tariffs, const QString &active)
{
    return compareLines(
        [&](const auto &f) {
            forEachSplitLine(log, f);
            return true;
        },
        track, request, tariffs, active, nullptr);
}

CompareResult CompareTariffs(const CompareRequest &request, const std::function<void(int)> &progress)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(request.dataDir));
    CompareResult result;
    result.range = request.range;
    const qint64 total = std::max<qint64>(1, StreamedFile(PhoneLogPath(request.dataDir)).size() + StreamedFile(NetLogPath(request.dataDir)).size());
    qint64 before = 0;
    int told = -1;
    for (const Track track : {Track::Phone, Track::Net}) {
        const lmini::TariffList list = track == Track::Phone ? lmini::TariffList::PhoneGroups : lmini::TariffList::Providers;
        QList<Tariff> tariffs;
        for (const QString &name : lmini::TariffNames(ini, list))
            if (!name.isEmpty())
                tariffs.append(ReadTariff(ini, track, name));
        const QString path = LogPath(request.dataDir, track);
        bool readable = false;
        qint64 size = 0;
        const auto forEachLine = [&](const auto &f) {
            StreamedFile file(path);
            size = file.size();
            return file.forEachLine([&](QByteArrayView line) {
                f(line);
                const int percent = int(std::min<qint64>(99, (before + file.consumed()) * 100 / total));
                if (progress && percent > told)
                    progress(told = percent);
            }) && file.isOpen();
        };
        const QList<CompareRow> rows = compareLines(forEachLine, track, request, tariffs,
                                                    lmini::read(ini, lmini::ActiveTariff(list)), &readable);
        (track == Track::Phone ? result.phone : result.internet) = rows;
        (track == Track::Phone ? result.phoneRead : result.netRead) = readable;
        before += size;
    }
    if (progress)
        progress(100);
    return result;
}

} // namespace linjemon
