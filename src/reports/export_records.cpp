#include "reports/export_records.h"

#include "storage/data_dir.h"
#include "storage/record_line.h"
#include "storage/streamed_file.h"
#include "storage/text_file.h"
#include "tariff/pricing.h"

#include <QFileInfo>
#include <algorithm>

namespace linjemon {

namespace {

bool inPeriod(int date, const ExportRequest &request)
{
    return request.firstDate <= date && date <= request.lastDate;
}

// Fills `row` from a record; the user's bytes reuse the row's buffer.
void fillRow(ExportRow &row, const RecordFields &rec, Track track, double cost)
{
    row.track = track;
    row.date = rec.date;
    row.startSeconds = rec.startSeconds;
    row.endSeconds = rec.endSeconds;
    row.seconds = RecordSeconds(rec.startSeconds, rec.endSeconds);
    row.tick = rec.tick;
    row.price = rec.price;
    row.startCost = rec.startCost;
    row.freeMinutes = track == Track::Net ? std::optional<int>(rec.freeMinutes) : std::nullopt;
    if (QByteArrayView(row.user) != rec.user) {
        row.user.resize(rec.user.size());
        std::copy(rec.user.begin(), rec.user.end(), row.user.begin());
    }
    row.cost = cost;
}

// Prices the records of one log in file order and hands on those of the period.
//
// Internet free minutes are counted per month of each year, so only the records of the
// period's months matter to its rows: those are priced, in and before the period alike.
class RowPricer {
public:
    RowPricer(const ExportRequest &request, Track track, const ExportRowSink &take)
        : m_request(request)
        , m_track(track)
        , m_take(take)
    { }

    // Takes one line; false once the sink asked to stop.
    bool line(QByteArrayView line)
    {
        const int date = RecordDateNumber(line);
        if (date < 0 || date / 100 < m_request.firstDate / 100 || date / 100 > m_request.lastDate / 100)
            return true;
        RecordFields rec;
        if (!ParseRecordLine(line, m_track, rec))
            return true;
        if (!m_request.user.isEmpty() && rec.user != QByteArrayView(m_request.user))
            return true;
        const bool phone = m_track == Track::Phone;
        if (phone && !inPeriod(rec.date, m_request))
            return true;
        const double cost = phone ? PhoneRecordCost(rec) : InternetRecordCost(rec, m_freeMinutes, NetReader::Summary);
        if (!inPeriod(rec.date, m_request))
            return true;
        fillRow(m_row, rec, m_track, cost);
        return m_take(m_row);
    }

private:
    const ExportRequest &m_request;
    Track m_track;
    const ExportRowSink &m_take;
    FreeMinuteLedger m_freeMinutes;
    ExportRow m_row;
};

// Streams one log to `take`; false once the sink asked to stop. A log that exists but cannot
// be read is named in `unreadable`.
bool streamLog(const QString &path, Track track, const ExportRequest &request, const ExportRowSink &take,
               QStringList &unreadable)
{
    RowPricer pricer(request, track, take);
    bool going = true;
    StreamedFile file(path);
    const bool read = file.forEachLine([&](QByteArrayView line) {
        if (going)
            going = pricer.line(line);
    });
    if (file.opening() == FileOpening::Unreadable || (file.isOpen() && !read))
        unreadable << path;
    return going;
}

} // namespace

QStringList StreamExportRecords(const ExportRequest &request, const ExportRowSink &take)
{
    QStringList unreadable;
    if (streamLog(PhoneLogPath(request.dataDir), Track::Phone, request, take, unreadable))
        streamLog(NetLogPath(request.dataDir), Track::Net, request, take, unreadable);
    return unreadable;
}

ExportResult ExportRecords(const ExportRequest &request)
{
    ExportResult result;
    result.unreadable = StreamExportRecords(request, [&](const ExportRow &row) {
        result.rows.push_back(row);
        return true;
    });
    return result;
}

std::vector<ExportRow> ExportRecords(const ExportRequest &request, const QByteArray &phoneLog,
                                     const QByteArray &netLog)
{
    std::vector<ExportRow> rows;
    const ExportRowSink take = [&](const ExportRow &row) {
        rows.push_back(row);
        return true;
    };
    for (const Track track : {Track::Phone, Track::Net}) {
        RowPricer pricer(request, track, take);
        forEachSplitLine(track == Track::Phone ? phoneLog : netLog, [&](QByteArrayView line) { pricer.line(line); });
    }
    return rows;
}

QString ClockDigits(int secondsOfDay)
{
    const int h = secondsOfDay / 3600, m = secondsOfDay / 60 % 60, s = secondsOfDay % 60;
    return QStringLiteral("%1%2%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace linjemon
