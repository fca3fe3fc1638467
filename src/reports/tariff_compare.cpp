#include "reports/tariff_compare.h"

#include "reports/log_reading.h"
#include "reports/summary_figures.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "tariff/pricing.h"
#include "tariff/record_lines.h"

#include <algorithm>

namespace linjemon {

namespace {

QDateTime wallClock(int yyyymmdd, int secondsOfDay)
{
    const QDate d(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    return QDateTime(d, QTime(secondsOfDay / 3600, secondsOfDay % 3600 / 60, secondsOfDay % 60), Qt::UTC);
}

// The amount of a record line of `track` as every summary reader prices it; 0 for a line that
// cannot be read. The free-minute ledger runs in the order the lines come.
double lineCost(QByteArrayView line, Track track, FreeMinuteLedger &ledger, int *date = nullptr)
{
    RecordFields f;
    if (!ParseRecordLine(line, track, f))
        return 0;
    if (date)
        *date = f.date;
    return track == Track::Phone ? PhoneRecordCost(f) : InternetRecordCost(f, ledger, NetReader::Summary);
}

} // namespace

std::vector<RecordedSession> JoinSessions(const std::vector<QByteArrayView> &lines, Track track)
{
    std::vector<RecordedSession> sessions;
    for (const QByteArrayView line : lines) {
        RecordFields f;
        if (!ParseRecordLine(line, track, f) || !QDate(f.date / 10000, f.month, f.day).isValid())
            continue;
        const QDateTime start = wallClock(f.date, f.startSeconds);
        const QDateTime end = start.addSecs(RecordSeconds(f.startSeconds, f.endSeconds));
        const QByteArray user = f.user.toByteArray();
        if (!sessions.empty() && sessions.back().end == start && sessions.back().user == user)
            sessions.back().end = end;
        else
            sessions.push_back(RecordedSession {start, end, user});
    }
    return sessions;
}

std::vector<SessionPiece> SplitAtBands(const RecordedSession &session, const BandTable &bands)
{
    std::vector<SessionPiece> pieces;
    SessionPiece piece {session.start, session.end, CurrentBand(bands, session.start)};
    // Bands change at whole minutes: the first tick of a minute is where the Monitor splits.
    const QTime t = session.start.time();
    QDateTime minute = session.start.addSecs(60 - t.second());
    for (; minute < session.end; minute = minute.addSecs(60)) {
        const int band = CurrentBand(bands, minute);
        if (band == piece.band)
            continue;
        piece.end = minute;
        pieces.push_back(piece);
        piece = SessionPiece {minute, session.end, band};
    }
    pieces.push_back(piece);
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

// The re-priced amount of the Sessions' pieces dated in [first, last].
double repriced(const std::vector<RecordedSession> &sessions, const Tariff &tariff, Track track, int first,
                int last)
{
    FreeMinuteLedger ledger;
    double sum = 0;
    for (const RecordedSession &s : sessions) {
        for (const SessionPiece &piece : SplitAtBands(s, tariff.bands)) {
            int date = 0;
            const double cost = lineCost(PieceRecordLine(piece, tariff, track, s.user), track, ledger, &date);
            if (date >= first && date <= last)
                sum += cost;
        }
    }
    return sum;
}

} // namespace

QList<CompareRow> CompareLog(const QByteArray &log, Track track, const CompareRequest &request,
                             const QList<Tariff> &tariffs, const QString &active)
{
    const int first = request.range.firstNumber();
    const int last = request.range.lastNumber();
    // Sessions that cross the range's ends are read whole; free minutes count from the 1st.
    const QDate from = QDate(request.range.first.year(), request.range.first.month(), 1).addDays(-1);
    const PeriodRecords records = SelectPeriodRecords(log, true, QByteArray(), track, DateNumber(from),
                                                      DateNumber(request.range.last.addDays(1)), request.user);
    FreeMinuteLedger ledger;
    CompareRow recorded;
    recorded.recorded = true;
    for (const QByteArrayView line : records.lines) {
        int date = 0;
        const double cost = lineCost(line, track, ledger, &date);
        if (date >= first && date <= last)
            recorded.amount += cost;
    }
    const std::vector<RecordedSession> sessions = JoinSessions(records.lines, track);
    QList<CompareRow> rows;
    for (const Tariff &t : tariffs) {
        CompareRow row;
        row.name = t.name;
        row.active = t.name == active;
        row.amount = repriced(sessions, t, track, first, last);
        row.difference = row.amount - recorded.amount;
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CompareRow &a, const CompareRow &b) { return a.amount < b.amount; });
    rows.prepend(recorded);
    return rows;
}

CompareResult CompareTariffs(const CompareRequest &request)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(request.dataDir));
    CompareResult result;
    result.range = request.range;
    for (const Track track : {Track::Phone, Track::Net}) {
        const lmini::TariffList list = track == Track::Phone ? lmini::TariffList::PhoneGroups : lmini::TariffList::Providers;
        QList<Tariff> tariffs;
        for (const QString &name : lmini::TariffNames(ini, list))
            if (!name.isEmpty())
                tariffs.append(ReadTariff(ini, track, name));
        bool readable = false;
        const QByteArray log = readFileBytes(LogPath(request.dataDir, track), &readable);
        const QList<CompareRow> rows = CompareLog(log, track, request, tariffs, lmini::read(ini, lmini::ActiveTariff(list)));
        (track == Track::Phone ? result.phone : result.internet) = rows;
        (track == Track::Phone ? result.phoneRead : result.netRead) = readable;
    }
    return result;
}

} // namespace linjemon
